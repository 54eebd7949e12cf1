// options/file/ExportOptionSet.h - dialog 230, the settings groups to save.
//
//   CExportOptionSet dlg;                 // every group ticked
//   dlg.HelpFile = helpFile; dlg.HelpTopic = 10502;
//   dlg.DoModal();
//   if (dlg.Confirmed == 1 && dlg.SaveGroup(OptionGroup::Basic)) ...
//
// One check box per group; 全反転 toggles all ten. The OK button is enabled
// exactly while at least one box is ticked. OK copies the boxes into
// SaveGroups and sets Confirmed 1; Cancel, Escape and closing set it 0.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/ui/DialogHelp.h"
#include "options/file/OptionFileFormat.h"

class CExportOptionSet : public CHelpDialogImpl<CExportOptionSet> {
 public:
  enum { IDD = 230 };
  static constexpr int kInvertAll = 302;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// Every flag true, Confirmed 0, no help file.
  CExportOptionSet();

  OptionGroupFlags SaveGroups;
  std::u16string HelpFile;
  std::int64_t HelpTopic = 0;
  std::int64_t Confirmed = 0;

  [[nodiscard]] bool SaveGroup(OptionGroup g) const { return SaveGroups[GroupIndex(g)]; }

  /// Enables OK when at least one of the ten boxes is ticked, disables it otherwise.
  void UpdateOkButton();
  /// Toggles each of the ten boxes, then UpdateOkButton.
  void InvertAll();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;
};
