// foundation/ui/DialogHelp.h - the help of the kernel's dialogs: the Help button, F1 and the topic they open.
//
// A dialog with help derives from CHelpDialogImpl<T> instead of
// CDialogImpl<T>. Its Help button (id T::kHelpButton: 9, unless the class
// names another) and F1 both call OnHelp, which opens the dialog's topic with
// ShowHelpTopic. The dialog's OnCommand takes its own controls and ends with
// the shared tail, CHelpDialogImpl<T>::OnCommand: a click on the Help button
// opens the help, everything else goes to the dialog manager (IDOK -> OnOK,
// IDCANCEL -> OnCancel, platform/ui/DialogWindow.h). What Cancel does is the
// dialog's OnCancel.
//
//   class CMyDialog : public CHelpDialogImpl<CMyDialog> {
//     void OnCommand(int id, int code) override {
//       if (id == kMyButton && code == BN_CLICKED) { DoIt(); return; }
//       CHelpDialogImpl::OnCommand(id, code);
//     }
//     void OnCancel() override { result_ = 0; EndDialog(IDCANCEL); }
//     void OnHelp() override { ShowHelpTopic(helpFile_, helpTopic_); }
//   };
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/DialogWindow.h"

/// The Help button's id in the kernel's dialog templates (IDHELP).
inline constexpr int kDialogHelpButton = 9;

/// Opens topic `topic` of the help file `helpFile` (HtmlHelpW with
/// HH_HELP_CONTEXT and no owner window): "help: FILE#TOPIC" in the transcript.
void ShowHelpTopic(std::u16string_view helpFile, std::int64_t topic);

template <class T>
class CHelpDialogImpl : public CDialogImpl<T> {
 public:
  /// The Help button; a class whose template gives it another id declares
  /// its own kHelpButton.
  static constexpr int kHelpButton = kDialogHelpButton;

 protected:
  /// The tail of every OnCommand: the Help button's click opens the help,
  /// the rest goes to the dialog manager.
  void OnCommand(int id, int notifyCode) override {
    if (id == T::kHelpButton && notifyCode == BN_CLICKED) {
      this->OnHelp();
      return;
    }
    platform::DialogWindow::OnCommand(id, notifyCode);
  }
};
