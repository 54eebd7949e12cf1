/*
 * Lets the user raise or lower parts of a search text and turns the result into a string of marks.
 * Buttons and shortcut keys change only the formatting of the field, whose vertical offset is the
 * single record of the choice. OnOK derives the marks from it, asks back when none is set, and
 * stores results only once the input is accepted. OnInitDialog creates the field itself, so it has
 * to run before anything that uses it.
 */
#include "doctools/editing/SuperSubScriptDialog.h"

#include <optional>

#include "foundation/ui/CustomMessageBox.h"
#include "resources/dialogs/Dialog252.h"

using platform::CharFormat;
using platform::RichEditControl;

namespace {

// The mask decides which values apply, so a caller can change size and offset and leave the
// typeface alone.
CharFormat ScriptFormat(std::uint32_t mask, long height, long offset) {
  CharFormat f;
  f.mask = mask;
  f.height = height;
  f.offset = offset;
  return f;
}

// The whole field: 14 points of "Yu Gothic" on the line.
CharFormat ResetFormat() {
  CharFormat f = ScriptFormat(CFM_SIZE | CFM_FACE | CFM_OFFSET | CFM_CHARSET, 280, 0);
  f.face = u"Yu Gothic";
  f.charset = SHIFTJIS_CHARSET;
  return f;
}
// In twips this is 10 points high and raised by 10 points; the subscript is lowered by 3.5.
// ReadMarks looks only at the sign of the offset, so the sizes can change freely but the signs
// cannot.
CharFormat SuperscriptFormat() { return ScriptFormat(CFM_SIZE | CFM_OFFSET, 200, 200); }
CharFormat SubscriptFormat() { return ScriptFormat(CFM_SIZE | CFM_OFFSET, 200, -70); }
// Unlike ResetFormat this leaves typeface and character set untouched.
CharFormat NormalFormat() { return ScriptFormat(CFM_SIZE | CFM_OFFSET, 280, 0); }

}  // namespace

const platform::DialogTemplate& CSuperSubScript::GetDialogTemplate() { return DialogTemplate252(); }

void CSuperSubScript::SetParams(std::u16string_view initialText, bool selectInitialText,
                                const SearchOptions& options) {
  searchText_.assign(initialText);
  selectInitialText_ = selectInitialText;
  options_ = options;
}

void CSuperSubScript::SetHelp(std::u16string_view file, std::int64_t topic) {
  helpFile_.assign(file);
  helpTopic_ = topic;
}

RichEditControl& CSuperSubScript::Field() { return *platform::AsRichEdit(GetDlgItem(kField)); }

bool CSuperSubScript::OnInitDialog() {
  // The field fills the middle of the group box, above the row of buttons.
  const double h = GetDlgItem(kSuperButton)->rect.Height() / 2.0;
  // Sizes follow the dialog and its buttons. With a width of 400 and a button height of 20, h is
  // 10 and the area runs from 40 to 360 across and from 20 to 50 down.
  const double w = static_cast<double>(rect.Width());
  const long left = static_cast<long>(0.1 * w), top = static_cast<long>(2 * h);
  const RECT area{left, top, left + static_cast<long>(0.8 * w), top + static_cast<long>(3 * h)};
  RichEditControl& field = platform::CreateRichEdit(
      *this, kField, area,
      platform::kBorder | platform::kVScroll | platform::kMultiLine | platform::kAutoHScroll |
          platform::kAutoVScroll,
      searchText_);
  field.SetCharFormat(SCF_ALL, ResetFormat());
  field.limit = kTextLimit;
  SetFocus(kField);
  if (selectInitialText_) field.SetSel(0, field.text.size());
  else field.SetSel(field.text.size(), field.text.size());
  ShowSearchOptions(*this, options_);
  return false;
}

