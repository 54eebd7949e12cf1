// doctools/numerals/NumReplaceEdit.h - dialog 220: which numbers a slide replacement or marking covers, and by how much they move.
//
// Used by the numeral slide (符号, numeral mode, no Back button) and by the
// numbered-item slide (番号, with Back to its number-string dialog). The
// dialog changes no document and no setting; it shows a live preview of the
// run and, before a replacement, asks for confirmation.
//
//   CNumReplaceEdit dlg;
//   dlg.SetParams(u"○", highlight, outRangeMode, /*markMode=*/false, selectionOnly);
//   dlg.SetNumeralMode();
//   dlg.SetHelp(k.GetHelpFilePath(), 10315);
//   RunNumReplaceEdit(dlg);
//   if (dlg.GetResult() == 1) run(dlg.GetAllNumbers(), dlg.GetFrom(), dlg.GetTo(), ...);
//
// The edits and their up-down controls are kept in step as the user types:
// a valid number typed into an edit moves its up-down control, and a
// position set on an up-down control is written into its edit. OK reads the
// up-down positions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "doctools/numerals/RangeDialogTexts.h"
#include "foundation/ui/DialogHelp.h"

class CNumReplaceEdit : public CHelpDialogImpl<CNumReplaceEdit> {
 public:
  enum { IDD = 220 };
  static constexpr int kPreview = 209;
  static constexpr int kGroup = 253;
  static constexpr int kAllRadio = 254;
  static constexpr int kRangeRadio = 255;
  static constexpr int kIncrementEdit = 256;
  static constexpr int kHighlightCheck = 257;
  static constexpr int kIncrementSpin = 258;
  static constexpr int kFromEdit = 259;
  static constexpr int kToEdit = 260;
  static constexpr int kFromSpin = 261;
  static constexpr int kToSpin = 262;
  static constexpr int kAllLabel = 263;
  static constexpr int kFromLabel = 264;
  static constexpr int kRangeLabel = 265;
  static constexpr int kBackButton = 272;
  static constexpr int kIncrementLabel = 275;
  static constexpr int kOutRangeList = 379;
  static constexpr int kOutRangeLabel = 380;

  static const platform::DialogTemplate& GetDialogTemplate();

  void SetParams(std::u16string_view target, bool highlight, std::int64_t outRangeMode, bool markMode,
                 bool selectionOnly);
  /// Numeral wording (符号) and no Back button.
  void SetNumeralMode() { wording_.NumeralMode = true; }
  void SetHelp(std::u16string_view helpFile, std::int64_t topic) {
    helpFile_.assign(helpFile);
    helpTopic_ = topic;
  }

  /// 0 cancelled or closed, 1 run, 2 back.
  [[nodiscard]] std::int64_t GetResult() const { return result_; }
  // Written by OK only.
  [[nodiscard]] bool GetAllNumbers() const { return allNumbers_; }
  [[nodiscard]] std::int64_t GetFrom() const { return from_; }
  [[nodiscard]] std::int64_t GetTo() const { return to_; }
  /// -1000..1000, not 0, after a replacement; 0 after a marking.
  [[nodiscard]] std::int64_t GetIncrement() const { return increment_; }
  /// True after a marking.
  [[nodiscard]] bool GetHighlight() const { return highlight_; }
  /// 0..3 after a replacement (0 without a selection); 0 after a marking.
  [[nodiscard]] std::int64_t GetOutRangeMode() const { return outRangeMode_; }

  /// The caption FormatRangeLabel gives, with the target and the selection note.
  [[nodiscard]] std::u16string Caption() const;

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  void ChooseAllNumbers(bool all);
  /// An edit's text changed: the stored text follows, the up-down control
  /// takes a valid value, the preview is rebuilt.
  void EditChanged(int editId);
  void EditLeft(int editId);
  /// Sets an up-down position and writes it into its edit, as the control
  /// does for its buddy (the edit's change then runs as typed).
  void SetSpinWithBuddy(int spinId, int editId, int position);
  void UpdatePreview(bool fromStoredTexts);
  void Accept();
  void End(std::int64_t result, int code);

  RangeDialogWording wording_;
  RangeTexts texts_;

  bool allNumbers_ = true;
  std::int64_t from_ = 0;
  std::int64_t to_ = 0;
  std::int64_t increment_ = 0;
  bool highlight_ = true;
  std::int64_t outRangeMode_ = 0;
  std::int64_t result_ = 0;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
};

/// Runs the dialog modally over the active window. A dialog that cannot be
/// shown leaves the result 0 (cancelled).
void RunNumReplaceEdit(CNumReplaceEdit& dialog);
