// tests/normaldrive/search/SearchHelpersTest.cpp - the small search helpers the drives share.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/regex/Regex.h"
#include "normaldrive/search/FugouSetsumei.h"
#include "normaldrive/search/LastLineBeforeCaret.h"
#include "normaldrive/search/MaskFoundRegions.h"
#include "normaldrive/search/PreFoundPattern.h"
#include "normaldrive/search/WidthVariantPattern.h"
#include "tests/normaldrive/search/FakeMPattern.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Only the last CR counts, so "a\rb\rc" gives "c". Text without a CR is returned whole, and text
// ending in one gives an empty line.
TEST(LastLineBeforeCaret, TakesThePartBehindTheLastCr) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {{"ABC\rDEF", "DEF"}, {"ABC", "ABC"}, {"ABC\r", ""}, {"", ""}, {"a\rb\rc", "c"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(S(LastLineBeforeCaret(U(c.text))), c.expected);
  }
}

// The pattern is changed in place and carried from row to row, so the rows depend on their order.
// The result tells whether an entry was appended; entries are stored escaped, "a+b" as "a\+b".
TEST(PreFoundPtnAdd, GrowsThePlainFormOnce) {
  struct Step {
    const char* text;
    bool added;
    const char* pattern;
  };
  const Step steps[] = {
      {"装置10", true, "(?:装置10)"},
      {"装置10", false, "(?:装置10)"},
      {"ケース20", true, "(?:装置10|ケース20)"},
      {"装置", true, "(?:装置10|ケース20|装置)"},  // a prefix of an entry is no entry
      {"a+b", true, "(?:装置10|ケース20|装置|a\\+b)"},
      {"a+b", false, "(?:装置10|ケース20|装置|a\\+b)"},
      // The presence test reads ")" as a bar, so this entry is never seen as present.
      {"x)", true, "(?:装置10|ケース20|装置|a\\+b|x\\))"},
      {"x)", true, "(?:装置10|ケース20|装置|a\\+b|x\\)|x\\))"},
  };
  std::u16string pattern;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.text);
    EXPECT_EQ(PreFoundPtnAdd(pattern, U(s.text)), s.added);
    EXPECT_EQ(S(pattern), s.pattern);
  }
  // The pattern passes over exactly its entries on the real engine.
  CRegex re;
  // The three matches are "a+b", "x)" and "装置10". The leading "ab" is passed over because the plus
  // is escaped, and the doubled entry for "x)" adds no extra match.
  EXPECT_EQ(re.ExecuteGlobal(pattern, u"ab a+b x) 装置10"), 3);
  EXPECT_EQ(S(re.MatchValue(0)), "a+b");
}

