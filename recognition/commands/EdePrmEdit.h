// recognition/commands/EdePrmEdit.h - dialog 208, the editor of one EDE parameter.
//
//   CEdePrmEdit edit;
//   edit.SetTexts(u"Guard", explanation, value, defaultValue, helpFile, 10101);
//   edit.SetPlacementOffset(offset);
//   edit.DoModal();
//   if (edit.GetResultValue() == 1) value = edit.GetValue();
//
// 更新して閉じる (and Enter) cleans the value: line breaks pasted into the
// field are removed (a value holds one line of the settings file), runs of
// "|" become one, leading and trailing "|" go. A value that does not compile
// as a regular expression is refused with the engine's message and the
// dialog stays open with the cleaned text. An unchanged value ends with
// result 0. A value with more full-width "｜" than before asks first
// (キャンセル returns to the field). 初期値に戻す puts the default into the
// field after a question; only 更新して閉じる takes it. Cancel, Escape and
// closing end with result 0. Messages carry the help file.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/ui/DialogHelp.h"

class CEdePrmEdit : public CHelpDialogImpl<CEdePrmEdit> {
 public:
  enum { IDD = 208 };
  static constexpr int kExplanation = 215;
  static constexpr int kValue = 214;
  static constexpr int kRestoreDefault = 10;
  static constexpr int kHelpButton = 9;
  static constexpr int kValueLimit = 1000;

  static const platform::DialogTemplate& GetDialogTemplate();

  CEdePrmEdit() = default;

  /// The parameter's name (in the title), its explanation, the current value,
  /// the default, and the help file and topic.
  void SetTexts(std::u16string_view name, std::u16string_view explanation, std::u16string_view value,
                std::u16string_view defaultValue, std::u16string_view helpFile, std::int64_t topicId);
  /// The dialog opens that many pixels below its centred place.
  void SetPlacementOffset(std::int64_t pixels);

  /// 1 after an accepted change, else 0.
  [[nodiscard]] std::int64_t GetResultValue() const { return result_; }
  /// The working value: the edited value after an accepted change.
  [[nodiscard]] const std::u16string& GetValue() const { return value_; }

  /// Button 10: the default back into the field after a question.
  void RestoreDefault();
  /// Button 1: cleans, checks and accepts the value (see above).
  void CheckAndAccept();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override { CheckAndAccept(); }
  void OnCancel() override;
  void OnHelp() override;

 private:
  int Ask(std::u16string_view text, std::u16string_view caption, unsigned style);
  void BackToField(const std::u16string& text);

  std::u16string start_;
  std::u16string value_;
  std::u16string explanation_;
  std::u16string name_;
  std::u16string default_;
  std::u16string helpFile_;
  std::int64_t topic_ = 0;
  std::int64_t offset_ = 0;
  bool offsetGiven_ = false;
  std::int64_t result_ = 0;
};

/// `value` as the editor stores it: without CR and LF, runs of "|" as one
/// "|", no "|" at either end.
[[nodiscard]] std::u16string CleanEdeParameterValue(const std::u16string& value);
