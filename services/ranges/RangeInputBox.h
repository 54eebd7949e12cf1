// services/ranges/RangeInputBox.h - asks for a number-range text until it parses.
//
//   RangeInputBox box;
//   box.SetHelp(dotFolder + u"\\vnktHelp.chm", 10321);
//   if (box.Ask(u"符号だけの行の出力範囲を指定します", u"符号表の作成", u"1-40", true)) {
//     const NumberRangeList range = box.GetRange();   // valid, at most 10,000 numbers
//   }
//   // With the third button of the input box (numeric expansion):
//   box.Ask(prompt, caption, u"1-5", true, u"独立請求項のみ(&I)", u"1,3");
//
// Ask shows the one-line input box (dialog 63000) with the input method off
// (range texts are half-width). OK with a text that ParseNumberRanges
// refuses shows "範囲指定の書式に誤りがあります。" (the box's caption, the
// warning icon, OK, the help topic) and shows the box again with the bad text
// selected, as often as needed. Cancel or closing ends the question.
//
// Used on the caller's stack for one question or a few; it shows modal
// windows over the active window, so it runs on the dialog thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/ranges/NumberRanges.h"

class RangeInputBox {
 public:
  /// Empty range, no help file, topic 0.
  RangeInputBox() = default;

  /// The help file and topic of the Help button and of the error message.
  void SetHelp(std::u16string_view helpFile, std::int64_t topic);

  /// Asks for a range text: `prompt` over the field, `caption` as the title,
  /// `defaultText` in the field (selected when `selectAll`). A non-empty
  /// `optionCaption` shows the third button, which writes `optionPreset`
  /// into the field. Returns true once the user confirmed a valid range text
  /// (GetRange then gives its parse); false when the user cancelled or closed
  /// the box, or when the box could not be shown, and the range is then the
  /// one of the last successful Ask (empty before any).
  bool Ask(std::u16string_view prompt, std::u16string_view caption,
           std::u16string_view defaultText, bool selectAll,
           std::u16string_view optionCaption = {}, std::u16string_view optionPreset = {});

  /// A copy of the last range confirmed.
  [[nodiscard]] NumberRangeList GetRange() const { return range_; }

 private:
  NumberRangeList range_;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
};
