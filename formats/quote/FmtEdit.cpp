#include "formats/quote/FmtEdit.h"

#include <algorithm>
#include <array>
#include <utility>

#include "formats/FormatStore.h"
#include "formats/FormatTextChecks.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog201.h"

namespace {

constexpr std::u16string_view kErrorCaption = u"フォーマット書式エラー";

constexpr std::array<QuotePlaceholder, 15> kClaimPlaceholders{{
    {u"<cn>", u"請求項の番号", false},
    {u"<cin>", u"独立請求項の番号", false},
    {u"<〜した>", u"「した」（従属抜き）", true},
    {u"<〜する>", u"「する」（従属抜き）", true},
    {u"<…した>", u"「した」（従属あり）", true},
    {u"<…する>", u"「する」（従属あり）", true},
    {u"<hms>", u"発明の名称", true},
    {u"[独:]", u"独立項でのみ有効", true},
    {u"[従:]", u"従属項でのみ有効", true},
    {u"<claimcont>", u"請求項の内容", true},
    {u"<s>", u"先送りの出力内容", true},
    // Written as a backslash and a letter; the expansion gives them their meaning.
    {u"\\r", u"改行", true},
    {u"\\t", u"タブ", true},
    {u"\\s", u"半角スペース", true},
    {u"\\w", u"全角スペース", true},
}};

constexpr std::array<QuotePlaceholder, 3> kFigPlaceholders{{
    {u"<fn>", u"図の番号", false},
    {u"<〜図>", u"「〜図」", true},
    {u"<〜が示され>", u"「〜が示され」", true},
}};

constexpr std::array<std::u16string_view, 2> kClaimNumbers{u"<cn>", u"<cin>"};
constexpr std::array<std::u16string_view, 1> kFigNumbers{u"<fn>"};

std::int64_t CountOf(std::u16string_view text, std::u16string_view find) {
  std::u16string copy(text);
  return ReplaceAll(copy, find, find);
}

}  // namespace

std::vector<QuotePlaceholder> QuotePlaceholders(std::u16string_view kindLetter) {
  if (kindLetter == u"c") return {kClaimPlaceholders.begin(), kClaimPlaceholders.end()};
  if (kindLetter == u"f") return {kFigPlaceholders.begin(), kFigPlaceholders.end()};
  return {};
}

const platform::DialogTemplate& CFmtEdit::GetDialogTemplate() { return DialogTemplate201(); }

void CFmtEdit::SetFormatEntry(std::u16string_view formatText, std::u16string_view driveString,
                              std::u16string_view kindAndNumber, bool isNew) {
  formatText_.assign(formatText);
  driveString_.assign(driveString);
  kindAndNumber_.assign(kindAndNumber);
  isNew_ = isNew;
}

void CFmtEdit::SetHelp(std::u16string_view helpFile, std::int64_t topic) {
  helpFile_.assign(helpFile);
  helpTopic_ = topic;
}

void CFmtEdit::SetOffset(std::int64_t pixels) {
  offset_ = pixels;
  offsetSet_ = true;
}

void CFmtEdit::AddPlaceholder(std::u16string_view placeholder, std::u16string_view caption, bool formatOnly) {
  if (placeholders_.size() >= kMaxPlaceholders) return;
  placeholders_.push_back({std::u16string(placeholder), std::u16string(caption), formatOnly});
}

bool CFmtEdit::OnInitDialog() {
  result_ = 0;
  if (offsetSet_) MoveWindowBy(*this, static_cast<long>(offset_));

  // "c03" shows as No.3, "f12" as No.12.
  const std::u16string number = kindAndNumber_.size() >= 2 && kindAndNumber_[1] == u'0'
                                    ? Right(kindAndNumber_, 1)
                                    : Right(kindAndNumber_, 2);
  std::u16string caption = u"自動引用入力フォーマットの";
  caption += isNew_ ? u"新規追加 （" : u"編集 （";
  if (kindAndNumber_.starts_with(u"c")) caption += u"請求項フォーマット；No.";
  else if (kindAndNumber_.starts_with(u"f")) caption += u"図面フォーマット；No.";
  caption += number + u"）";
  SetWindowTextBstr(*this, caption);

  LimitTextDlgItem(*this, kFormatText, kFormatLimit);
  LimitTextDlgItem(*this, kDriveString, kDriveLimit);
  SetFocusDlgItem(*this, kFormatText);
  if (isNew_) {
    const std::u16string_view text = IsClaims() ? u"請求項<cn>" : u"図<fn>";
    SetDlgItemTextBstr(*this, kFormatText, text);
    SetDlgItemTextBstr(*this, kDriveString, text);
    SetDlgItemTextBstr(*this, IDOK, u"追加して閉じる(&A)");
  } else {
    std::u16string shown = formatText_;
    ReplaceAll(shown, u"\r", u"\r\n");  // the line end of a multi-line edit
    SetDlgItemTextBstr(*this, kFormatText, shown);
    SetDlgItemTextBstr(*this, kDriveString, driveString_);
    SetDlgItemTextBstr(*this, IDOK, u"更新して閉じる(&A)");
  }
  for (const Row& r : placeholders_) {
    AddComboString(*this, kFormatList, r.Caption);
    if (!r.FormatOnly) AddComboString(*this, kDriveList, r.Caption);
  }
  SetComboCurSel(*this, kFormatList, 0);
  SetComboCurSel(*this, kDriveList, 0);
  return false;  // the format text has the focus
}

