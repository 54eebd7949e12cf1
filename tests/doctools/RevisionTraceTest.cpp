// The revision list the Word side reports and the conversion of the deletions that stand alone.
#include "doctools/RevisionTrace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"
#include "tests/support/TranscriptFilter.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_text::S;

namespace {

// Plays the Word side by reporting revisions through RevTrace, then runs DeleteRevisionConvert and
// reads its events and message. The list lives in the kernel state as one text, PageRevisionList,
// with the number of entries in RevisionRangeCount, and RevTraceReset starts both afresh before
// the first report. ReadRevisionEntry takes one entry's value apart again. A Rev is one row for
// such a report; type 2 is the deletion, which is converted when no insertion adjoins it.
struct Rev {
  int type, start, end;
};

}  // namespace

TEST(RevisionTrace, ListTextHoldsTypeStartAndEnd) {
  KernelHarness h;
  RevTraceReset(h.Api());
  // An empty list is a single separator. A report then adds its running number, an equals sign,
  // the value and another separator.
  EXPECT_EQ(S(h.Api().State().PageRevisionList), "@||@");
  RevTrace(h.Api(), 2, 120, 135);
  RevTrace(h.Api(), 1, 135, 140);
  // The value is 18 digits wide: two for the type, eight for the start and eight for the end, so
  // 2, 120, 135 becomes 02 00000120 00000135.
  EXPECT_EQ(S(h.Api().State().PageRevisionList), "@||@1=020000012000000135@||@2=010000013500000140@||@");
  EXPECT_EQ(h.Api().State().RevisionRangeCount, 2);
  RevTraceReset(h.Api());
  EXPECT_EQ(h.Api().State().RevisionRangeCount, 0);
}

TEST(RevisionTrace, EntriesReadBack) {
  // Fields are cut by position, so a bad character spoils its own field and not the next: the
  // start x0000120 reads 0 while the end still reads 135. A value that ends early gives 0 for what
  // is missing.
  const struct {
    const char* value;
    std::int64_t type, start, end;
  } cases[] = {
      {"020000012000000135", 2, 120, 135},
      {"", 0, 0, 0},
      {"2", 2, 0, 0},
      {"02x000012000000135", 2, 0, 135},  // what is not a number reads 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const RevisionEntry e = ReadRevisionEntry(testing_text::U(c.value));
    EXPECT_EQ(e.Type, c.type);
    EXPECT_EQ(e.Start, c.start);
    EXPECT_EQ(e.End, c.end);
  }
}

// Which revisions are converted, and the events and message that say so.
TEST(RevisionTrace, DeletionsThatStandAloneAreConverted) {
  // The first selection goes to the end of the first listed range; a later one gives a deletion's
  // length and the way to its end from the last position. For 10 to 20 that is (0, 20) and then
  // (10, 0); for 2 to 5 and 40 to 50 it is (0, 5) and then (10, 45). After a conversion the way is
  // one longer, so from 20 to 30 it is 11. RevDelModify gets -1 for the first conversion and 0 for
  // the second.
  const struct {
    const char* note;
    std::vector<Rev> revs;
    std::vector<std::string> events;  // after the first status text
    const char* message;
  } cases[] = {
      {"empty list", {}, {}, "修正箇所は0個見つかりましたが、削除だけが記録された箇所は１つも見つかりませんでした。変換の必要はありません。"},
      {"deletion then insertion", {{2, 10, 20}, {1, 20, 25}}, {},
       "修正箇所は2個見つかりましたが、削除だけが記録された箇所は１つも見つかりませんでした。変換の必要はありません。"},
      {"insertion then deletion", {{1, 5, 10}, {2, 10, 18}}, {},
       "修正箇所は2個見つかりましたが、削除だけが記録された箇所は１つも見つかりませんでした。変換の必要はありません。"},
      {"one deletion",
       {{2, 10, 20}},
       {"SelectionHome()", "SelectionExpand(0, 20)", "SelectionExpand(10, 0)", "RevDelModify(-1)",
        "StatusBarOut(削除箇所を変換しています(1)..., 0)", "StatusBarOut(, 0)", "SelectionHome()"},
       "1個の修正箇所のうち、削除だけが記録された箇所を1箇所検出して変換しました。"},
      {"two deletions, the second right after the first",
       {{2, 10, 20}, {2, 21, 30}},
       {"SelectionHome()", "SelectionExpand(0, 20)", "SelectionExpand(10, 0)", "RevDelModify(-1)",
        "StatusBarOut(削除箇所を変換しています(1)..., 0)", "SelectionExpand(9, 11)", "RevDelModify(0)",
        "StatusBarOut(削除箇所を変換しています(2)..., 0)", "StatusBarOut(, 0)", "SelectionHome()"},
       "2個の修正箇所のうち、削除だけが記録された箇所を2箇所検出して変換しました。"},
      {"another type between two deletions",
       {{2, 10, 20}, {3, 20, 21}, {2, 21, 30}},
       {"SelectionHome()", "SelectionExpand(0, 20)", "SelectionExpand(10, 0)", "RevDelModify(-1)",
        "StatusBarOut(削除箇所を変換しています(1)..., 0)", "SelectionExpand(9, 11)", "RevDelModify(0)",
        "StatusBarOut(削除箇所を変換しています(2)..., 0)", "StatusBarOut(, 0)", "SelectionHome()"},
       "3個の修正箇所のうち、削除だけが記録された箇所を2箇所検出して変換しました。"},
      {"the moves count from the end of the first listed range",
       {{1, 2, 5}, {2, 40, 50}},
       {"SelectionHome()", "SelectionExpand(0, 5)", "SelectionExpand(10, 45)", "RevDelModify(-1)",
        "StatusBarOut(削除箇所を変換しています(1)..., 0)", "StatusBarOut(, 0)", "SelectionHome()"},
       "2個の修正箇所のうち、削除だけが記録された箇所を1箇所検出して変換しました。"},
      // Eight digits cannot hold these: the cut positions would point elsewhere.
      {"a position of nine digits", {{2, 10, 20}, {2, 100000010, 100000020}}, {"StatusBarOut(, 0)"},
       "修正箇所の位置が扱える範囲（99999999文字目まで）を超えているため、削除だけが記録された箇所の変換は行いませんでした。"},
      {"a negative position", {{2, -5, 20}}, {"StatusBarOut(, 0)"},
       "修正箇所の位置が扱える範囲（99999999文字目まで）を超えているため、削除だけが記録された箇所の変換は行いませんでした。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    KernelHarness h;
    platform::ScriptedUi ui;
    // One OK is queued, since even an empty list or a refusal ends in one message.
    ui.Answer(61000, u"OK");
    RevTraceReset(h.Api());
    for (const Rev& r : c.revs) RevTrace(h.Api(), r.type, r.start, r.end);
    // Drops whatever the setup recorded, so the comparison starts with the command's own first
    // event.
    h.events.clear();
    DeleteRevisionConvert(h.Api());
    // This status text comes first in every case. In the two out-of-range cases just its clearing
    // follows: the deletion from 10 to 20 would fit, but it is not converted either, so one bad
    // position stops the whole list before the selection moves.
    std::vector<std::string> expected{"StatusBarOut(削除箇所を分析中です..., 0)"};
    expected.insert(expected.end(), c.events.begin(), c.events.end());
    EXPECT_THAT(h.events, ElementsAreArray(expected));
    EXPECT_THAT(LinesStartingWith(ui, "msgbox:"), ElementsAre("msgbox:  | " + std::string(c.message) + " | OK* -> OK (1)"));
  }
}
