/*
 * Builds the first 24 bytes of a PNG in memory and checks that a size is read only from a
 * complete, valid header.
 */
#include "platform/ui/PngInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Width and height are written high byte first, so 178 becomes 0, 0, 0, 0xB2.
std::vector<unsigned char> Header(unsigned w, unsigned h) {
  std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A,
                                  0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (unsigned v : {w, h})
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>(v >> s));
  return b;
}
}  // namespace

TEST(PngSize, ReadsTheHeaderAndRejectsOtherBytes) {
  EXPECT_EQ(platform::PngSize(Header(96, 178)), (SIZE{96, 178}));
  auto bad = Header(96, 96);
  bad[1] = 'X';
  EXPECT_FALSE(platform::PngSize(bad));
  EXPECT_FALSE(platform::PngSize(Header(0, 5)));
  auto truncated = Header(96, 96);
  // Twenty bytes hold the width but nothing of the height.
  truncated.resize(20);
  EXPECT_FALSE(platform::PngSize(truncated));
  EXPECT_FALSE(platform::PngSize({}));
}