// Unlike PreFoundPtnAdd, this helper returns the new pattern. A further entry goes in before the
// closing ")*", so the whole group stays repeated.
TEST(BuildPreFoundPtn, AppendsToTheRepeatedForm) {
  struct Case {
    const char* pattern;
    const char* text;
    const char* expected;
  } cases[] = {
      {"", "10", "(?:10)*"},
      {"(?:10)*", "20", "(?:10|20)*"},
      {"(?:10)*", "10", "(?:10|10)*"},  // no test for an entry already there
      {"", "(x)", "(?:\\(x\\))*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const std::u16string before = U(c.pattern);
    EXPECT_EQ(S(BuildPreFoundPtn(before, U(c.text))), c.expected);
  }
}

// The twin is the whole text in the other width. A text of mixed widths such as "1０" gets none and
// matches only itself, and one without another width, such as 装置, stays bare, without a group.
TEST(WidthVariantPattern, OffersTheOtherWidthAndMatchesLiterally) {
  struct Case {
    const char* text;
    const char* pattern;
    std::vector<const char*> matches;
    std::vector<const char*> misses;
  };
  const Case cases[] = {
      {"10", "(?:10|１０)", {"10", "１０"}, {"1０"}},
      {"１０", "(?:１０|10)", {"10", "１０"}, {}},
      {"1０", "(?:1０)", {"1０"}, {"10", "１０"}},
      {"装置", "装置", {"装置"}, {}},
      // Folded symbols are escaped: "．" becomes "\." in the half-width twin.
      {"Ｓ．１", "(?:Ｓ．１|S\\.1)", {"S.1", "Ｓ．１"}, {"SX1"}},
      {"a+b", "(?:a\\+b|ａ＋ｂ)", {"a+b", "ａ＋ｂ"}, {"aab"}},
      {"（１", "(?:（１|\\(1)", {"(1"}, {}},  // would not compile unescaped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::u16string p = WidthVariantPattern(U(c.text));
    EXPECT_EQ(S(p), c.pattern);
    EXPECT_EQ(S(CRegex::CheckRegexSyntax(p)), "");
    CRegex re;
    // The anchors demand a match of the whole text. They hold for both alternatives because a
    // pattern with two forms comes wrapped in its own group.
    for (const char* m : c.matches) EXPECT_TRUE(re.Test(u"^" + p + u"$", U(m))) << m;
    for (const char* m : c.misses) EXPECT_FALSE(re.Test(u"^" + p + u"$", U(m))) << m;
  }
}

// What is counted is the closing bracket 】 behind the last complete 【符号の説明】, and one is the limit:
// 【００５０】 makes one and passes, 【００５１】 makes two and fails. Opening brackets play no part, so a
// bare "】】" fails as well.
TEST(IsCaretInFugouSetsumei, AllowsAtMostOneHeadingBehindTheSection) {
  struct Case {
    const char* text;
    bool expected;
  } cases[] = {
      {"【実施例】\r１０　装置", false},
      {"…【符号の説明】\r１０　装置", true},
      {"…【符号の説明】\r【００５０】\r１０", true},
      {"…【符号の説明】\r【００５０】\r【００５１】\r１０", false},
      {"【符号の説明】\r【０１】\r【０２】\r【符号の説明】\r１０", true},  // the last one counts
      {"【符号の説明】", true},
      {"【符号の説明】】", true},
      {"【符号の説明】】】", false},
      {"【符号の説明】\r】】】【符号の説明】", true},
      {"【符号の説明", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsCaretInFugouSetsumei(std::u16string_view(U(c.text))), c.expected);
  }
}

// Read from the end, the answer is that of the whole text read: the last
// heading, and the "】" behind it counted.
TEST(IsCaretInFugouSetsumei, SameAnswerAsCountingBehindTheLastHeading) {
  const std::u16string heading = u"【符号の説明】";
  // Lone brackets and a fragment of the heading are among the pieces, so near misses of the
  // heading come up as well as whole ones.
  const std::u16string pieces[] = {heading, u"】", u"【", u"【００１】", u"符号", u"\r", u"１０　装置"};
  // The fixed start value yields the same 3000 texts on every run, so a failure can be repeated.
  // The unsigned arithmetic below wraps, which is well defined.
  std::uint32_t state = 7;
  for (int n = 0; n < 3000; ++n) {
    std::u16string text;
    // Gives 0 to 8 pieces, so the empty text is covered too.
    const int length = n % 9;
    for (int i = 0; i < length; ++i) {
      state = state * 1103515245u + 12345u;
      // Uses the upper bits, since the low bits of such a generator repeat after a short period.
      text += pieces[(state >> 16) % std::size(pieces)];
    }
    const std::size_t last = text.rfind(heading);
    bool expected = false;
    // Without this test, npos plus the heading's 7 code units would wrap round to 6, and the count
    // would start at a meaningless place.
    if (last != std::u16string::npos) {
      const std::u16string behind = text.substr(last + heading.size());
      expected = std::count(behind.begin(), behind.end(), u'】') <= 1;
    }
    SCOPED_TRACE(S(text));
    ASSERT_EQ(IsCaretInFugouSetsumei(std::u16string_view(text)), expected);
  }
}

// Each matched code unit is replaced by one ｜, so a position in the masked text is valid in the
// original: "defgh" at 3 turns into five bars and "ij" stays at 8. A pattern that does not compile
// leaves the text as it was.
TEST(MaskFoundRegions, BlanksMatchesAndKeepsEveryPosition) {
  const std::u16string longMatch(130, u'x');
  struct Case {
    const char* label;
    std::u16string pattern;
    std::u16string text;
    std::u16string expected;
  };
  const Case cases[] = {
      {"no match", u"zz", u"abcdefghij", u"abcdefghij"},
      {"5 at position 3", u"defgh", u"abcdefghij", u"abc｜｜｜｜｜ij"},
      {"two matches", u"b|i", u"abcdefghij", u"a｜cdefgh｜j"},
      {"longer than 120", u"x+", u"a" + longMatch + u"b",
       u"a" + std::u16string(130, u'｜') + u"b"},
      {"does not compile", u"(", u"abc", u"abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(MaskPatternMatches(c.pattern, c.text), c.expected);
  }
}

// The run 第１及び第２の is 7 code units long and becomes 7 bars, while the numerals １０ and ２０ behind
// element names stay readable.
TEST(MaskFoundRegions, BlanksOrdinalGroupsWithTheDefaultGuard) {
  FakeMPattern patterns;
  const std::u16string text = U("装置１０は、第１及び第２の部材２０を有する");
  const std::u16string masked = MaskFoundRegions(patterns, text);
  ASSERT_EQ(masked.size(), text.size());
  EXPECT_EQ(S(masked), "装置１０は、｜｜｜｜｜｜｜部材２０を有する");
}

}  // namespace
