// Overlaps, element mismatch, numeral variants and demonstratives.
#include "numeraltable/EntryMarks.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/numeraltable/NumeralTableTestSupport.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using numeral_testing::Entry;
using numeral_testing::Lines;
using testing_text::U;

namespace {

std::vector<bool> DisabledFlags(const std::vector<FugouEntry>& entries) {
  std::vector<bool> out;
  for (const FugouEntry& e : entries) out.push_back(e.Disabled);
  return out;
}

}  // namespace

// An entry is switched off when a later one covers its whole span, name and numeral together, both
// ends included. 板１０ at 301 spans 301 to 303 and lies inside 基板１０, 300 to 303. 第１基板１０ starts at
// 298, before the later entry at 300, and stays on. The ピン row shows that the search must go on
// past a later entry that does not cover.
TEST(ResolveOverlaps, SwitchesOffWhatALaterEntryCovers) {
  struct Case {
    const char* name;
    std::vector<FugouEntry> entries;
    std::vector<bool> disabled;
  };
  const std::vector<Case> cases = {
      {"a single numeral inside the later group of the same element",
       {Entry("基板", "１０", 200), Entry("基板", "１０，１２", 200)}, {true, false}},
      {"equal spans: the earlier one goes", {Entry("基板", "１０", 300), Entry("基", "板１０", 300)},
       {true, false}},
      {"ends on the later one's last code unit (bounds inclusive)",
       {Entry("板", "１０", 301), Entry("基板", "１０", 300)}, {true, false}},
      {"starts before the later one", {Entry("第１基板", "１０", 298), Entry("基板", "１０，１２", 300)},
       {false, false}},
      {"ends after the later one", {Entry("基板", "１０，１２", 300), Entry("基板", "１０", 300)},
       {false, false}},
      {"an earlier entry never switches a later one off",
       {Entry("基板", "１０，１２", 300), Entry("板", "１０", 301)}, {false, false}},
      {"a switched-off entry still covers", {Entry("基板", "１０", 200), Entry("基板", "１０，１２", 200, true)},
       {true, true}},
      {"a far later entry covers, one in between does not",
       {Entry("ピン", "８０", 400), Entry("軸", "７０", 500), Entry("ピン", "８０，８２", 400)},
       {true, false, false}},
      {"apart", {Entry("基板", "１０", 200), Entry("軸", "２０", 210)}, {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ResolveOverlaps sets the flags in place, so it works on a copy of the constant case.
    std::vector<FugouEntry> entries = c.entries;
    ResolveOverlaps(entries);
    EXPECT_EQ(DisabledFlags(entries), c.disabled);
  }
}

// The first entry of a line is the reference even when it is switched off; the entries after it
// count only when enabled. Hence 基板 switched off followed by an enabled 台座 marks the line, while
// an enabled 基板 followed by a switched-off 台座 does not.
TEST(MarkElementMismatch, ComparesTheEnabledEntriesWithTheLinesFirst) {
  struct Case {
    const char* name;
    std::vector<FugouEntry> entries;
    bool marked;
  };
  const std::vector<Case> cases = {
      {"one name", {Entry("基板", "１０"), Entry("基板", "１０，１２")}, false},
      {"two names", {Entry("基板", "１０"), Entry("台座", "１０，１２")}, true},
      {"the other name only on a switched-off entry", {Entry("基板", "１０"), Entry("台座", "１０", 0, true)},
       false},
      {"a switched-off first entry is still the reference",
       {Entry("基板", "１０", 0, true), Entry("台座", "１０，１２"), Entry("台座", "１０，１４")}, true},
      {"a switched-off first entry with the same name", {Entry("基板", "１０", 0, true), Entry("基板", "１０，１２")},
       false},
      {"a bracket makes another name", {Entry("基板", "１０"), Entry("基板（図示せず）", "１０，１２")}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::int64_t> all;
    for (std::size_t i = 0; i < c.entries.size(); ++i) all.push_back(static_cast<std::int64_t>(i));
    // The same entries once as a line of their own and once each on a line alone.
    FugouLineList lines = Lines({all, {0}, {1}});
    // The entries are constant here: the mark goes onto the line, never onto an entry. A line with
    // a single entry has nothing to differ from and must stay unmarked.
    MarkElementMismatch(c.entries, lines);
    EXPECT_EQ(lines.ItemAt(0).ElementMismatch, c.marked);
    EXPECT_FALSE(lines.ItemAt(1).ElementMismatch);
    EXPECT_FALSE(lines.ItemAt(2).ElementMismatch);
  }
}

// A name needs two numerals on enabled entries to form a group; its switched-off entries then get
// the number too. In the last row 軸 is group 1 because its first entry, though switched off, opens
// the list, 基板 is group 2, and 台 with one numeral keeps 0. The result is the number of groups.
TEST(DetectFugouVariants, GroupsOneNameWithSeveralNumerals) {
  struct Case {
    const char* name;
    std::vector<FugouEntry> entries;
    std::vector<std::int64_t> groups;
    std::int64_t count;
  };
  const std::vector<Case> cases = {
      {"a switched-off entry of a shared name joins the group",
       {Entry("基板", "１０"), Entry("基板", "２０"), Entry("基板", "３０", 0, true)}, {1, 1, 1}, 1},
      {"two switched-off entries alone form none",
       {Entry("軸", "１０", 0, true), Entry("軸", "２０", 0, true), Entry("基板", "３０")}, {0, 0, 0}, 0},
      {"a bracket makes another name", {Entry("基板", "１０"), Entry("基板（図示せず）", "２０")}, {0, 0}, 0},
      {"numeral-only entries never group", {Entry("", "３"), Entry("", "４")}, {0, 0}, 0},
      // Numbered in the order of a name's first entry, switched off or not.
      {"groups in list order",
       {Entry("軸", "５", 0, true), Entry("基板", "１０"), Entry("台", "１"), Entry("基板", "２０"),
        Entry("軸", "６"), Entry("軸", "７")},
       {1, 2, 0, 2, 1, 1}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<FugouEntry> entries = c.entries;
    EXPECT_EQ(DetectFugouVariants(entries), c.count);
    std::vector<std::int64_t> groups;
    for (const FugouEntry& e : entries) groups.push_back(e.VariantGroup);
    EXPECT_EQ(groups, c.groups);
  }
}

TEST(CheckShijigo, MarksADemonstrativeRightInFrontOfTheName) {
  struct Case {
    const char* efLeft;
    bool disabled;
    // The mark as it stands before the call. It is not zero only in the last row, which shows that
    // the check does not reset old marks.
    std::int64_t before;
    std::int64_t after;
  };
  const std::vector<Case> cases = {
      {"　　基板１０を覆うこの", false, 0, 2},
      {"　　当該", false, 0, 2},
      {"ピン３０と該", false, 0, 1},
      {"前記の", false, 0, 3},
      {"このように", false, 0, 0},  // the demonstrative must end the context
      {"その", false, 0, 0},          // not one the table marks
      {"この", true, 0, 0},           // switched off: not looked at
      {"上記　", false, 7, 7},        // no match keeps what was there
  };
  // All rows go into one list for a single call, so the result speaks for the whole list and the
  // rows are compared by index afterwards.
  std::vector<FugouEntry> entries;
  for (const Case& c : cases) {
    FugouEntry e = Entry("基板", "１０", 0, c.disabled);
    e.EFLeft = U(c.efLeft);
    e.ShijigoCheckHighLightLen = c.before;
    entries.push_back(e);
  }
  const std::u16string pattern = testing_patterns::DefaultPatterns().GetShijigoFugouhyouCheck();
  // True as soon as one entry matched; the rows without a match do not turn it to false.
  EXPECT_TRUE(CheckShijigo(entries, pattern));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].efLeft);
    EXPECT_EQ(entries[i].ShijigoCheckHighLightLen, cases[i].after);
  }

  // The three rows whose context does not match or is not looked at; with no other entry in the
  // list, the result has to be false.
  std::vector<FugouEntry> none = {entries[4], entries[5], entries[6]};
  EXPECT_FALSE(CheckShijigo(none, pattern));
  // Several of these entries still carry marks from the first call, yet the result is false: it
  // reports what this call finds, not what is already marked.
  EXPECT_FALSE(CheckShijigo(entries, u"(この"));  // a pattern that does not compile matches nothing
}
