// tests/numeraltable/NumeralTableTestSupport.h - small fixtures of the numeral-table tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "numeraltable/FugouEntry.h"
#include "numeraltable/FugouLineList.h"
#include "platform/os/TickCount.h"
#include "tests/support/TestText.h"

namespace numeral_testing {

/// Pauses cost nothing while a test runs; the tick count shows them.
struct NoPauses {
  NoPauses() { platform::SetTickCount(0); }
  ~NoPauses() { platform::SetTickCount(std::nullopt); }
};

/// An entry with the members the marks read (UTF-8 texts).
inline FugouEntry Entry(const char* element, const char* fugou, std::int64_t position = 0,
                        bool disabled = false) {
  FugouEntry e;
  e.Element = testing_text::U(element);
  e.Fugou = testing_text::U(fugou);
  e.Position = position;
  e.Disabled = disabled;
  return e;
}

/// One line per list of entry indexes, numerals "1", "2", ...
inline FugouLineList Lines(const std::vector<std::vector<std::int64_t>>& indexes) {
  FugouLineList lines;
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    FugouLine line;
    line.Fugou = testing_text::U(std::to_string(i + 1));
    line.EntryIndexes = indexes[i];
    lines.Add(line);
  }
  return lines;
}

}  // namespace numeral_testing
