/*
 * Runs the editor for one format, from the texts given to SetEntry to the checked texts the caller
 * reads back. SetEntry, the existing names, the help topic and the offset must be set before the
 * dialog opens, because OnInitDialog fills the controls from them. OnOK checks the fields one
 * after another and leaves through Refuse at the first failure. The members take the new texts
 * only once every check has passed, so the caller must look at the result first.
 */
#include "formats/expand/ExpFmtEdit.h"

#include <array>
#include <utility>

#include "formats/FormatStore.h"
#include "formats/FormatTextChecks.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog224.h"

namespace {

constexpr std::u16string_view kErrorCaption = u"フォーマット書式エラー";

// The length 3 is given because a view made from the literal alone would end at its NUL and miss
// that character.
bool HoldsLineOrNul(std::u16string_view text) {
  return text.find_first_of(std::u16string_view(u"\r\n\0", 3)) != std::u16string_view::npos;
}

}  // namespace

PlaceholderClash FindPlaceholderClash(std::u16string_view body) {
  // Counted in this order, each kind taken out before the next is counted.
  constexpr std::array<std::u16string_view, 4> kKinds{u"<n>", u"<cn>", u"<cin>", u"<fn>"};
  std::array<bool, 4> used{};
  std::u16string rest(body);
  for (std::size_t i = 0; i < kKinds.size(); ++i) used[i] = ReplaceAll(rest, kKinds[i], u"") > 0;
  constexpr std::array<std::pair<int, int>, 6> kPairs{
      {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {1, 2}}};
  // The first pair in table order is reported: a Body with "<cn>", "<cin>" and "<fn>" gives "<cn>"
  // and "<fn>", since that pair stands before "<cn>" and "<cin>".
  for (const auto& [a, b] : kPairs)
    if (used[a] && used[b]) return {kKinds[a], kKinds[b]};
  return {};
}

const platform::DialogTemplate& CExpFmtEdit::GetDialogTemplate() { return DialogTemplate224(); }

void CExpFmtEdit::SetEntry(std::u16string_view body, std::u16string_view name, bool isNew) {
  body_.assign(body);
  ReplaceAll(body_, u"\r", u"\r\n");  // the line end of a multi-line edit
  name_.assign(name);
  isNew_ = isNew;
}

void CExpFmtEdit::SetHelp(std::u16string_view helpFile, std::int64_t topic) {
  helpFile_.assign(helpFile);
  helpTopic_ = topic;
}

void CExpFmtEdit::SetOffset(std::int64_t pixels) {
  offset_ = pixels;
  move_ = true;
}

bool CExpFmtEdit::OnInitDialog() {
  // Clears the result of an earlier run, so that a reopened dialog does not report an old OK.
  result_ = 0;
  SetDlgItemTextBstr(*this, kBody, body_);
  SetDlgItemTextBstr(*this, kName, name_);
  SetWindowTextBstr(*this, std::u16string(u"数値展開入力用フォーマットの") + (isNew_ ? u"新規追加" : u"編集"));
  LimitTextDlgItem(*this, kBody, kBodyLimit);
  LimitTextDlgItem(*this, kName, kNameLimit);
  SetFocusDlgItem(*this, kName);
  SelectAllDlgItem(*this, kName);
  if (move_) MoveWindowBy(*this, static_cast<long>(offset_));
  return false;  // the Name has the focus
}

// Does not end the dialog; OnOK returns after each call, and the user can correct the field.
void CExpFmtEdit::Refuse(std::u16string_view message, int id) {
  CCustomMessageBox box;
  box.SetHelpFile(helpFile_);
  box.Show(message, kErrorCaption, MB_ICONEXCLAMATION);
  SetFocusDlgItem(*this, id);
  SelectAllDlgItem(*this, id);
}

void CExpFmtEdit::OnOK() {
  const std::u16string name = GetDlgItemTextBstr(*this, kName);
  if (name.empty()) {
    Refuse(u"フォーマットには、何らかの名前を指定する必要があります。", kName);
    return;
  }
  if (existing_.Contains(name)) {
    Refuse(u"指定されたフォーマットの名前は、既に登録されています。別の名前を付けて下さい。", kName);
    return;
  }
  std::u16string body = GetDlgItemTextBstr(*this, kBody);
  if (const PlaceholderClash clash = FindPlaceholderClash(body); !clash.First.empty()) {
    std::u16string message = u"フォーマットには、「t1」と「t2」とを同時に使用することはできません。";
    ReplaceAll(message, u"t1", clash.First);
    ReplaceAll(message, u"t2", clash.Second);
    Refuse(message, kBody);
    return;
  }
  body = NormaliseEditLineBreaks(body);
  if (const std::u16string_view why = FormatTextRefusal(body); !why.empty()) {
    Refuse(why, kBody);
    return;
  }
  if (!FormatEntryStorable(FormatSection::Expand, FormatEntry{body, u"", name})) {
    // The store check covers both texts at once. A line break or NUL in the Name puts the blame
    // there; otherwise the Body is selected.
    Refuse(kFormatUnstorableCharMessage, HoldsLineOrNul(name) ? kName : kBody);
    return;
  }
  // Until here body_ keeps the CR LF line ends that SetEntry made; the normalised text replaces
  // them.
  body_ = std::move(body);
  name_ = name;
  result_ = 1;
  EndDialog(IDOK);
}

void CExpFmtEdit::OnCancel() {
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CExpFmtEdit::OnHelp() { ShowHelpTopic(helpFile_, helpTopic_); }
