// doctools/numerals/RangeDialogTexts.h - what the replacement range dialog says: labels, examples, preview, confirmation.
//
// The texts depend on three choices of the caller: numeral wording (符号) or
// numbered-item wording (番号), marking or replacement, and the number
// string ("target"), in which ○ stands for the number and \○ for a literal
// ○. They are pure functions so that the dialog can rebuild its preview on
// every keystroke and tests can read every rule without a window.
//
//   RangeDialogWording w{u"請求項○", false, false, false};
//   RangePreview p = BuildRangePreview(w, {false, u"3", u"5", u"2"});
//   // p.ok, p.text == 以下のように、「請求項○」の番号を置き換えます。 ...
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct RangeDialogWording {
  std::u16string Target = u"○";  ///< the number string
  bool NumeralMode = false;       ///< 符号 rather than 番号
  bool MarkMode = false;          ///< a marking run rather than a replacement
  bool SelectionOnly = false;     ///< the run covers the selection only
};

/// "@1" -> 符号 / 番号, "@2" -> マークする / 置き換える, "@3" -> マーク / 置換え.
[[nodiscard]] std::u16string FormatRangeLabel(std::u16string_view text, const RangeDialogWording& w);

/// The target as messages show it: every \○ as ○.
[[nodiscard]] std::u16string TargetDisplay(std::u16string_view target);

/// Examples of the target with a number in its place, made from one split of
/// the target: every ○ (not \○) becomes the decimal text of n ("-" in front
/// of a negative n) in full-width characters, every \○ a literal ○.
class NumberExample {
 public:
  explicit NumberExample(std::u16string_view target);
  [[nodiscard]] std::u16string Of(std::int64_t n) const;
  /// Appends Of(n) to `out` without a temporary.
  void AppendTo(std::u16string& out, std::int64_t n) const;

 private:
  std::vector<std::u16string> pieces_;  // the target's text between number places
};

/// The three edit texts the preview reads, and the radio choice.
struct RangeTexts {
  bool AllNumbers = true;
  std::u16string From = u"1";
  std::u16string To = u"1000";
  std::u16string Increment = u"1";
};

struct RangePreview {
  std::u16string Text;
  bool Ok = false;  ///< OK may be pressed
};

/// The preview: the message of the first rule the texts break (OK disabled),
/// else the example lines. Increment: an integer (ASCII digits after at most
/// one "-"), not 0, from -1000 to 1000. All numbers: a heading and 6 lines
/// (10 when marking) "　　" + example(n) [+ "　⇒　" + example(n + increment)],
/// then "　　・・・". A range: from and to ASCII digits, neither 0; a heading
/// and one line per number from..to with "　→　" (no line when from > to).
/// Cost: linear in the number of lines (the dialog's edits hold at most four
/// digits, so at most 9999 lines).
[[nodiscard]] RangePreview BuildRangePreview(const RangeDialogWording& w, const RangeTexts& t);

/// The values the dialog passes on after OK.
struct RangeChoice {
  bool AllNumbers = true;
  std::int64_t From = 0;
  std::int64_t To = 0;
  std::int64_t Increment = 0;
};

/// The question asked before a replacement. Warns about results of zero or
/// less when the increment is negative and the smallest number covered (1
/// for all numbers, else from) plus the increment is below 1.
[[nodiscard]] std::u16string BuildReplaceConfirmation(const RangeDialogWording& w, const RangeChoice& c);

/// An up-down control's 16-bit position as a signed value: above 32767 it
/// stands for value - 65536.
[[nodiscard]] std::int64_t SignedUpDownPosition(int position);
