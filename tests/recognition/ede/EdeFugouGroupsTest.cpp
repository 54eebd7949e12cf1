/*
 * Tests the search for groups of reference numerals, optionally framed by a prefix and a suffix.
 * Hits come in text order with their place in UTF-16 units, and numerals that belong to an
 * abbreviation split the search but not the groups around it.
 */
#include "recognition/ede/EdeFugouGroups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_patterns::DefaultPatterns;
using testing_text::S;
using testing_text::U;

namespace {

struct Group {
  int64_t begin;
  int64_t length;
  const char* text;
};

struct GroupCase {
  const char* note;
  const char* text;
  const char* prefix;
  const char* suffix;
  std::vector<Group> expected;
};

// With brackets given, a hit includes them: （１０） starts at 2 and is 4 long. A numeral without them
// is passed over, as is （ＣＰＵ２０）, where the bracket does not touch the numeral.
const std::vector<GroupCase> kCases = {
    {"plain groups", "部材１０、２０及び３０と軸４０", "", "", {{2, 9, "１０、２０及び３０"}, {13, 2, "４０"}}},
    {"nothing", "部材と軸", "", "", {}},
    {"bracketed group covers prefix and suffix", "部材（１０）と軸（ＣＰＵ２０）", "（", "）",
     {{2, 4, "（１０）"}}},
    {"abbreviation splits a group, left part first", "部材１０ＣＰＵ２０を", "", "",
     {{2, 2, "１０"}, {7, 2, "２０"}}},
    {"abbreviation at the start leaves the group behind it", "ＣＰＵ２０を", "", "",
     {{3, 2, "２０"}}},
    {"surrogate pair in front counts two code units", "𠮷部材１０と（２０）", "（", "）",
     {{7, 4, "（２０）"}}},
};

}  // namespace

TEST(EdeFindFugouGroups, DefaultPatternCases) {
  for (const GroupCase& c : kCases) {
    SCOPED_TRACE(c.note);
    const MatchRecList list = EdeFindFugouGroups(DefaultPatterns(), U(c.text), U(c.prefix), U(c.suffix));
    // Asserted, because the loop indexes the list by the expected entries.
    ASSERT_EQ(list.Count(), static_cast<int64_t>(c.expected.size()));
    for (size_t i = 0; i < c.expected.size(); ++i) {
      const MatchRec& rec = list.ItemAt(static_cast<int64_t>(i));
      EXPECT_EQ(rec.Begin, c.expected[i].begin);
      // End holds the length of the hit, not its end position: １０、２０及び３０ begins at 2 and has 9
      // here.
      EXPECT_EQ(rec.End, c.expected[i].length);
      EXPECT_EQ(S(rec.Text), c.expected[i].text);
    }
  }
}

TEST(EdeFindFugouGroups, ForwardIsUnframed) {
  const std::u16string text = U("部材１０ＣＰＵ２０を");
  const MatchRecList a = EdeFindFugouGroupsForward(DefaultPatterns(), text);
  const MatchRecList b = EdeFindFugouGroups(DefaultPatterns(), text, u"", u"");
  ASSERT_EQ(a.Count(), b.Count());
  for (int64_t i = 0; i < a.Count(); ++i) EXPECT_EQ(S(a.ItemAt(i).Text), S(b.ItemAt(i).Text));
}
