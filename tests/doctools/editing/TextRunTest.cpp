// Run lists of the replacement field: split, merge, text.
#include "doctools/editing/TextRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing::ElementsAreArray;
using testing_text::S;

// Readable rows in failure messages.
void PrintTo(const TextRun& run, std::ostream* os) { *os << run.Attr << ":" << S(run.Text); }

namespace {

// Short names keep the rows of the table readable.
constexpr auto U0 = TextRun::kUnchanged;
constexpr auto I1 = TextRun::kInserted;
constexpr auto D2 = TextRun::kDeleted;

}  // namespace

TEST(TextRun, SplitMergeAndText) {
  struct Case {
    const char* name;
    TextRuns runs;
    // Splitting works on UTF-16 units, not characters, so a surrogate pair becomes two runs that
    // are each half a character. Empty runs yield nothing.
    TextRuns split;
    // Merging drops empty runs before comparing neighbours: in a, empty inserted, b, the two
    // unchanged runs meet and become "ab".
    TextRuns merged;
    std::u16string text;
    std::u16string withoutDeletions;
  } cases[] = {
      {"empty", {}, {}, {}, u"", u""},
      {"one run", {{u"ab", U0}}, {{u"a", U0}, {u"b", U0}}, {{u"ab", U0}}, u"ab", u"ab"},
      {"a, struck b, typed Y, c",
       {{u"a", U0}, {u"b", D2}, {u"Y", I1}, {u"c", U0}},
       {{u"a", U0}, {u"b", D2}, {u"Y", I1}, {u"c", U0}},
       {{u"a", U0}, {u"b", D2}, {u"Y", I1}, {u"c", U0}},
       u"abYc",
       u"aYc"},
      {"neighbours of one attribute join",
       {{u"a", U0}, {u"b", U0}, {u"cd", D2}, {u"e", D2}, {u"f", U0}},
       {{u"a", U0}, {u"b", U0}, {u"c", D2}, {u"d", D2}, {u"e", D2}, {u"f", U0}},
       {{u"ab", U0}, {u"cde", D2}, {u"f", U0}},
       u"abcdef",
       u"abf"},
      {"empty runs vanish and let their neighbours join",
       {{u"a", U0}, {u"", I1}, {u"b", U0}, {u"", D2}},
       {{u"a", U0}, {u"b", U0}},
       {{u"ab", U0}},
       u"ab",
       u"ab"},
      {"a surrogate pair splits into its two units",
       {{u"𠮷", I1}},
       {{u"\xD842", I1}, {u"\xDFB7", I1}},
       {{u"𠮷", I1}},
       u"𠮷",
       u"𠮷"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both functions change the list in place, so each works on a copy and c.runs stays intact for
    // the text checks.
    TextRuns split = c.runs;
    SplitRunsToChars(split);
    EXPECT_THAT(split, ElementsAreArray(c.split));
    TextRuns merged = c.runs;
    MergeRuns(merged);
    EXPECT_THAT(merged, ElementsAreArray(c.merged));
    // Merging the split list must give the same result as merging the original, which shows that
    // splitting loses neither text nor attributes and that surrogate halves are put together
    // again.
    MergeRuns(split);
    EXPECT_THAT(split, ElementsAreArray(c.merged));
    EXPECT_EQ(S(RunsToText(c.runs)), S(c.text));
    EXPECT_EQ(S(RunsToTextWithoutDeletions(c.runs)), S(c.withoutDeletions));
  }
}
