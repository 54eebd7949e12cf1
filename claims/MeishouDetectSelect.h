// claims/MeishouDetectSelect.h - dialog 243, the choice of the title method, and its command.
//
//   CMeishouDetectSelect dlg;
//   dlg.Method = u"RUTA";                 // the stored setting
//   dlg.HelpFile = helpFile; dlg.HelpContextId = 10603;
//   dlg.DoModal();
//   if (dlg.Result == 1) store(dlg.Method);
#pragma once

#include <string>

#include "foundation/ui/DialogHelp.h"

// "発明の名称の抽出法の設定": two radio buttons, 316 for "RUTA" and 315 for
// "EDE". OK (and a double click on either radio button) takes the selected
// method and sets Result to 1; Cancel and the close box set Result to 0 and
// leave Method as given. Help (button 9, F1) opens HelpFile at HelpContextId.
class CMeishouDetectSelect : public CHelpDialogImpl<CMeishouDetectSelect> {
 public:
  static constexpr int kDialogId = 243;
  static constexpr int kRadioRuta = 316;
  static constexpr int kRadioEde = 315;
  // A double click on a radio button (BN_DOUBLECLICKED).
  static constexpr int kDoubleClicked = 5;

  static const platform::DialogTemplate& GetDialogTemplate();

  // Command handler: OK, Cancel, Help, double clicks on the radio buttons.
  void OnCommand(int id, int notifyCode) override;

  // In: the stored method; out after OK: "RUTA" or "EDE" (unchanged when
  // neither button was selected).
  std::u16string Method = u"RUTA";
  int Result = 0;  // 1 after the OK path, else 0
  std::u16string HelpFile;
  int HelpContextId = 0;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;
};

// Runs dialog 243 on the setting Option\MeishouDetectMethod of the settings
// file `iniPath` (default "RUTA") with the given help file and topic 10603,
// and writes the chosen method back only when the dialog closed with OK.
// Returns false when the confirmed choice could not be saved: the file is left
// as it was and the user is told so (SaveSettingsOrTell).
bool EditTitleDetectMethod(const std::u16string& iniPath, const std::u16string& helpFile);