void CSuperSubScript::OnCommand(int id, int notifyCode) {
  // Other notifications end here and do not reach the base class either.
  if (notifyCode != BN_CLICKED) return;
  switch (id) {
    case kSuperButton: Field().SetCharFormat(SCF_SELECTION, SuperscriptFormat()); break;
    case kSubButton: Field().SetCharFormat(SCF_SELECTION, SubscriptFormat()); break;
    case kNormalButton: Field().SetCharFormat(SCF_SELECTION, NormalFormat()); break;
    case kResetButton: Field().SetCharFormat(SCF_ALL, ResetFormat()); break;
    default: CHelpDialogImpl::OnCommand(id, notifyCode); break;
  }
}

bool CSuperSubScript::OnKeyDown(int ctrlId, unsigned vk, platform::KeyMods mods) {
  if (ctrlId != kField) return false;
  // Each new key in the field drops a leftover request, so a space typed later is not lost.
  swallowSpace_ = false;
  if (mods.ctrl && mods.shift && vk == VK_OEM_PLUS) {
    Field().SetCharFormat(SCF_SELECTION, SuperscriptFormat());
    return true;
  }
  if (mods.ctrl && mods.shift && vk == VK_OEM_MINUS) {
    Field().SetCharFormat(SCF_SELECTION, SubscriptFormat());
    return true;
  }
  if (mods.ctrl && vk == VK_SPACE) {
    Field().SetCharFormat(SCF_SELECTION, NormalFormat());
    // The key press is followed by a separate character message. Without this flag OnChar would
    // let the space through, and it would replace the text just formatted.
    swallowSpace_ = true;
    return true;
  }
  return false;
}

bool CSuperSubScript::OnChar(int ctrlId, char16_t ch, bool /*alt*/) {
  if (ctrlId != kField || !swallowSpace_) return false;
  // The flag serves for one character only. If that is not a space it goes on to the field as
  // usual.
  swallowSpace_ = false;
  return ch == u' ';
}

// Gives one mark for each UTF-16 unit, so marks and text have equal length and matching positions.
// "H2O" with the "2" lowered gives a space, "_" and a space. The user's selection is not restored;
// the last character stays selected.
std::u16string CSuperSubScript::ReadMarks() {
  RichEditControl& field = Field();
  std::u16string marks;
  for (std::size_t i = 0; i < field.text.size(); ++i) {
    field.SetSel(i, i + 1);
    const long offset = field.GetCharFormat().offset;
    marks += offset > 0 ? u'~' : offset < 0 ? u'_' : u' ';
  }
  return marks;
}

void CSuperSubScript::Refuse(std::u16string_view text) {
  std::optional<CCustomMessageBox> storage;
  MakeDialogMessageBox(helpFile_, storage).Show(text, kCaption, MB_ICONEXCLAMATION);
  // Returns the focus to the field, so the user can correct the input in the dialog, which stays
  // open.
  SetFocus(kField);
}

void CSuperSubScript::OnOK() {
  const std::u16string text = Field().text;
  if (text.empty()) {
    Refuse(u"何らかの文字列を入力して下さい。");
    return;
  }
  const std::u16string marks = ReadMarks();
  // Only spaces means that no character is raised or lowered. That is valid as a request to remove
  // such formatting, but only after the user confirms it.
  if (marks.find_first_not_of(u' ') == std::u16string::npos) {
    // Clears the selection ReadMarks left behind before the question appears.
    Field().SetSel(0, 0);
    std::optional<CCustomMessageBox> storage;
    const int answer = MakeDialogMessageBox(helpFile_, storage)
                           .Show(u"上付き/下付きが設定されていません。検索した文字列の上付き/下付きの解除を行いますか？",
                                 kCaption, MB_YESNO | MB_ICONQUESTION);
    if (answer != IDYES) {
      Refuse(u"文字列の一部に、上付きか下付きを設定する必要があります。");
      return;
    }
  }
  // From here on the input is accepted. The earlier returns leave the stored text, options and
  // result as they were.
  searchText_ = text;
  scriptString_ = marks;
  options_ = CheckedSearchOptions(*this);
  result_ = 1;
  EndDialog(IDOK);
}

void CSuperSubScript::OnCancel() {
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CSuperSubScript::OnHelp() { ShowHelpTopic(helpFile_, helpTopic_); }
