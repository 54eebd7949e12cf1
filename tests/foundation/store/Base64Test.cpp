// Tests of the Base64 codec and its lenient decoding.
#include "foundation/store/Base64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string Decoded(const char* text) {
  CBase64 b;
  b.DecodeString(text);
  return std::string(reinterpret_cast<const char*>(b.GetBinary()), b.GetBinaryLength());
}

TEST(CBase64, EncodesWithPadding) {
  const struct {
    std::string bytes;
    const char* text;
  } cases[] = {
      {"abc", "YWJj"},
      {"ab", "YWI="},
      {"a", "YQ=="},
      {"", ""},
      {std::string("\0\xFF\xFE", 3), "AP/+"},
      {"要素", "6KaB57Sg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CBase64 b;
    b.Encode(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
    ASSERT_NE(b.GetText(), nullptr);
    EXPECT_STREQ(b.GetText(), c.text);
    EXPECT_EQ(b.GetTextLength(), std::string(c.text).size());
    EXPECT_EQ(Decoded(c.text), c.bytes);
  }
}

TEST(CBase64, DecodesLeniently) {
  const struct {
    const char* text;
    std::string bytes;
  } cases[] = {
      {"YWJj", "abc"},
      {"YWI=", "ab"},
      {"YQ==", "a"},
      {"YWI", "ab"},                       // no padding
      {"YQ", "a"},
      {"Y", ""},                           // one character gives no byte
      {"YW Jj", "abc"},                    // blanks and line breaks are skipped
      {"YW\r\nJj\t\v\f\a", "abc"},
      {"", ""},
      {"\xD9\xD7\xCA\xEA", "abc"},         // high bit dropped: the same as YWJj
      {"*A==", "\xF8"},                    // outside the alphabet: the bits of "+"
      {"+A==", "\xF8"},
      {"=A==", "\xFC"},                    // "=" first: the bits of "/"
      {"/A==", "\xFC"},
      {"YWJjYQ==", "abca"},
      {"YQ==YWJj", "aabc"},               // padding mid-text ends its group only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Decoded(c.text), c.bytes);
  }
}

TEST(CBase64, LongInputIsOneLineAndSecondUseReplaces) {
  std::vector<std::uint8_t> bytes(100000);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  CBase64 b;
  b.EncodeVector(std::move(bytes));
  const std::string text = b.GetText();
  EXPECT_EQ(text.size(), 133336u);
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);

  b.EncodeString("a");
  EXPECT_STREQ(b.GetText(), "YQ==");
  b.EncodeString(nullptr);  // nothing happens
  EXPECT_STREQ(b.GetText(), "YQ==");
}

// The text of the bytes group by group, as the groups are defined one at a time.
std::string EncodedByGroups(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    CBase64::Group group{};
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    for (std::size_t k = 0; k < n; ++k) group[k] = bytes[i + k];
    group[4] = static_cast<std::uint8_t>(n);
    char out[4];
    CBase64::EncodeGroup(group, out);
    text.append(out, 4);
  }
  return text;
}

// Every length around the steps of the encoder (whole groups, pairs of them
// at a time, the one or two bytes left) and every byte value, on one codec
// whose buffers are reused larger and smaller: the same text as group by
// group, followed by zero bytes to the end of the buffer.
TEST(CBase64, EncodesEveryLengthAsGroupByGroup) {
  std::vector<std::uint8_t> all(70000);
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
  for (std::size_t i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  std::vector<std::size_t> lengths;
  for (std::size_t n = 0; n <= 40; ++n) lengths.push_back(n);
  for (std::size_t n : {4095u, 4096u, 4097u, 65536u, 70000u, 3000u, 1u, 69998u}) lengths.push_back(n);
  CBase64 b;
  for (std::size_t n : lengths) {
    SCOPED_TRACE(n);
    const std::vector<std::uint8_t> bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
    b.Encode(bytes.data(), bytes.size());
    ASSERT_EQ(std::string(b.GetText() != nullptr ? b.GetText() : ""), EncodedByGroups(bytes));
    EXPECT_EQ(b.GetTextLength(), (n + 2) / 3 * 4);
    const std::string tail(b.GetText() + b.GetTextLength(), b.GetTextCapacity() - b.GetTextLength());
    EXPECT_EQ(tail.find_first_not_of('\0'), std::string::npos);
    ASSERT_EQ(b.GetBinaryLength(), n);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), b.GetBinary()));
    EXPECT_TRUE(std::all_of(b.GetBinary() + n, b.GetBinary() + b.GetBinaryCapacity(),
                            [](std::uint8_t x) { return x == 0; }));
  }
}

TEST(CBase64, BuffersGrowInBlocks) {
  const struct {
    size_t request;
    size_t capacity;
  } cases[] = {{0, 0}, {1, 4096}, {4095, 4096}, {4096, 8192}, {8193, 12288}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    CBase64 b;
    b.ReserveText(c.request);
    EXPECT_EQ(b.GetTextCapacity(), c.capacity);
    b.ReserveBinary(c.request);
    EXPECT_EQ(b.GetBinaryCapacity(), c.capacity);
  }
  CBase64 b;
  EXPECT_EQ(b.GetText(), nullptr);
  b.ReserveText(9000);
  b.ReserveText(10);  // never shrinks
  EXPECT_EQ(b.GetTextCapacity(), 12288u);
}

}  // namespace
