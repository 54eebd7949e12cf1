// Tests of TextEndPattern: the pattern at the text's end finds what the line-end pattern finds.
#include "foundation/regex/TextEndPattern.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/regex/Regex.h"
#include "tests/foundation/regex/FoundMatches.h"
#include "tests/support/TestText.h"

using found_matches::Collect;
using found_matches::Found;
using testing_text::S;

namespace {

Found Search(const std::u16string& pattern, const std::u16string& text, bool global) {
  CRegex re;
  const int64_t n = global ? re.ExecuteGlobal(pattern, text) : re.ExecuteFirst(pattern, text);
  return Collect(re, n);
}

// Every pattern on every text, first and global: the same matches, groups
// and positions as the pattern itself. The texts hold line feeds, U+0000,
// paragraph marks and matches at the end and in the middle.
TEST(TextEndPattern, FindsWhatThePatternFinds) {
  const std::vector<std::u16string> patterns = {
      u"(?:この|本|当?該)$",
      u"(?:その|各|[前上]記|[前上][記述]の)$",
      u"第([０-９0-9]+|[〇一二三四五六七八九十]+)$",
      u"■《([^■]*?)》■$",
      u"■([^■]*?)$",
      u"[０-９]*$",          // may match empty
      u"(a)(?=b)?$",         // a look-ahead
      u"x\\z|y$",            // a top-level bar: no shape
      u"$",
      u"(?:a$)",             // "$" inside a group: no shape
      u"\\$",                // an escaped dollar: no shape
  };
  const std::vector<std::u16string> texts = {
      u"",
      u"前記部材１０は当該",
      u"前記部材の前記",
      u"第１０の第３",
      u"第１０\n第３",
      u"その\r前記",
      u"■《a｜b》■と■《c》■",
      u"■《a｜b》■\n■《c》■",
      u"■abc■de",
      u"１２\n３４",
      u"ab\na",
      std::u16string(u"前記\0この", 5),
      u"x",
  };
  for (const std::u16string& p : patterns) {
    for (const std::u16string& t : texts) {
      for (const bool global : {false, true}) {
        SCOPED_TRACE(S(p) + " on " + S(t) + (global ? " (global)" : " (first)"));
        EXPECT_EQ(Search(TextEndPattern(p, t), t, global), Search(p, t, global));
      }
    }
  }
}

// Read from the end: the first match of the old search, for patterns that
// may and may not step over what stands in front of the end, and for texts
// with pairs, lone surrogates, line feeds and U+0000.
TEST(TextEndPattern, FirstMatchFromTheEndIsTheSearchsFirstMatch) {
  const std::u16string pair = u"\U00020BB7";
  const std::u16string high(1, u'\xD842');
  const std::vector<std::u16string> patterns = {
      u"第([０-９0-9]+|[〇一二三四五六七八九十]+)$",
      u"(?:この|本|当?該)$",
      u"(?:その|各|[前上]記|[前上][記述]の)$",
      u"■《([^■]*?)》■$",
      u"[０-９]*$",
      u"(?<=の)第[０-９]+$",
      u"\\b第[０-９]+$",
      u"^第[０-９]+$",
      u"(?:第|\\x{20BB7})[０-９]*$",
      u"[^\\r]第[０-９]$",
      u".第[０-９]+$",
      u"x\\z|y$",
      u"(",
  };
  const std::vector<std::u16string> texts = {
      u"",
      u"第",
      u"第１",
      u"前記第１の部材と第２０",
      u"第１０第２",
      u"前記\r第２",
      u"部材の第１２三",
      u"第十二",
      u"この第三",
      u"前記部材１０は当該",
      u"第１０\n第３",
      std::u16string(u"第\0第３", 4),
      pair + u"第５",
      high + u"第５",
      u"第" + high + u"５",
      u"■《a｜b》■",
      std::u16string(5000, u'１') + u"第１",
      u"第" + std::u16string(5000, u'１'),
  };
  int compared = 0;
  for (const std::u16string& p : patterns) {
    for (const std::u16string& t : texts) {
      SCOPED_TRACE(S(p) + " on " + S(t.substr(0, 40)));
      CRegex old;
      const bool found = old.ExecuteGlobal(TextEndPattern(p, t), t) > 0;
      // A search that the library stopped (its retry limit: [０-９]*$ tried at
      // each of 5,000 places) found nothing; read from the end, the match is
      // found.
      if (old.SearchAborted()) continue;
      EXPECT_EQ(TextEndFirstMatch(p, t), found ? old.MatchValue(0) : std::u16string());
      ++compared;
    }
  }
  EXPECT_GT(compared, 200);
}

TEST(TextEndPattern, RewritesOnlyWhereTheEndIsTheOnlyLineEnd) {
  EXPECT_EQ(S(TextEndPattern(u"(?:この|本)$", u"部材の")), "(?:(?:この|本))\\z");
  EXPECT_EQ(S(TextEndPattern(u"(?:この|本)$", u"部材\nの")), "(?:この|本)$");
  EXPECT_EQ(S(TextEndPattern(u"a|b$", u"ab")), "a|b$");
  EXPECT_TRUE(LineEndOnlyAtTextEnd(std::u16string(200, u'あ') + u"\r"));
  EXPECT_FALSE(LineEndOnlyAtTextEnd(std::u16string(200, u'あ') + u"\n" + std::u16string(3, u'い')));
  EXPECT_FALSE(LineEndOnlyAtTextEnd(std::u16string(130, u'あ') + std::u16string(1, u'\0')));
}

}  // namespace
