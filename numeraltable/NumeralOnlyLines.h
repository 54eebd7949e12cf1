// numeraltable/NumeralOnlyLines.h - the free numerals of a numbering scheme, as lines of their own.
//
// With the option BlankFugouOut the build asks for a range of numbers and
// adds one numeral-only line for every number of it that the text does not
// use as a numeral, so the table also shows which numerals are still free.
// A number counts as used when it leads a single numeral of an enabled
// entry: １０ａ uses 10 (no line １０ is added, although the table has none).
//
// These are the pieces of that step that need no question; the builder's
// AskNumeralOnlyRange asks and files the entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/strings/Int64List.h"
#include "numeraltable/FugouEntry.h"
#include "services/ranges/NumberRanges.h"

/// Prompt of the range question.
inline constexpr char16_t kNumeralOnlyPrompt[] = u"符号だけの行の出力範囲を指定します";
/// Caption of the range question when the builder has no title.
inline constexpr char16_t kNumeralTableCaption[] = u"符号表の作成";

/// The range the question proposes for the largest used value `high`: "1"
/// for 1 (or less), else "1-" + high, but never past what the range parser
/// accepts ("1-10000" for a larger value), so the proposal can always be
/// taken as it stands.
[[nodiscard]] std::u16string ProposedNumeralOnlyRange(std::int64_t high);

/// The numbers of `range` that `used` does not hold, ascending, each once.
/// Cost: the range's numbers (at most the parser's bound), hashed look-ups;
/// never the span from its smallest to its largest number.
[[nodiscard]] std::vector<std::int64_t> FreeNumerals(const Int64List& used,
                                                     const NumberRangeList& range);

/// The entry of the numeral-only line of `n` (n >= 1): no element, the
/// numeral n in full-width digits as Fugou and Rest, 30 - length(numeral)
/// U+3000 as EFLeft, 5 U+3000 as EFRight, a single numeral, enabled.
[[nodiscard]] FugouEntry NumeralOnlyEntry(std::int64_t n);
