// doctools/numerals/NumReplaceStrSet.h - dialog 221: the number string of a numbered-item slide or marking.
//
// The user types (or picks from the presets) a number string such as
// 請求項○; 次へ checks it and, when it is valid, ends the dialog so that the
// range dialog can follow. An invalid string is refused with a warning and
// the dialog stays open.
//
//   CNumReplaceStrSet dlg;
//   dlg.SetParams(u"請求項○", /*mode=*/0, /*selectionOnly=*/false);
//   dlg.SetHelp(k.GetHelpFilePath(), 10311);
//   RunNumReplaceStrSet(dlg);
//   if (dlg.GetResult() == 1) use(dlg.GetNumberString());
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ui/DialogHelp.h"

class CNumReplaceStrSet : public CHelpDialogImpl<CNumReplaceStrSet> {
 public:
  enum { IDD = 221 };
  static constexpr int kNumberString = 266;
  static constexpr int kGroup = 276;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// mode 0 replacement, 1 marking; selectionOnly adds "〈選択範囲のみ〉" to the caption.
  void SetParams(std::u16string_view numberString, int mode, bool selectionOnly) {
    numberString_.assign(numberString);
    mode_ = mode;
    selectionOnly_ = selectionOnly;
  }
  void SetHelp(std::u16string_view helpFile, std::int64_t topic) {
    helpFile_.assign(helpFile);
    helpTopic_ = topic;
  }

  /// The string entered (the proposed one until 次へ accepted one).
  [[nodiscard]] const std::u16string& GetNumberString() const { return numberString_; }
  /// 1 after a valid 次へ, 0 after Cancel or closing.
  [[nodiscard]] std::int64_t GetResult() const { return result_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  void Next();

  std::u16string numberString_;
  int mode_ = 0;
  bool selectionOnly_ = true;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
  std::int64_t result_ = 0;
};

/// Runs the dialog modally over the active window; a dialog that cannot be
/// shown leaves the result 0 (cancelled).
void RunNumReplaceStrSet(CNumReplaceStrSet& dialog);
