// fuzz/NumberRangesFuzz.cpp - the number-range grammar on typed range texts.
//
// The input is a range text (field 0). A text that parses must come back the
// same from its normalised form; one that does not must leave the record as
// it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzInput.h"
#include "services/ranges/NumberRanges.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const std::u16string text = in.Text(0);

  NumberRangeList out;
  out.Text = u"untouched";
  if (!ParseNumberRanges(out, text)) {
    fuzzing::Check(out.Text == u"untouched" && out.Numbers.Count() == 0 && out.Min == -1 && out.Max == -1,
                   "a text that does not parse leaves the record as it was");
    return 0;
  }
  const std::int64_t count = out.Numbers.Count();
  fuzzing::Check(count > 0 && count <= kMaxRangeNumbers, "a parsed text names 1 to kMaxRangeNumbers numbers");
  std::int64_t least = out.Numbers.At(0);
  std::int64_t most = least;
  for (std::int64_t i = 0; i < count; ++i) {
    least = std::min(least, out.Numbers.At(i));
    most = std::max(most, out.Numbers.At(i));
  }
  fuzzing::Check(least >= 1 && out.Min == least && out.Max == most, "Min and Max are those of the numbers");

  NumberRangeList again;
  fuzzing::Check(ParseNumberRanges(again, out.Text), "the normalised text parses");
  fuzzing::Check(again.Text == out.Text && again.Numbers.Count() == count, "the normalised text is stable");
  for (std::int64_t i = 0; i < count; ++i) {
    fuzzing::Check(again.Numbers.At(i) == out.Numbers.At(i), "the normalised text names the same numbers");
  }
  return 0;
}
