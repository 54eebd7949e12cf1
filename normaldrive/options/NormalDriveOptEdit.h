// normaldrive/options/NormalDriveOptEdit.h - dialog 219, the normal-drive options.
//
//   CNormalDriveOptEdit dlg;
//   dlg.SetValues(ReadNormalDriveOptions(path));
//   dlg.SetHelp(helpFile, 10404);
//   dlg.DoModal();
//   if (dlg.Result == 1) SaveSettingsOrTell(ini, SetNormalDriveOptions(ini, dlg.Values()), box, caption);
//
// OK takes every control into the object and checks, in this order: both
// output forms hold "<要素名>" and "<符号>"; with the automatic demonstrative
// on, the demonstratives are not empty and the exception pattern compiles;
// the count after 前記 (213), then the one after この (212), is a run of
// half-width digits from 1 to 15. The first failure is shown (warning icon,
// the help file attached) with the focus on its control, and the dialog
// stays open. Cancel, Escape and closing set Result 0.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/ui/DialogHelp.h"
#include "normaldrive/options/NormalDriveOptions.h"

class CNormalDriveOptEdit : public CHelpDialogImpl<CNormalDriveOptEdit> {
 public:
  enum { IDD = 219 };
  static constexpr int kSplitShoruimei = 246;
  static constexpr int kSplitJissiKeitai = 247;
  static constexpr int kSplitShosaiSetsumei = 248;
  static constexpr int kBackSourceDetect = 249;
  static constexpr int kAutoSuperSubScript = 250;
  static constexpr int kFormatDefault = 208;
  static constexpr int kFormatInFugouSetsumei = 209;
  static constexpr int kAutoAdd = 253;
  static constexpr int kAutoAddStr = 210;
  static constexpr int kAutoAddStrNot = 211;
  static constexpr int kTwoTimeInput = 257;
  static constexpr int kElementOnlyMode = 335;
  static constexpr int kChoicesClose = 212;
  static constexpr int kChoicesCloseUpDown = 319;
  static constexpr int kChoices = 213;
  static constexpr int kChoicesUpDown = 320;
  static constexpr int kAutoAddStrLabel = 270;
  static constexpr int kAutoAddStrNotLabel = 271;
  static constexpr int kHelpButton = 9;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// Empty texts, ElementOnlyMode 0, counts 1 and 5, topic 0, Result 0.
  CNormalDriveOptEdit() = default;

  /// Stores the fourteen values before the dialog is shown.
  void SetValues(const NormalDriveOptions& options);
  /// The fourteen values as they are now (after OK: as accepted).
  [[nodiscard]] NormalDriveOptions Values() const;
  void SetHelp(std::u16string_view helpFile, std::int64_t topicId) {
    HelpFile = helpFile;
    HelpContextId = topicId;
  }

  bool SourceSplitShoruimei = false;
  bool SourceSplitShosaiSetsumei = false;
  bool SourceSplitJissiKeitai = false;
  bool BackSourceDetect = false;
  bool AutoSuperSubScript = false;
  std::u16string InputFormatDefault;
  std::u16string InputFormatInFugouSetsumei;
  bool ShijigoAutoAdd = false;
  std::u16string ShijigoAutoAddStr;
  std::u16string ShijigoAutoAddStr_Not;
  bool TwoTimeInput = false;
  std::int64_t ElementOnlyMode = 0;
  std::int64_t ShijigoDriveChoicesClose = 1;
  std::int64_t ShijigoDriveChoices = 5;
  std::u16string HelpFile;
  std::int64_t HelpContextId = 0;
  std::int64_t Result = 0;  ///< 1 after an accepted OK, else 0

  /// OK: takes, checks and, when all is well, accepts (see above).
  void CheckAndAccept();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override { CheckAndAccept(); }
  void OnCancel() override;
  void OnHelp() override;

 private:
  /// Enables 210, 211, 270, 271 and 257 as the automatic demonstrative is on.
  void EnableAutoAddControls(bool enable);
  /// False (after the message) when `format` lacks a placeholder.
  bool CheckFormat(const std::u16string& format, std::u16string_view label);
  /// False (after the message) unless `text` is 1..15 in half-width digits.
  bool CheckChoiceCount(const std::u16string& text, std::u16string_view label);
  void Warn(std::u16string_view text, std::u16string_view caption);
  void FocusAndSelect(int id);
};
