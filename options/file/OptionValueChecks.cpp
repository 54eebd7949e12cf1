// options/file/OptionValueChecks.cpp - refusing the values that the option dialogs would refuse.
#include "options/file/OptionValueChecks.h"

#include "foundation/regex/Regex.h"
#include "foundation/strings/Numbers.h"
#include "options/file/OptionFileFormat.h"
#include "options/general/BaseOptions.h"
#include "options/general/InfoWindowOptions.h"

namespace {

// Taking string_views makes the test compare text even when the arguments are char16_t pointers,
// where == would compare addresses.
bool Is(std::u16string_view a, std::u16string_view b) { return a == b; }

// A whole number in half-width digits, with at most `maxDigits` digits after
// leading zeros, so that its value cannot overflow.
bool SmallWholeNumber(std::u16string_view text, std::size_t maxDigits, std::int64_t& value) {
  if (!IsIntegerText(text, false)) return false;
  // Leading zeros do not count towards the limit: with maxDigits 2, "0012" passes as 12 and "100"
  // is refused. All zeros give npos, skip the length test and yield 0. `value` is written only on
  // success.
  const auto first = text.find_first_not_of(u'0');
  if (first != std::u16string_view::npos && text.size() - first > maxDigits) return false;
  value = StrToInt(text);
  return true;
}

const InfoWindowField* InfoWindowFieldOf(std::u16string_view key) {
  // Only the key is compared, so the caller must have checked the section first.
  for (const InfoWindowField* f : {&InfoWindowWidthField(), &InfoWindowHeightField(), &InfoWindowFontSizeField()})
    if (key == f->Key) return f;
  return nullptr;
}

}  // namespace

std::u16string RefusalReason(const OptionKeyLine& line, std::u16string_view value) {
  const std::u16string_view section = line.Section;
  const std::u16string_view key = line.Key;
  if (Is(section, kOptionSection) && Is(key, kSBarOutKey)) {
    if (!IsIntegerText(value, true)) return u"整数ではありません";
    return {};
  }
  if (Is(section, kOptionSection) && Is(key, kCmdWindowFontSizeKey)) {
    std::int64_t n = 0;
    // Two digits are enough for the upper bound. 0 is let through apart from the range, so 0, 9
    // and 30 pass while 8 and 31 are refused.
    if (!SmallWholeNumber(value, 2, n) ||
        (n != 0 && (n < kCmdWindowFontSizeMin || n > kCmdWindowFontSizeMax)))
      return u"0、または9以上30以下の整数ではありません";
    return {};
  }
  if (Is(section, kInfoWindowSection)) {
    if (const InfoWindowField* f = InfoWindowFieldOf(key)) {
      // The form is checked before the range, so CheckInfoWindowValue only sees complete numbers.
      // The limits in the message come from the same field and follow it when they change.
      if (!IsCompleteDecimalNumber(value) || CheckInfoWindowValue(*f, value) != InfoWindowCheck::Ok)
        return IntToStr(static_cast<std::int64_t>(f->Min)) + u"以上" +
               IntToStr(static_cast<std::int64_t>(f->Max)) + u"以下の数値ではありません";
    }
    return {};
  }
  if (Is(section, u"EdePrm")) {
    // Each key of this section is compiled as a pattern. ImportLine passes long values as the
    // store will keep them, so a pattern that breaks only through being cut is refused too.
    const std::u16string error = CRegex::CheckRegexSyntax(std::u16string(value));
    if (!error.empty()) return u"正規表現のエラー: " + error;
  }
  return {};
}
