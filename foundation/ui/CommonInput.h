// foundation/ui/CommonInput.h - the one-line input box (dialog 63000).
//
//   CCommonInput in;
//   in.SetTexts(u"HTMLファイル名を入力して下さい ;", u"ファイル名の入力", u"a.html",
//               /*selectAll=*/true, /*imeAllowed=*/true);
//   in.SetHelp(helpFile, 10373);
//   in.DoModal();
//   if (in.GetResult() == 1) use(in.GetText());
//
// The prompt may span lines (CR, LF or CR LF); the box grows to show them.
// The input field takes at most 100 characters. The optional third button
// writes a preset text into the field and leaves the box open. OK (or Enter)
// takes the field's text; Cancel, Escape and closing keep the default text
// and give result 0, as does a box whose window cannot be created.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ui/DialogHelp.h"

class CCommonInput : public CHelpDialogImpl<CCommonInput> {
 public:
  enum { IDD = 63000 };
  static const platform::DialogTemplate& GetDialogTemplate();
  /// The most characters the input field takes.
  static constexpr std::size_t kMaxLength = 100;

  CCommonInput() = default;

  void SetTexts(std::u16string_view prompt, std::u16string_view caption,
                std::u16string_view defaultText, bool selectAll, bool imeAllowed);
  /// Shows button 63003 with `caption`; a click writes `presetText` into the field.
  void SetOptionButton(std::u16string_view caption, std::u16string_view presetText);
  void SetHelp(std::u16string_view helpFile, std::int64_t topicId);
  /// Runs the box modally over the active window.
  void DoModal();
  /// 1 after OK, 0 after Cancel, closing, or when the box could not be shown.
  [[nodiscard]] std::int64_t GetResult() const { return result_; }
  /// The default text, or the typed text after OK.
  [[nodiscard]] const std::u16string& GetText() const { return text_; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;
  bool OnKeyDown(int ctrlId, unsigned vk, platform::KeyMods mods) override;

 private:
  std::u16string text_;
  std::u16string prompt_;
  std::u16string caption_;
  bool imeAllowed_ = true;
  bool selectAll_ = false;
  int textSize_ = 17;
  bool optionShown_ = false;
  std::u16string optionCaption_;
  std::u16string optionPreset_;
  std::u16string helpFile_;
  std::int64_t topic_ = 0;
  std::int64_t result_ = 0;
};
