// figures/dialogs/FolderSelectDialog.cpp - dialog 264 and the shortened path texts.
#include "figures/dialogs/FolderSelectDialog.h"

#include "foundation/strings/StringOps.h"
#include "foundation/ui/DialogControls.h"
#include "resources/dialogs/Dialog264.h"

// Up to 45 characters the path is unchanged. A longer one becomes its first 10 characters, a
// 9-character gap and at most 30 from the end, so the result never exceeds 49.
std::u16string ShortenFolderText(std::u16string_view path) {
  if (path.size() <= 45) return std::u16string(path);
  std::u16string tail = Right(path, 30);
  // The tail is cut to begin at its first backslash, so it does not open in the middle of a folder
  // name: "ents\work\images" becomes "\work\images". Without a backslash it stays whole.
  if (const auto slash = tail.find(u'\\'); slash != std::u16string::npos) tail.erase(0, slash);
  return Left(path, 10) + u"   ...   " + tail;
}

const platform::DialogTemplate& CFolderSelect::GetDialogTemplate() { return DialogTemplate264(); }

void CFolderSelect::SetFolders(std::u16string_view imageFolder, std::u16string_view documentFolder,
                               std::u16string_view helpFile, std::int64_t helpTopic) {
  imageFolder_.assign(imageFolder);
  documentFolder_.assign(documentFolder);
  helpFile_.assign(helpFile);
  helpTopic_ = helpTopic;
}

bool CFolderSelect::OnInitDialog() {
  SetDlgButtonCheck(*this, kImageRadio, false);
  SetDlgButtonCheck(*this, kDocumentRadio, false);
  EnableDlgItem(*this, IDOK, false);
  SetFocusDlgItem(*this, kImageRadio);
  // Only the label is shortened; imageFolder_ keeps the full path, which OnOK hands over.
  SetDlgItemTextBstr(*this, kImagePath, ShortenFolderText(imageFolder_) + u" を最初に表示します。");
  SetDlgItemTextBstr(*this, kDocumentPath,
                     ShortenFolderText(documentFolder_) + u" を最初に表示します。");
  // False keeps the focus on the radio button set above.
  return false;
}

// The two radios are switched by hand, one on and the other off, before the OK button is updated
// from their state.
void CFolderSelect::Choose(int radio) {
  SetDlgButtonCheck(*this, radio, true);
  SetDlgButtonCheck(*this, radio == kImageRadio ? kDocumentRadio : kImageRadio, false);
  UpdateOkButton();
}

void CFolderSelect::UpdateOkButton() {
  EnableDlgItem(*this, IDOK,
                IsDlgItemChecked(*this, kImageRadio) || IsDlgItemChecked(*this, kDocumentRadio));
}

void CFolderSelect::OnCommand(int id, int notifyCode) {
  const bool isPath = id == kImagePath || id == kDocumentPath;
  const bool isRadio = id == kImageRadio || id == kDocumentRadio;
  if (isPath || isRadio) {
    const int radio = (id == kImageRadio || id == kImagePath) ? kImageRadio : kDocumentRadio;
    // The paths are static controls and the radios are buttons, and Win32 gives their
    // double-clicks different codes (1 and 5). The single-click code is 0 for both, so one test
    // covers it below.
    if (notifyCode == (isPath ? STN_DBLCLK : BN_DOUBLECLICKED)) {
      // A double-click chooses the folder whose radio or path it hit.
      Choose(radio);
      // Choose has just checked a radio, so OnOK finds a folder and closes the dialog.
      OnOK();
    } else if (notifyCode == BN_CLICKED) {  // STN_CLICKED for the paths
      Choose(radio);
    }
    // Other notifications from these four controls stop here and do not reach the base class.
    return;
  }
  CHelpDialogImpl::OnCommand(id, notifyCode);
}

void CFolderSelect::OnOK() {
  // OK is disabled until a folder is chosen; a stray IDOK chooses nothing.
  if (IsDlgItemChecked(*this, kImageRadio)) chosen_ = imageFolder_;
  else if (IsDlgItemChecked(*this, kDocumentRadio)) chosen_ = documentFolder_;
  else return;
  result_ = 1;
  EndDialog(IDOK);
}

void CFolderSelect::OnCancel() {
  result_ = 0;
  // Clearing the choice keeps a folder from an earlier run from being taken for the answer after
  // Cancel.
  chosen_.clear();
  EndDialog(IDCANCEL);
}

void CFolderSelect::OnHelp() { ShowHelpTopic(helpFile_, helpTopic_); }
