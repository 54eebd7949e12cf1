// output/print/PageRanges.h - a list of page numbers written as print ranges.
#pragma once

#include <string>
#include <string_view>

/// The page text "3,5,6,7,10" (numbers separated by single commas, none at
/// either end) as the ranges text "3,5-7,10": a run of three or more
/// consecutive numbers becomes "first-last", a run of two stays "a,b", and
/// the numbers keep the order of the input (nothing sorted or merged across
/// gaps: "5,6,7,2,3" gives "5-7,2,3"). Each item is read as StrToInt reads it
/// and written back in half-width decimal; "" gives "". Linear in the text.
[[nodiscard]] std::u16string PageListToRanges(std::u16string_view pageText);
