// doctools/numerals/NumberString.h - the number string of the numbered-item slide: its check, its display form and its search pattern.
//
// A number string describes numbered items in running text: "○" stands for
// the number ("請求項○", "図○", "第○実施形態"); "\○" is a literal circle.
//
//   NumberStringProblem(u"請求項", false) == u"置換え文字列には、「○」が１文字含まれている必要があります。"
//   NumberStringDisplay(u"\\○印○") == u"○印○"
//   BuildClaimRangePattern(u"請求項○", group, number)   // finds 請求項１〜３のいずれか一項
//
// Everything here is pure and works on UTF-16 code units.
#pragma once

#include <string>
#include <string_view>

/// The longest number string the dialog takes.
inline constexpr int kNumberStringLimit = 60;

/// The message that refuses a number string, "" when it is valid: exactly
/// one "○" that is not written "\○", and at least one other character. In
/// marking mode the messages say マーク文字列 for 置換え文字列.
[[nodiscard]] std::u16string NumberStringProblem(std::u16string_view numberString, bool marking);

/// The number string as messages show it: every "\○" reads "○".
[[nodiscard]] std::u16string NumberStringDisplay(std::u16string_view numberString);

/// The number string naming one item: its number place (the "○" not written
/// "\○") holds `number`, and every "\○" reads "○".
[[nodiscard]] std::u16string NumberStringWith(std::u16string_view numberString, std::u16string_view number);

/// The regular expression that finds the items a number string describes.
/// `numberGroup` finds a group of numbers (one number, or several joined by
/// conjunctions and range words, beginning with one number) and `number` one
/// number; both come from the pattern object. "請求項○" becomes a claim
/// group that may end with のうちいずれか一項 and the like, "第○の" and "第○"
/// an ordinal group in which 第 is required before the first number only,
/// and any other "○" the number group. Every other character of the number
/// string is matched as itself: characters that mean something in a regular
/// expression are escaped, so 図○(a) finds "図１(a)".
[[nodiscard]] std::u16string BuildClaimRangePattern(std::u16string_view numberString,
                                                    const std::u16string& numberGroup,
                                                    const std::u16string& number);

/// The pattern of one number inside a found item: the number with the words
/// うち, 内, いずれか, 何れか or どれか in front of it when they are there, so
/// that such a number can be recognised and left alone.
[[nodiscard]] std::u16string ItemNumberPattern(const std::u16string& number);
