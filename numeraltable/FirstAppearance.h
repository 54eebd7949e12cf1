// numeraltable/FirstAppearance.h - the paragraph in which a numeral-table line's numeral shows.
//
// The saved files give each line the ordinal of the paragraph (counted by
// the paragraph numbers 【０００１】 … of the text) that holds the line's
// position, as four digits. The line's position is the largest Position -
// 200 (the index in the text given to the build) over all its entries,
// switched off ones included: with several element names the line is placed
// by the one whose first occurrence comes last.
//
//   paragraph numbers at 10, 250, 900; entries at 530 and 1150 (330 and 950
//   in the text)  -> "0003";  an entry at 205 (5 in the text) -> unchanged.
#pragma once

#include <vector>

#include "foundation/strings/Int64List.h"
#include "numeraltable/FugouEntry.h"
#include "numeraltable/FugouLineList.h"

/// Sets the FirstAppearance of every line that has a paragraph number at or
/// before its position: K + 1 in IntToStr4 form ("0003"; five digits from
/// 10000 on), K the largest index with positions[K] <= the line's position.
/// `positions` are the indexes in the built text of the paragraph numbers,
/// ascending (a list out of order is still answered by that rule, more
/// slowly). Other lines are left unchanged.
/// Every index of a line must name an entry of `entries`
/// (std::out_of_range otherwise). Cost: a binary search per line.
void SetFirstAppearance(const std::vector<FugouEntry>& entries, FugouLineList& lines,
                        const Int64List& positions);
