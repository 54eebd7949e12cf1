// options/general/EditInfoWindowOptions.cpp - editing and resetting the information window's settings.
#include "options/general/EditInfoWindowOptions.h"

#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "options/general/InfoWindowOptEdit.h"
#include "options/general/InfoWindowOptions.h"

// Two commands over the section InfoWindow, one editing the size and font size in dialog 218, the
// other resetting position and size after a question. Both take keys and defaults from the same
// InfoWindowField functions, so a missing width is edited as the very text that a reset writes.
// Both return true when the user declines, since false is kept for a failed save.
bool EditInfoWindowOptions(KernelApi& k) {
  // The Word side records the window's own geometry in the same section
  // while the dialog is open: the store writes back only the keys set here.
  CIniFile ini(SettingsFilePath(k));
  const InfoWindowField& width = InfoWindowWidthField();
  const InfoWindowField& height = InfoWindowHeightField();
  const InfoWindowField& fontSize = InfoWindowFontSizeField();
  const std::u16string font = ini.GetString(kInfoWindowSection, fontSize.Key, fontSize.Default);
  const std::u16string h = ini.GetString(kInfoWindowSection, height.Key, height.Default);
  const std::u16string w = ini.GetString(kInfoWindowSection, width.Key, width.Default);

  CInfoWindowOptEdit dlg;
  // All three values are texts, so a changed order would still compile: width, height, font size.
  dlg.SetValues(w, h, font, k.GetHelpFilePath(), 10251);
  dlg.DoModal();
  if (dlg.Result != 1) return true;
  // The chain ends at the first text that cannot be stored; the keys after it are then not set,
  // and SaveSettingsOrTell receives false.
  const bool stored = ini.SetString(kInfoWindowSection, width.Key, dlg.Width) &&
                      ini.SetString(kInfoWindowSection, height.Key, dlg.Height) &&
                      ini.SetString(kInfoWindowSection, fontSize.Key, dlg.FontSize);
  CCustomMessageBox box;
  InitMessageBox(k, box);
  return SaveSettingsOrTell(ini, stored, box, u"情報ウインドウの設定");
}

bool ResetInfoWindowPosition(KernelApi& k) {
  CIniFile ini(SettingsFilePath(k));
  CCustomMessageBox box;
  InitMessageBox(k, box);
  const int answer = box.Show(
      u"情報ウインドウの高さ、幅、位置の記録をリセットしてもよろしいですか？\r\r"
      u"\u3000※情報ウインドウを開いている場合、リセットの前にいったん閉じて下さい。",
      u"情報ウインドウの設定", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  // Whatever is not an explicit Yes leaves the store untouched.
  if (answer != IDYES) return true;
  ini.SetString(kInfoWindowSection, kInfoWindowLeftKey, u"0");
  ini.SetString(kInfoWindowSection, kInfoWindowTopKey, u"0");
  ini.SetString(kInfoWindowSection, InfoWindowWidthField().Key, InfoWindowWidthField().Default);
  ini.SetString(kInfoWindowSection, InfoWindowHeightField().Key, InfoWindowHeightField().Default);
  return SaveSettingsOrTell(ini, box, u"情報ウインドウの設定");
}
