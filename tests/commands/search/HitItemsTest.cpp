// The hit label and the jump parameter of search and quick-jump hits.
#include "commands/search/HitItems.h"

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Checks what a menu item says about a hit and how it leads there. The label runs from the hit to
// the next CR, is cut after 30 code units and loses its half-width and full-width spaces. "・・・" is
// added when no CR is met by the 31st unit, so a text ending without a CR gets the dots however
// short it is.
TEST(HitItems, HitLabel) {
  const std::u16string line40 = U("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらり");
  // One character but two UTF-16 units: after 29 letters its first half would be unit 30, after 28
  // its second half is.
  const std::u16string pair = u"\U00020BB7";
  struct Case {
    const char* name;
    std::u16string whole;
    std::int64_t hit;
    std::string label;
  } cases[] = {
      {"rest of a short line", U("前\r【書類名】特許願\r【整理番号】"), 2, "【書類名】特許願"},
      {"30 of a line of 40", line40 + u"\r", 0, "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ・・・"},
      {"31 without a CR", line40.substr(0, 31), 0, "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ・・・"},
      {"the CR as 31st unit", line40.substr(0, 30) + u"\r", 0, "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ"},
      {"end of the document", U("本体１０"), 2, "１０・・・"},
      {"hit on the CR", U("前\r後"), 1, ""},
      {"spaces removed", U("a b　c\r"), 0, "abc"},
      {"only spaces", U(" 　 \r"), 0, ""},
      // The 30th unit begins a pair: half a character is not shown.
      {"pair cut", std::u16string(29, u'x') + pair + u"y", 0, std::string(29, 'x') + "・・・"},
      {"pair kept", std::u16string(28, u'x') + pair + u"y", 0, std::string(28, 'x') + S(pair) + "・・・"},
      {"outside the text", u"abc", 9, "・・・"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(S(HitLabel(c.whole, c.hit)), c.label);
  }
}

// The distance is written without a sign and the direction in Minus: caret 100 and hit 7 give
// Minus=True and 93. A hit at the caret counts as forward by 0.
TEST(HitItems, JumpParameter) {
  struct Case {
    std::int64_t caret, hit;
    const char* parameter;
  } cases[] = {
      {100, 112, "@||@Code=2023@||@Minus=False@||@SelectionMove=12@||@"},
      {100, 100, "@||@Code=2023@||@Minus=False@||@SelectionMove=0@||@"},
      {100, 7, "@||@Code=2023@||@Minus=True@||@SelectionMove=93@||@"},
      {0, 5, "@||@Code=2023@||@Minus=False@||@SelectionMove=5@||@"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter);
    EXPECT_EQ(S(JumpParameter(c.caret, c.hit)), c.parameter);
  }
}

}  // namespace
