#include "formats/expand/ExpFmtManage.h"

#include <algorithm>

#include "formats/expand/ExpFmtEdit.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "platform/ui/ShellServices.h"
#include "resources/dialogs/Dialog227.h"

namespace {

constexpr std::u16string_view kNewRow = u"（数値展開入力用フォーマットの新規追加...）";

}  // namespace

const platform::DialogTemplate& CExpFmtManage::GetDialogTemplate() { return DialogTemplate227(); }

void CExpFmtManage::SetMaxAndHelp(std::int64_t max, std::u16string_view helpFile, std::int64_t topic) {
  ExpFmtEntries resized(max);
  for (const FormatEntry& e : entries_.Entries()) resized.Add(e);
  entries_ = std::move(resized);
  helpFile_.assign(helpFile);
  helpTopic_ = topic;
}

void CExpFmtManage::AddFormat(std::u16string_view body, std::u16string_view name) {
  entries_.Add({std::u16string(body), u"", std::u16string(name)});
}

bool CExpFmtManage::OnInitDialog() {
  result_ = 0;
  changed_ = false;
  FillList();
  SetWindowTextBstr(*this, u"数値展開入力用フォーマットの管理");
  SetListCurSel(*this, kList, 0);
  SetButtons();
  MoveWindowBy(*this, -150);
  editorOffset_ = rect.Height() * 6 / 10;
  return true;
}

void CExpFmtManage::FillList() {
  ResetListContent(*this, kList);
  for (const FormatEntry& e : entries_.Entries()) AddListString(*this, kList, e.Name);
  if (!entries_.Full()) {
    AddListString(*this, kList, kNewRow);
    SetDlgItemTextBstr(*this, kGroup, u"フォーマットの一覧 ;");
  } else {
    std::u16string group = u"フォーマットの一覧 （最大@個まで登録できます） ;";
    ReplaceAll(group, u"@", IntToStr(entries_.Max()));
    SetDlgItemTextBstr(*this, kGroup, group);
  }
}

int CExpFmtManage::SelectedRow() const { return GetListCurSel(*this, kList); }

void CExpFmtManage::SetButtons() {
  const int s = SelectedRow();
  const bool entry = entries_.IsEntry(s);
  SetDlgItemTextBstr(*this, kAddEdit, entry ? u"編集(&E)" : u"追加(&A)");
  EnableDlgItem(*this, kAddEdit, s != -1);
  EnableDlgItem(*this, kDelete, entry);
  EnableDlgItem(*this, kUp, entry && s > 0);
  EnableDlgItem(*this, kDown, entry && s + 1 < entries_.Count());
  EnableDlgItem(*this, kDuplicate, entry && !entries_.Full());
}

void CExpFmtManage::Changed(int row) {
  changed_ = true;
  FillList();
  SetListCurSel(*this, kList, row);
  SetButtons();
}

bool CExpFmtManage::CheckEntrySelected(int row) {
  if (entries_.IsEntry(row)) return true;
  CCustomMessageBox box;
  box.SetHelpFile(helpFile_);
  box.ShowInfoText(u"項目を選択して下さい。");
  return false;
}

void CExpFmtManage::OnCommand(int id, int notifyCode) {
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

void CExpFmtManage::OnAddEdit() {
  const int s = SelectedRow();
  const bool isNew = !entries_.IsEntry(s);
  // The new-format row exists only while there is room for one more.
  if (s < 0 || (isNew && (s != entries_.Count() || entries_.Full()))) {
    CheckEntrySelected(-1);
    return;
  }
  CExpFmtEdit editor;
  if (isNew) editor.SetEntry(u"<n>\r", entries_.ProposeNewName(), true);
  else editor.SetEntry(entries_.At(s).Text, entries_.At(s).Name, false);
  for (std::int64_t i = 0; i < entries_.Count(); ++i)
    if (i != s) editor.AddExistingName(entries_.At(i).Name);
  editor.SetHelp(helpFile_, helpTopic_);
  editor.SetOffset(editorOffset_);
  editor.DoModal();
  if (editor.GetResult() != 1) return;
  FormatEntry edited{editor.GetBody(), u"", editor.GetName()};
  if (isNew ? !entries_.Add(std::move(edited)) : !entries_.Replace(s, std::move(edited))) return;
  Changed(s);
}

void CExpFmtManage::OnDelete() {
  const int s = SelectedRow();
  if (!CheckEntrySelected(s)) return;
  const FormatEntry e = entries_.At(s);
  CCustomMessageBox box;
  box.SetHelpFile(helpFile_);
  const std::u16string question = u"本当にこのフォーマット（名前; " + e.Name + u"）を削除しますか？\r\r" +
                                  u"内容 ; \r" + e.Text;
  if (box.Show(question, u"フォーマット削除の確認", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  if (entries_.Delete(s)) Changed(s);
}

void CExpFmtManage::MoveEntry(int delta) {
  const int s = SelectedRow();
  if (!CheckEntrySelected(s)) return;
  // The first entry has nothing above it and the last nothing below.
  if (entries_.Move(s, delta)) Changed(s + delta);
}

void CExpFmtManage::DuplicateEntry() {
  const int s = SelectedRow();
  if (!CheckEntrySelected(s)) return;
  // At the largest count there is no place for a copy.
  if (entries_.Duplicate(s)) Changed(s + 1);
}

void CExpFmtManage::OnCancel() {
  if (changed_) {
    CCustomMessageBox box;
    box.SetHelpFile(helpFile_);
    if (box.Show(u"変更内容は失われ、変更前の状態に戻ります。本当に変更をキャンセルしますか？",
                 u"キャンセルの確認", MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
  }
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CExpFmtManage::OnHelp() {
  HtmlHelpW(nullptr, helpFile_, HH_HELP_CONTEXT, static_cast<std::uintptr_t>(helpTopic_));
}
