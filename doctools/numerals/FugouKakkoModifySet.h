// doctools/numerals/FugouKakkoModifySet.h - dialog 233: add parentheses to reference numerals or remove them.
//
// Neither mode is chosen at first, and nothing can run until one is. The
// two check boxes say whether converted numerals are marked yellow and the
// numerals left alone grey. OK asks for confirmation (Yes runs, No returns
// to the dialog, Cancel ends it).
//
//   CFugouKakkoModifySet dlg;
//   dlg.SetSelectionOnly(selectionOnly);
//   dlg.SetHelp(k.GetHelpFilePath(), 10313);
//   RunFugouKakkoModifySet(dlg);
//   if (dlg.Confirmed()) run(dlg.AddMode(), dlg.MarkConverted(), dlg.MarkUnconverted());
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ui/DialogHelp.h"

class CFugouKakkoModifySet : public CHelpDialogImpl<CFugouKakkoModifySet> {
 public:
  enum { IDD = 233 };
  static constexpr int kAddRadio = 301;
  static constexpr int kRemoveRadio = 302;
  static constexpr int kMarkGroup = 300;
  static constexpr int kConvertedCheck = 257;
  static constexpr int kUnconvertedCheck = 258;

  static const platform::DialogTemplate& GetDialogTemplate();

  void SetSelectionOnly(bool selectionOnly) { selectionOnly_ = selectionOnly; }
  void SetHelp(std::u16string_view helpFile, std::int64_t topic) {
    helpFile_.assign(helpFile);
    helpTopic_ = topic;
  }

  /// True only when the confirmation was answered Yes.
  [[nodiscard]] bool Confirmed() const { return confirmed_ == 1; }
  /// True: add parentheses; false: remove them. Set on confirmation.
  [[nodiscard]] bool AddMode() const { return addMode_; }
  [[nodiscard]] bool MarkConverted() const { return markConverted_; }
  [[nodiscard]] bool MarkUnconverted() const { return markUnconverted_; }

  /// The confirmation asked on OK for the current choices.
  [[nodiscard]] std::u16string ConfirmationText() const;

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  void UpdateLabels();
  void Accept();

  bool addMode_ = true;
  bool markConverted_ = true;
  bool markUnconverted_ = true;
  bool selectionOnly_ = false;
  std::int64_t confirmed_ = 0;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
};

/// Runs the dialog modally over the active window; a dialog that cannot be
/// shown is not confirmed.
void RunFugouKakkoModifySet(CFugouKakkoModifySet& dialog);
