// Tests of the code page 932 conversions and the UTF-8 validity check.
#include "platform/os/CodePage.h"

#include <gtest/gtest.h>

#include "platform/os/Utf8.h"

namespace {

std::string S(const std::u16string& s) { return platform::Utf16ToUtf8(s); }
std::u16string U(const std::string& s) { return platform::Utf8ToUtf16(s); }

TEST(CodePage, ConvertsBothWays) {
  const struct {
    const char* utf8;
    std::string ansi;
  } cases[] = {
      {"abc\r\n", "abc\r\n"},
      {"要素名", "\x97\x76\x91\x66\x96\xBC"},
      {"ｱ", "\xB1"},                   // half-width katakana is one byte
      {"①～", "\x87\x40\x81\x60"},     // Windows extensions of the code page
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(platform::Utf16ToAnsi(U(c.utf8)), c.ansi);
    EXPECT_EQ(S(platform::AnsiToUtf16(c.ansi)), c.utf8);
  }
}

TEST(CodePage, WritesDefaultCharacterForWhatItCannotMap) {
  const struct {
    std::u16string text;
    std::string ansi;
  } cases[] = {
      {u"a\u00E9b", "a?b"},           // é is not in the code page
      {u"a\U0001F600b", "a?b"},       // a surrogate pair is one character
      {std::u16string(u"a\xD800" u"b"), "a?b"},  // a lone surrogate
      {u"\u00E9\u00E9", "??"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(S(c.text));
    EXPECT_EQ(platform::Utf16ToAnsi(c.text), c.ansi);
  }
}

TEST(CodePage, SubstitutesWhatItCannotMapAsTheCallerSays) {
  const auto reference = [](char32_t code) { return "[" + std::to_string(code) + "]"; };
  EXPECT_EQ(platform::Utf16ToAnsi(u"a\u00E9\U0001F600\u3042", reference), "a[233][128512]\x82\xA0");
  EXPECT_EQ(platform::Utf16ToAnsi(std::u16string(u"\xDC00x", 2), reference), "[56320]x");
}

TEST(CodePage, ReadsDefaultCharacterForInvalidBytes) {
  EXPECT_EQ(S(platform::AnsiToUtf16("a\xA0" "b")), "a・b");
  EXPECT_EQ(S(platform::AnsiToUtf16("a\x97")), "a・");  // lead byte cut at the end
  EXPECT_TRUE(platform::AnsiToUtf16(std::string("a\0b", 3)) == std::u16string(u"a\0b", 3));
}

TEST(CodePage, AnExactReadStopsAtTheFirstByteOfNoCharacter) {
  const struct {
    std::string bytes;
    std::size_t bad;  // npos: read whole
  } cases[] = {
      {"a\x97\x76\x91\x66", std::string::npos},  // a要素
      {std::string("a\0b", 3), std::string::npos},
      {"ab\xA0", 2},
      {"\x97\x76\x85\x40", 2},  // a row the code page leaves empty
      {"\x97\x76\x97", 2},      // lead byte cut at the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    std::size_t bad = 99;
    const auto text = platform::AnsiToUtf16Exact(c.bytes, bad);
    EXPECT_EQ(text.has_value(), c.bad == std::string::npos);
    if (text) {
      EXPECT_EQ(*text, platform::AnsiToUtf16(c.bytes));
    } else {
      EXPECT_EQ(bad, c.bad);
    }
  }
}

TEST(Utf8, RecognisesWellFormedText) {
  const struct {
    std::string bytes;
    std::size_t bad;  // the first byte of no sequence; npos: well-formed
  } cases[] = {
      {"", std::string::npos},
      {"plain", std::string::npos},
      {"\xE8\xA6\x81\xE7\xB4\xA0", std::string::npos},  // 要素
      {"\xF0\x9F\x98\x80", std::string::npos},
      {"\x97\x76\x91\x66", 0},          // code page 932
      {"ab\xC0\xAF", 2},                  // overlong
      {"\xED\xA0\x80", 0},              // surrogate
      {"\xE8\xA6\x81\xE8\xA6", 3},      // cut sequence
      {"\xF4\x90\x80\x80", 0},          // above U+10FFFF
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    EXPECT_EQ(platform::IsValidUtf8(c.bytes), c.bad == std::string::npos);
    EXPECT_EQ(platform::FirstInvalidUtf8Byte(c.bytes), c.bad);
  }
}

}  // namespace
