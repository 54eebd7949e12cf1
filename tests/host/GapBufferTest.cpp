// tests/host/GapBufferTest.cpp - the gap buffer against a plain string.
#include "host/vnword/GapBuffer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Edits at positions on both sides of the gap, growing past its capacity, must
// give the same text as the same edits on a std::u16string.
TEST(GapBuffer, MatchesPlainStringUnderMixedEdits) {
  std::mt19937 rng(7);
  std::u16string expected = u"start\r";
  GapBuffer buffer(expected);
  for (int i = 0; i < 2000; ++i) {
    const std::size_t pos = rng() % (expected.size() + 1);
    if (rng() % 3 == 0) {
      const std::size_t count = rng() % 5;
      expected.erase(pos, std::min(count, expected.size() - pos));
      buffer.Erase(pos, count);
    } else {
      const std::u16string piece(rng() % 9, static_cast<char16_t>(u'a' + i % 26));
      expected.insert(pos, piece);
      buffer.Insert(pos, piece);
    }
    ASSERT_EQ(buffer.Length(), expected.size()) << "edit " << i;
  }
  EXPECT_EQ(buffer.Text(), expected);
  EXPECT_EQ(buffer.Text(3, 10), expected.substr(3, 10));
  EXPECT_EQ(buffer.Text(expected.size() - 2, 99), expected.substr(expected.size() - 2));
  EXPECT_EQ(buffer.At(4), expected[4]);
}

}  // namespace
