/*
 * Asks for an output file name in a loop and builds the proposals and paths around it. Each round
 * of Ask tests the typed name in a fixed order: plain name, refused name, existing file. It ends
 * by setting either name_ or cancelled_; a rejected name becomes the next default, so the user can
 * edit it. Nothing is created or written here.
 */
#include "foundation/ui/OutputFileSpec.h"

#include <algorithm>
#include <optional>

#include "foundation/strings/StringOps.h"
#include "foundation/strings/Surrogates.h"
#include "foundation/ui/CommonInput.h"
#include "foundation/ui/CustomMessageBox.h"
#include "platform/os/FileSystem.h"

namespace {

// Latin letters of both widths folded to lower case, as file names compare.
char16_t FoldCase(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
  if (c >= u'Ａ' && c <= u'Ｚ') return static_cast<char16_t>(c - u'Ａ' + u'ａ');
  return c;
}

bool SameFileName(std::u16string_view a, std::u16string_view b) {
  // Folding maps one unit to one unit, so names of different lengths can never match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  return true;
}

static_assert(kFileNameInputLimit == CCommonInput::kMaxLength, "a proposal must fit the input box");

}  // namespace

bool OutputFileSpec::IsPlainFileName(std::u16string_view name) {
  static constexpr std::u16string_view kForbidden = u"\\/:*?\"<>|";
  // Starting from true makes the empty name fail as well, since no character ever clears the flag.
  bool onlyDots = true;
  for (char16_t c : name) {
    if (c < 0x20 || kForbidden.find(c) != std::u16string_view::npos) return false;
    if (c != u'.') onlyDots = false;
  }
  return !onlyDots;
}

void OutputFileSpec::Ask() {
  for (;;) {
    CCommonInput input;
    input.SetTexts(kind_ + u"ファイル名を入力して下さい ;", u"ファイル名の入力", defaultName_,
                   true, true);
    input.SetHelp(helpFile_, topic_);
    input.DoModal();
    if (input.GetResult() != 1 || input.GetText().empty()) {
      cancelled_ = true;
      return;
    }
    const std::u16string typed = input.GetText();

    // Holds the message box for this round only; the reference below is valid until the round
    // ends.
    std::optional<CCustomMessageBox> storage;
    CCustomMessageBox& box = MakeDialogMessageBox(helpFile_, storage);
    if (!IsPlainFileName(typed)) {
      // A name that leaves the folder (or cannot be a file name) would put
      // the output somewhere the user did not choose: ask again.
      std::u16string message =
          u"ファイル名[@]は使えません。\r"
          u"フォルダーの区切り（\\ /）、ドライブ名（:）、「..」、"
          u"および * ? \" < > | は、ファイル名に含められません。";
      ReplaceAll(message, u"@", typed);
      box.Show(message, kind_ + u"ファイルの指定", MB_OK | MB_ICONEXCLAMATION);
      defaultName_ = typed;
      continue;
    }
    // Must come before the existence test, or an existing refused file could be accepted through
    // the overwrite question.
    if (!refusedName_.empty() && SameFileName(typed, refusedName_)) {
      box.Show(refusedMessage_, kind_ + u"ファイルの指定", MB_OK | MB_ICONEXCLAMATION);
      defaultName_ = typed;
      continue;
    }
    if (!platform::PathExists(folder_ + u"\\" + typed)) {
      name_ = typed;
      return;
    }
    std::u16string question = u"ファイル[@]は、既に存在していました。上書きしますか？";
    ReplaceAll(question, u"@", typed);
    const int answer = box.Show(question, kind_ + u"ファイルの指定",
                                MB_YESNOCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2);
    if (answer == IDYES) {
      name_ = typed;
      return;
    }
    // Anything but Yes or No gives up, which covers Escape and a box that could not be opened.
    if (answer != IDNO) {
      cancelled_ = true;
      return;
    }
    defaultName_ = typed;
  }
}

std::u16string JoinFolderAndName(const OutputFileSpec& spec) {
  return spec.Folder() + u"\\" + spec.Name();
}

std::u16string FitFileNameProposal(std::u16string_view stem, std::u16string_view tail, std::size_t limit) {
  // Also protects the unsigned subtraction below, which would wrap round for a tail longer than
  // the limit.
  if (tail.size() >= limit) return std::u16string(tail);
  // With limit 100 and the tail "_html.mht" (9 units), up to 91 units of the stem remain, or 90
  // when the 91st is the first half of a cut pair.
  std::size_t keep = std::min(stem.size(), limit - tail.size());
  // A high surrogate at the end of what is kept would lose its other half.
  if (keep > 0 && keep < stem.size() && utf16::IsHighSurrogate(stem[keep - 1])) --keep;
  return std::u16string(stem.substr(0, keep)) + std::u16string(tail);
}
