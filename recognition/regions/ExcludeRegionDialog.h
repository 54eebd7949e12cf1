// recognition/regions/ExcludeRegionDialog.h - dialog 269, the excluded-region settings, and its command.
//
//   CExcludeRegion dlg;
//   dlg.ExcludeGansho = s.ExcludeGansho; ...          // the stored settings
//   dlg.SetByteOption(s.ExcludeFreeStr);
//   dlg.FreeStrList = s.FreeStrCont;
//   dlg.SetHelp(helpFile, 10405);
//   dlg.DoModal();
//   if (dlg.Result == 1) store(dlg ...);
#pragma once

#include <cstdint>
#include <string>

#include "foundation/ui/DialogHelp.h"

// "検索領域からの除外設定": check boxes 381 (request part), 384 (before the
// claims) and 382 (listed fields) and the multi-line edit 383 with the field
// list, enabled only while 382 is ticked and limited to 200 characters.
// OK (also Enter) takes the three check states and the whole text of 383 as
// typed and sets Result to 1; Cancel, Escape and the close box set Result to
// 0 and leave every member as given. Help (button 9, F1) opens HelpFile at
// HelpContextId without owner window.
class CExcludeRegion : public CHelpDialogImpl<CExcludeRegion> {
 public:
  static constexpr int kDialogId = 269;
  static constexpr int kCheckGansho = 381;
  static constexpr int kCheckFreeStr = 382;
  static constexpr int kEditFreeStr = 383;
  static constexpr int kCheckBeforeClaim = 384;
  static constexpr int kHelpButton = 9;
  static constexpr int kFreeStrLimit = 200;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// Sets ExcludeFreeStr.
  void SetByteOption(bool value) { ExcludeFreeStr = value; }
  void SetHelp(std::u16string_view file, std::int64_t topic) {
    HelpFile = file;
    HelpContextId = topic;
  }

  // In: the stored settings; out after OK: what the user chose.
  bool ExcludeGansho = false;
  bool ExcludeBeforeClaim = false;
  bool ExcludeFreeStr = false;
  std::u16string FreeStrList;
  std::u16string HelpFile;
  std::int64_t HelpContextId = 0;
  std::int64_t Result = 0;  // 1 after OK, else 0

  void OnCommand(int id, int notifyCode) override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;
};

/// Runs dialog 269 on section ExcludeRegion of `dotFolder` + "\vnkt_reg.ini"
/// (switches default off, the list at its default) with `helpFile` and topic
/// 10405, and writes the four values back only when the dialog closed with
/// OK. Returns false when a confirmed choice could not be saved: the file is
/// then unchanged and the user was told why (SaveSettingsOrTell); true
/// otherwise.
bool EditExcludeRegion(const std::u16string& dotFolder, const std::u16string& helpFile);
