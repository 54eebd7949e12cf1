// numeraltable/commands/FTOptEdit.h - dialog 217, the numeral-table options.
//
//   CFTOptEdit dlg;
//   dlg.SetOptions(ReadNumeralTableOptions(path));
//   dlg.SetHelp(helpFile, 10401);
//   dlg.DoModal();
//   if (dlg.Result == 1 || dlg.Result == 3) SetNumeralTableOptions(ini, dlg.Options());  // then save
//
// 更新して閉じる (Enter) and 符号表をすぐに作成 take the controls into the
// object, checking first that the user's headings compile while both 238
// and 241 are checked; a text that does not is shown with the library's
// message (warning icon, the dialog's help), the focus goes to edit 208 and
// the dialog stays open. Result: 1 after 更新して閉じる, 3 after
// 符号表をすぐに作成, 0 after キャンセル, Escape or closing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ui/DialogHelp.h"
#include "numeraltable/NumeralTableOptions.h"

/// Caption of the message on user headings that do not compile.
inline constexpr char16_t kKugiriOtherTextErrorCaption[] = u"正規表現の正当性チェック";
/// The message on user headings that do not compile, with the library's `error`.
[[nodiscard]] std::u16string KugiriOtherTextErrorMessage(std::u16string_view error);

class CFTOptEdit : public CHelpDialogImpl<CFTOptEdit> {
 public:
  enum { IDD = 217 };
  static constexpr int kKugiri = 238;
  static constexpr int kKugiriShoruimei = 239;
  static constexpr int kKugiriJissikeitai = 240;
  static constexpr int kKugiriOther = 241;
  static constexpr int kKugiriOtherText = 208;
  static constexpr int kKakkoDel = 259;
  static constexpr int kDetectWordFugou = 260;
  static constexpr int kGrayOut = 257;
  static constexpr int kRightAlign = 258;
  static constexpr int kBlankFugouOut = 261;
  static constexpr int kDisUniteCheck = 245;
  static constexpr int kShijigoCheck = 244;
  static constexpr int kDisUniteCheckFugou = 249;
  static constexpr int kMakeTableButton = 3;
  /// Longest text of edit 208.
  static constexpr int kOtherTextLimit = 200;

  static const platform::DialogTemplate& GetDialogTemplate();

  CFTOptEdit() = default;

  /// Stores the thirteen values before the dialog runs.
  void SetOptions(const NumeralTableOptions& options) { options_ = options; }
  /// The thirteen values as they are now (after 1 or 3: as accepted).
  [[nodiscard]] const NumeralTableOptions& Options() const { return options_; }
  void SetHelp(std::u16string_view helpFile, std::int64_t topicId) {
    helpFile_.assign(helpFile);
    topic_ = topicId;
  }

  /// 0 cancelled or closed, 1 stored, 3 stored and make the table now.
  std::int64_t Result = 0;

  /// Takes the controls into the options after the check above; false
  /// (after the message) when the user's headings do not compile.
  bool TakeControls();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  /// 239, 240, 241 as 238 is checked; 208 as both 238 and 241 are.
  void EnableSplitControls();

  NumeralTableOptions options_;
  std::u16string helpFile_;
  std::int64_t topic_ = 0;
};
