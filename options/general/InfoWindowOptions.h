// options/general/InfoWindowOptions.h - the settings of the Word side's information window and their checks.
//
// Section InfoWindow holds the window's geometry and font size as decimal
// texts that may carry a fraction ("239.25"); the Word side reads and records
// them, the kernel only edits, resets, saves and loads them. The dialog and
// the option-file loader accept the same values:
//
//   InfoWindowField f = InfoWindowWidthField();
//   InfoWindowCheck c = CheckInfoWindowValue(f, u"0300");   // Ok: stored as "0300"
#pragma once

#include <string>
#include <string_view>

inline constexpr char16_t kInfoWindowSection[] = u"InfoWindow";
inline constexpr char16_t kInfoWindowLeftKey[] = u"Left";
inline constexpr char16_t kInfoWindowTopKey[] = u"Top";

/// One of the three edited values: its key, default, inclusive range and
/// the two messages of the dialog (not positive; out of range).
struct InfoWindowField {
  const char16_t* Key;
  const char16_t* Default;
  double Min;
  double Max;
  const char16_t* NotPositiveMessage;
  const char16_t* RangeMessage;
};

[[nodiscard]] const InfoWindowField& InfoWindowWidthField();     ///< Width, "239.25", 150 to 600
[[nodiscard]] const InfoWindowField& InfoWindowHeightField();    ///< Height, "238.5", 150 to 800
[[nodiscard]] const InfoWindowField& InfoWindowFontSizeField();  ///< FontSize, "9", 9 to 26

enum class InfoWindowCheck { Ok, NotPositive, OutOfRange };

/// True for a complete decimal number in half-width characters: an optional
/// "-", then digits with at most one "." and at least one digit ("239.25",
/// "0300", ".5", "150."). "300abc", "1.2.3", "" and "１５０" are not.
[[nodiscard]] bool IsCompleteDecimalNumber(std::u16string_view text);

/// The dialog's check of one field: an empty text or a negative number is
/// NotPositive; a number outside the field's range is OutOfRange; any other
/// text that is not a complete decimal number counts as 0 and so is
/// OutOfRange ("abc", "300abc", full-width digits).
[[nodiscard]] InfoWindowCheck CheckInfoWindowValue(const InfoWindowField& field, std::u16string_view text);