std::u16string CFmtEdit::LookupPlaceholder(int listId) const {
  const platform::Control* list = GetDlgItem(listId);
  if (!list || list->curSel < 0 || static_cast<std::size_t>(list->curSel) >= list->items.size()) return {};
  const std::u16string& shown = list->items[static_cast<std::size_t>(list->curSel)];
  for (const Row& r : placeholders_)
    if (r.Caption == shown) return r.Placeholder;
  return {};
}

void CFmtEdit::InsertPlaceholder(int listId, int editId) {
  const std::u16string placeholder = LookupPlaceholder(listId);
  const platform::Control* edit = GetDlgItem(editId);
  if (!placeholder.empty() && edit) {
    // Whole or not at all: half a placeholder would be plain text.
    const std::size_t size = edit->text.size();
    const std::size_t a = std::min({edit->selStart, edit->selEnd, size});
    const std::size_t b = std::min(std::max(edit->selStart, edit->selEnd), size);
    if (size - (b - a) + placeholder.size() <= edit->limit) ReplaceSelDlgItem(*this, editId, placeholder);
  }
  SetFocusDlgItem(*this, editId);
}

void CFmtEdit::OnCommand(int id, int notifyCode) {
  if (notifyCode == BN_CLICKED) {
    switch (id) {
      case kAddToFormat: InsertPlaceholder(kFormatList, kFormatText); return;
      case kAddToDrive: InsertPlaceholder(kDriveList, kDriveString); return;
      default: break;
    }
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

void CFmtEdit::Refuse(std::u16string_view message, int id) {
  CCustomMessageBox box;
  box.SetHelpFile(helpFile_);
  box.Show(message, kErrorCaption, MB_OK | MB_ICONEXCLAMATION);
  SetFocusDlgItem(*this, id);
  SelectAllDlgItem(*this, id);
}

std::u16string CFmtEdit::DriveStringError(std::u16string_view drive) const {
  const bool claims = IsClaims();
  const std::u16string_view hint =
      claims ? u"「<cn>」か「<cin>」（半角文字列）のどちらか" : u"「<fn>」（半角文字列）";
  std::vector<std::u16string_view> numbers;
  if (claims) numbers.assign(kClaimNumbers.begin(), kClaimNumbers.end());
  else numbers.assign(kFigNumbers.begin(), kFigNumbers.end());

  std::int64_t count = 0;
  for (const std::u16string_view n : numbers) count += CountOf(drive, n);
  if (!drive.empty() && count == 0)
    return u"「フォーマットドライブ文字列」は、少なくとも" + std::u16string(hint) +
           u"が含まれていなければなりません。\r"
           u"※フォーマットドライブを無効にするには、「フォーマットドライブ文字列」に何も入力されていない状態にして下さい。";
  if (std::find(numbers.begin(), numbers.end(), drive) != numbers.end())
    return u"「フォーマットドライブ文字列」には、「" + std::u16string(drive) + u"」を単独で入力することはできません。";
  if (count >= 2) {
    std::u16string named(hint);
    if (named.ends_with(u"のどちらか")) named.resize(named.size() - std::u16string_view(u"のどちらか").size());
    return u"「フォーマットドライブ文字列」には、" + named + u"を２回以上使用することはできません。";
  }
  return {};
}

void CFmtEdit::OnOK() {
  // Kept at every OK; the manager reads them only after an accepted one.
  formatText_ = NormaliseEditLineBreaks(GetDlgItemTextBstr(*this, kFormatText));
  driveString_ = NormaliseEditLineBreaks(GetDlgItemTextBstr(*this, kDriveString));
  if (const std::u16string error = DriveStringError(driveString_); !error.empty()) {
    Refuse(error, kDriveString);
    return;
  }
  if (const std::u16string_view why = FormatTextRefusal(formatText_); !why.empty()) {
    Refuse(why, kFormatText);
    return;
  }
  const FormatSection section = IsClaims() ? FormatSection::Claim : FormatSection::Fig;
  if (!FormatEntryStorable(section, FormatEntry{formatText_, driveString_, u""})) {
    const bool driveAtFault = !FormatEntryStorable(section, FormatEntry{u"-", driveString_, u""});
    Refuse(kFormatUnstorableCharMessage, driveAtFault ? kDriveString : kFormatText);
    return;
  }
  result_ = 1;
  EndDialog(IDOK);
}

void CFmtEdit::OnCancel() {
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CFmtEdit::OnHelp() { ShowHelpTopic(helpFile_, helpTopic_); }
