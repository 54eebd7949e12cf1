// formats/expand/FormatListManage.cpp - the list, its buttons and the questions of dialog 227.
#include "formats/expand/FormatListManage.h"

#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog227.h"

const platform::DialogTemplate& CFormatListManage::GetDialogTemplate() { return DialogTemplate227(); }

void CFormatListManage::SetMaxAndHelp(std::int64_t max, std::u16string_view helpFile, std::int64_t topic) {
  ExpFmtEntries resized(max);
  for (const FormatEntry& e : entries_.Entries()) resized.Add(e);
  entries_ = std::move(resized);
  helpFile_.assign(helpFile);
  helpTopic_ = topic;
}

bool CFormatListManage::OnInitDialog() {
  result_ = 0;
  changed_ = false;
  FillList();
  SetWindowTextBstr(*this, Caption());
  SetListCurSel(*this, kList, 0);
  SetButtons();
  MoveWindowBy(*this, -150);
  editorOffset_ = EditorOffset(rect.Height());
  return true;
}

void CFormatListManage::FillList() {
  ResetListContent(*this, kList);
  for (std::int64_t i = 0; i < entries_.Count(); ++i) AddListString(*this, kList, RowText(i));
  if (!entries_.Full()) {
    AddListString(*this, kList, NewRowText());
    SetDlgItemTextBstr(*this, kGroup, u"フォーマットの一覧 ;");
  } else {
    std::u16string group = u"フォーマットの一覧 （最大@個まで登録できます） ;";
    ReplaceAll(group, u"@", IntToStr(entries_.Max()));
    SetDlgItemTextBstr(*this, kGroup, group);
  }
}

int CFormatListManage::SelectedRow() const { return GetListCurSel(*this, kList); }

void CFormatListManage::SetButtons() {
  const int s = SelectedRow();
  const bool entry = entries_.IsEntry(s);
  SetDlgItemTextBstr(*this, kAddEdit, entry ? u"編集(&E)" : u"追加(&A)");
  EnableDlgItem(*this, kAddEdit, s != -1);
  EnableDlgItem(*this, kDelete, entry);
  EnableDlgItem(*this, kUp, entry && s > 0);
  EnableDlgItem(*this, kDown, entry && s + 1 < entries_.Count());
  EnableDlgItem(*this, kDuplicate, entry && !entries_.Full());
}

void CFormatListManage::Changed(int row) {
  changed_ = true;
  FillList();
  SetListCurSel(*this, kList, row);
  SetButtons();
}

bool CFormatListManage::CheckEntrySelected(int row) {
  if (entries_.IsEntry(row)) return true;
  CCustomMessageBox box;
  box.SetHelpFile(helpFile_);
  box.ShowInfoText(u"項目を選択して下さい。");
  return false;
}

void CFormatListManage::OnCommand(int id, int notifyCode) {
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
    default: CHelpDialogImpl::OnCommand(id, notifyCode); break;
  }
}

void CFormatListManage::OnAddEdit() {
  const int s = SelectedRow();
  const bool isNew = !entries_.IsEntry(s);
  // The new-format row exists only while there is room for one more.
  if (s < 0 || (isNew && (s != entries_.Count() || entries_.Full()))) {
    CheckEntrySelected(-1);
    return;
  }
  std::optional<FormatEntry> edited = EditEntry(s, isNew, editorOffset_);
  if (!edited) return;
  if (isNew ? !entries_.Add(std::move(*edited)) : !entries_.Replace(s, std::move(*edited))) return;
  Changed(s);
}

void CFormatListManage::OnDelete() {
  const int s = SelectedRow();
  if (!CheckEntrySelected(s)) return;
  CCustomMessageBox box;
  box.SetHelpFile(helpFile_);
  if (box.Show(DeleteQuestion(s), u"フォーマット削除の確認", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  if (entries_.Delete(s)) Changed(s);
}

void CFormatListManage::MoveEntry(int delta) {
  const int s = SelectedRow();
  if (!CheckEntrySelected(s)) return;
  // The first entry has nothing above it and the last nothing below.
  if (entries_.Move(s, delta)) Changed(s + delta);
}

void CFormatListManage::DuplicateEntry() {
  const int s = SelectedRow();
  if (!CheckEntrySelected(s)) return;
  // At the largest count there is no place for a copy.
  if (entries_.Duplicate(s)) Changed(s + 1);
}

void CFormatListManage::OnCancel() {
  if (changed_) {
    CCustomMessageBox box;
    box.SetHelpFile(helpFile_);
    if (box.Show(CancelQuestion(), u"キャンセルの確認", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  }
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CFormatListManage::OnHelp() { ShowHelpTopic(helpFile_, helpTopic_); }
