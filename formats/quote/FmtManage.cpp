#include "formats/quote/FmtManage.h"

#include <algorithm>

#include "formats/quote/FmtEdit.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "platform/ui/ShellServices.h"
#include "resources/dialogs/Dialog227.h"

const platform::DialogTemplate& CFmtManage::GetDialogTemplate() { return DialogTemplate227(); }

void CFmtManage::Init(std::u16string_view kindLetter, std::int64_t max, std::u16string_view helpFile,
                      std::int64_t topic) {
  kindLetter_.assign(kindLetter);
  if (kindLetter == u"c") kindWord_ = u"請求項";
  else if (kindLetter == u"f") kindWord_ = u"図面の簡単な説明";
  ExpFmtEntries resized(max);
  for (const FormatEntry& e : entries_.Entries()) resized.Add(e);
  entries_ = std::move(resized);
  helpFile_.assign(helpFile);
  helpTopic_ = topic;
}

void CFmtManage::AddFormat(std::u16string_view formatText, std::u16string_view driveString) {
  entries_.Add({std::u16string(formatText), std::u16string(driveString), u""});
}

bool CFmtManage::OnInitDialog() {
  result_ = 0;
  changed_ = false;
  FillList();
  SetWindowTextBstr(*this, u"自動引用入力フォーマットの管理 - " + kindWord_);
  SetListCurSel(*this, kList, 0);
  SetButtons();
  MoveWindowBy(*this, -150);
  editorOffset_ = rect.Height() / 2;
  return true;
}

void CFmtManage::FillList() {
  ResetListContent(*this, kList);
  const std::u16string initial = kindWord_.substr(0, 1);
  for (std::int64_t i = 0; i < entries_.Count(); ++i)
    AddListString(*this, kList, initial + IntToStr2(i + 1) + u"; " + entries_.At(i).Text);
  if (!entries_.Full()) {
    AddListString(*this, kList, u"（" + kindWord_ + u"フォーマットの新規追加...）");
    SetDlgItemTextBstr(*this, kGroup, u"フォーマットの一覧 ;");
  } else {
    std::u16string group = u"フォーマットの一覧 （最大@個まで登録できます） ;";
    ReplaceAll(group, u"@", IntToStr(entries_.Max()));
    SetDlgItemTextBstr(*this, kGroup, group);
  }
}

int CFmtManage::SelectedRow() const { return GetListCurSel(*this, kList); }

void CFmtManage::SetButtons() {
  const int s = SelectedRow();
  const bool entry = entries_.IsEntry(s);
  SetDlgItemTextBstr(*this, kAddEdit, entry ? u"編集(&E)" : u"追加(&A)");
  EnableDlgItem(*this, kAddEdit, s != -1);
  EnableDlgItem(*this, kDelete, entry);
  EnableDlgItem(*this, kUp, entry && s > 0);
  EnableDlgItem(*this, kDown, entry && s + 1 < entries_.Count());
  EnableDlgItem(*this, kDuplicate, entry && !entries_.Full());
}

void CFmtManage::Changed(int row) {
  changed_ = true;
  FillList();
  SetListCurSel(*this, kList, row);
  SetButtons();
}

bool CFmtManage::CheckEntrySelected(int row) {
  if (entries_.IsEntry(row)) return true;
  CCustomMessageBox box;
  box.SetHelpFile(helpFile_);
  box.ShowInfoText(u"項目を選択して下さい。");
  return false;
}

void CFmtManage::OnCommand(int id, int notifyCode) {
  if (id == kList) {
    if (notifyCode == LBN_SELCHANGE) SetButtons();
    else if (notifyCode == LBN_DBLCLK) OnAddEdit();
    return;
  }
  if (notifyCode != BN_CLICKED) return;
  switch (id) {
    case kAddEdit: OnAddEdit(); break;
    case kDelete: OnDelete(); break;
    case kUp: MoveEntry(-1); break;
    case kDown: MoveEntry(1); break;
    case kDuplicate: DuplicateEntry(); break;
    case kConfirm:
      result_ = 1;
      EndDialog(kConfirm);
      break;
    case kHelpButton: OnHelp(); break;
    default: DialogWindow::OnCommand(id, notifyCode); break;
  }
}

void CFmtManage::OnAddEdit() {
  const int s = SelectedRow();
  const bool isNew = !entries_.IsEntry(s);
  // The new-format row exists only while there is room for one more.
  if (s < 0 || (isNew && (s != entries_.Count() || entries_.Full()))) {
    CheckEntrySelected(-1);
    return;
  }
  const FormatEntry current = entries_.At(s);
  CFmtEdit editor;
  editor.SetFormatEntry(current.Text, current.DriveString, kindLetter_ + IntToStr2(s + 1), isNew);
  editor.SetHelp(helpFile_, helpTopic_);
  editor.SetOffset(editorOffset_);
  for (const QuotePlaceholder& p : QuotePlaceholders(kindLetter_))
    editor.AddPlaceholder(p.Placeholder, p.Caption, p.FormatOnly);
  editor.DoModal();
  if (editor.GetResult() != 1) return;
  FormatEntry edited{editor.GetFormatText(), editor.GetDriveString(), u""};
  if (isNew ? !entries_.Add(std::move(edited)) : !entries_.Replace(s, std::move(edited))) return;
  Changed(s);
}

void CFmtManage::OnDelete() {
  const int s = SelectedRow();
  if (!CheckEntrySelected(s)) return;
  CCustomMessageBox box;
  box.SetHelpFile(helpFile_);
  // The number as the user counts, without the list's leading zero.
  const std::u16string question = u"本当にこのフォーマット（番号; " + IntToStr(s + 1) + u"）を削除しますか？\r\r" +
                                  u"内容; " + entries_.At(s).Text;
  if (box.Show(question, u"フォーマット削除の確認", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  if (entries_.Delete(s)) Changed(s);
}

void CFmtManage::MoveEntry(int delta) {
  const int s = SelectedRow();
  if (!CheckEntrySelected(s)) return;
  // The first entry has nothing above it and the last nothing below.
  if (entries_.Move(s, delta)) Changed(s + delta);
}

void CFmtManage::DuplicateEntry() {
  const int s = SelectedRow();
  if (!CheckEntrySelected(s)) return;
  // At the largest count there is no place for a copy.
  if (entries_.Duplicate(s)) Changed(s + 1);
}

void CFmtManage::OnCancel() {
  if (changed_) {
    CCustomMessageBox box;
    box.SetHelpFile(helpFile_);
    if (box.Show(u"変更内容は失われます。本当に変更をキャンセルしますか？", u"キャンセルの確認",
                 MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
  }
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CFmtManage::OnHelp() {
  HtmlHelpW(nullptr, helpFile_, HH_HELP_CONTEXT, static_cast<std::uintptr_t>(helpTopic_));
}
