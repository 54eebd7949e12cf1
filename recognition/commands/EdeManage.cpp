// recognition/commands/EdeManage.cpp - dialog 229 and the placement of the editor below it.
#include "recognition/commands/EdeManage.h"

#include "foundation/ui/DialogControls.h"
#include "recognition/commands/EdePrmEdit.h"
#include "resources/dialogs/Dialog229.h"

const platform::DialogTemplate& CEdeManage::GetDialogTemplate() { return DialogTemplate229(); }

void CEdeManage::SetValues(std::u16string_view guard, std::u16string_view notElm,
                           std::u16string_view notElmAfter, std::u16string_view notFugouButElm) {
  Guard = guard;
  NotElm = notElm;
  NotElmAfter = notElmAfter;
  NotFugouButElm = notFugouButElm;
}

void CEdeManage::SetHelp(std::u16string_view helpFile, std::int64_t topicId) {
  helpFile_ = helpFile;
  topic_ = topicId;
}

bool CEdeManage::OnInitDialog() {
  // Up from the centre, so that the editor can open below, overlapping the
  // lower 50 pixels of this dialog.
  MoveWindowBy(*this, -150);
  // The editor is shifted down by this much: a dialog 400 pixels high gives 350, which leaves the
  // 50 pixels of overlap.
  placementOffset_ = GetWindowHeight(*this) - 50;
  return true;
}

// Notifications other than clicks are dropped here; clicks on ids without a case go on to the base
// class.
void CEdeManage::OnCommand(int id, int notifyCode) {
  if (notifyCode != BN_CLICKED) return;
  switch (id) {
    case kGuardButton: EditGuard(); return;
    case kNotElmButton: EditNotElm(); return;
    case kNotElmAfterButton: EditNotElmAfter(); return;
    case kNotFugouButElmButton: EditNotFugouButElm(); return;
    case kCloseButton: EndDialog(kCloseButton); return;
    default: CHelpDialogImpl::OnCommand(id, notifyCode);
  }
}

void CEdeManage::OnHelp() { ShowHelpTopic(helpFile_, topic_); }

void CEdeManage::EditGuard() { Edit(GuardParameterInfo(), Guard); }
void CEdeManage::EditNotElm() { Edit(NotElmParameterInfo(), NotElm); }
void CEdeManage::EditNotElmAfter() { Edit(NotElmAfterParameterInfo(), NotElmAfter); }
void CEdeManage::EditNotFugouButElm() { Edit(NotFugouButElmParameterInfo(), NotFugouButElm); }

// Runs the editor modally on one parameter. `value` refers to one of the public members, so an
// accepted edit is visible to the caller at once, while a result other than 1 leaves the value,
// modified_ and the focus alone.
void CEdeManage::Edit(const EdeParameterInfo& info, std::u16string& value) {
  CEdePrmEdit edit;
  edit.SetTexts(info.Name, info.Explanation, value, info.DefaultValue, helpFile_, info.HelpTopic);
  // Set before DoModal, because the editor reads the offset in its OnInitDialog.
  edit.SetPlacementOffset(placementOffset_);
  edit.DoModal();
  if (edit.GetResultValue() != 1) return;
  value = edit.GetValue();
  // Never cleared in this class, so a later cancelled edit does not hide an earlier accepted one.
  modified_ = true;
  SetFocusDlgItem(*this, kCloseButton);
}
