// output/print/PageRanges.cpp - a list of page numbers written as print ranges.
#include "output/print/PageRanges.h"

#include <cstdint>
#include <limits>

#include "foundation/strings/Numbers.h"

std::u16string PageListToRanges(std::u16string_view pageText) {
  std::u16string out;
  if (pageText.empty()) return out;
  // `previous` is read but not yet written, so the output lags one item behind the input;
  // `runStart` has a meaning only while `runOpen` is true.
  std::int64_t previous = 0;
  std::int64_t runStart = 0;
  bool havePrevious = false;
  bool runOpen = false;
  // Writes what ends at `previous`: the open run or the number alone.
  auto close = [&] {
    if (!runOpen) {
      out += IntToStr(previous);
    } else if (previous == runStart + 1) {
      out += IntToStr(runStart) + u"," + IntToStr(previous);
    } else {
      out += IntToStr(runStart) + u"-" + IntToStr(previous);
    }
    runOpen = false;
  };
  std::size_t from = 0;
  // The last item sets `from` to size + 1, which ends the loop.
  while (from <= pageText.size()) {
    std::size_t comma = pageText.find(u',', from);
    if (comma == std::u16string_view::npos) comma = pageText.size();
    const std::int64_t n = StrToInt(pageText.substr(from, comma - from));
    from = comma + 1;
    if (!havePrevious) {
      previous = n;
      havePrevious = true;
      continue;
    }
    // The limit test comes first because previous + 1 would overflow at the largest value.
    if (previous != std::numeric_limits<std::int64_t>::max() && n == previous + 1) {
      if (!runOpen) {
        runOpen = true;
        runStart = previous;
      }
    } else {
      close();
      out += u",";
    }
    previous = n;
  }
  // The last number or run has no successor to close it. For "3,5,6,7" the loop has written "3,",
  // and this call adds "5-7".
  close();
  return out;
}
