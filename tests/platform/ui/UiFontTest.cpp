/*
 * Checks text measuring and line wrapping, where a half-width character takes half the font size
 * and a full-width one all of it.
 */
#include "platform/ui/UiFont.h"

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

TEST(WrapLines, BreaksAsTheEditControlDoes) {
  // In the blank case "ab cd " is six half-width characters, exactly 60, so the blank stays on the
  // first line and "ef" moves down. In the surrogate case 10 + 20 fills the 30, and "b" wraps.
  struct Case {
    const char* name;
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  // Font of 20 pixels: half-width 10, full-width 20.
  const Case cases[] = {
      {"empty text is one line", "", 100, {""}},
      {"fits on one line", "あいう", 60, {"あいう"}},
      {"breaks before the character that does not fit", "あいうえ", 60, {"あいう", "え"}},
      {"CR, LF and CR LF all break", "a\rb\nc\r\nd", 100, {"a", "b", "c", "d"}},
      {"a trailing break leaves an empty last line", "a\r\n", 100, {"a", ""}},
      {"breaks after the last blank that fits", "ab cd ef", 60, {"ab cd ", "ef"}},
      {"a character wider than the line still takes a line", "あい", 5, {"あ", "い"}},
      {"a surrogate pair is not split", "a\xF0\xA0\x80\x8B" "b", 30, {"a\xF0\xA0\x80\x8B", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = platform::WrapLines(U(c.text), c.width, 20);
    std::vector<std::string> got;
    for (const auto& l : lines) got.push_back(S(l));
    EXPECT_EQ(got, c.lines);
  }
}

// The width goes by the character's form, not its script: both letters are kana, yet one takes 22
// and the other 11.
TEST(TextWidth, HalfAndFullWidth) {
  EXPECT_EQ(platform::TextWidth(u"ab", 22), 22);
  EXPECT_EQ(platform::TextWidth(u"あ", 22), 22);
  EXPECT_EQ(platform::TextWidth(u"ｱ", 22), 11);  // half-width katakana
}
