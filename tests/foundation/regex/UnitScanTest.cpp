// Tests of the word-wise unit scan against a plain search.
#include "foundation/regex/UnitScan.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Every position in texts of several lengths, around the 16-unit steps,
// with neighbours whose lanes are all ones, high bits or near the units.
TEST(UnitScan, FindsTheFirstOfEitherUnitWhereAPlainSearchDoes) {
  const char16_t fillers[] = {u'あ', 0xFFFF, 0x8000, 0x0001, 0x000B, u'\r'};
  for (const char16_t fill : fillers) {
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 33u, 64u}) {
      for (std::size_t at = 0; at <= size; ++at) {
        std::u16string text(size, fill);
        if (at < size) text[at] = u'\n';
        if (at + 3 < size) text[at + 3] = u'\0';
        SCOPED_TRACE("fill " + std::to_string(fill) + ", size " + std::to_string(size) + ", at " + std::to_string(at));
        const std::size_t plain = text.find_first_of(std::u16string_view(u"\n\0", 2));
        EXPECT_EQ(unit_scan::FindEither(text, u'\n', u'\0'), plain == std::u16string::npos ? size : plain);
        const std::size_t nul = text.find(u'\0');
        EXPECT_EQ(unit_scan::FindEither(text, u'\0', u'\0'), nul == std::u16string::npos ? size : nul);
      }
    }
  }
}

}  // namespace
