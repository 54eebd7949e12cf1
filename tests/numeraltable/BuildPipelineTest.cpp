// The order of a build and which steps its options run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeraltable/FugouTableBuilder.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/numeraltable/NumeralTableTestSupport.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using numeral_testing::NoPauses;
using testing_text::S;
using testing_text::U;

namespace {

// Shared names (基板), an element mismatch and a variant at ２０, a single
// numeral inside a later group (ピン３ in ピン３，４) and two demonstratives.
const char kText[] = "この基板１０と、前記基板２０と、支持台２０と、ピン３，４がある。";

// The flag moves the three optional steps together, while SetKakkoDel stays true either way, so
// the two settings differ in nothing else.
void Configure(FugouTableBuilder& b, bool on) {
  b.Patterns = testing_patterns::DefaultPatterns();
  b.SetKakkoDel(true);
  b.SetBlankFugouOut(on);
  b.SetDisUniteCheckFugou(on);
  b.SetShijigoCheck(on);
}

struct LineView {
  std::string fugou;
  // Positions in the list that GetEntries() returns.
  std::vector<std::int64_t> entries;
  bool mismatch;
};

std::vector<LineView> ViewOf(const FugouLineList& lines) {
  std::vector<LineView> out;
  for (std::int64_t i = 0; i < lines.Count(); ++i) {
    const FugouLine& l = lines.ItemAt(i);
    out.push_back({S(l.Fugou), l.EntryIndexes, l.ElementMismatch});
  }
  return out;
}

// A failed ASSERT leaves only this helper, so the calling test still goes on with its next
// statement.
void ExpectLines(const FugouLineList& lines, const std::vector<LineView>& want) {
  const std::vector<LineView> got = ViewOf(lines);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].fugou);
    EXPECT_EQ(got[i].fugou, want[i].fugou);
    EXPECT_EQ(got[i].entries, want[i].entries);
    EXPECT_EQ(got[i].mismatch, want[i].mismatch);
  }
}

}  // namespace

// The text yields five entries. The range 1-5 then lacks １, ２ and ５, which are appended behind
// them without an element name, giving a result count of 3.
TEST(Build, WithEveryCheckOnRunsTheStepsInOrder) {
  NoPauses noPauses;
  platform::ScriptedUi ui;
  // Puts 1-5 into control 63001 and then leaves form 63000 with button 1.
  ui.Answer(63000, u"63001=1-5|#1");
  FugouTableBuilder b;
  Configure(b, true);
  b.Build(U(kText));
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_EQ(ui.Shown(), (std::vector<int>{63000}));

  struct EntryView {
    const char* element;
    const char* fugou;
    bool disabled;
    std::int64_t group;
    std::int64_t shijigo;
  };
  // 基板 carries both １０ and ２０ and so forms group 1; 支持台 shares only the numeral and stays out. ピン３
  // is switched off because the later ピン３，４ covers it. The last column is the length of the
  // demonstrative in front, 2 for この as for 前記.
  const std::vector<EntryView> want = {
      {"基板", "１０", false, 1, 2},     {"基板", "２０", false, 1, 2},
      {"支持台", "２０", false, 0, 0},   {"ピン", "３", true, 0, 0},
      {"ピン", "３，４", false, 0, 0},   {"", "１", false, 0, 0},
      {"", "２", false, 0, 0},           {"", "５", false, 0, 0},
  };
  const std::vector<FugouEntry> entries = b.GetEntries();
  ASSERT_EQ(entries.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(S(entries[i].Element), want[i].element);
    EXPECT_EQ(S(entries[i].Fugou), want[i].fugou);
    EXPECT_EQ(entries[i].Disabled, want[i].disabled);
    EXPECT_EQ(entries[i].VariantGroup, want[i].group);
    EXPECT_EQ(entries[i].ShijigoCheckHighLightLen, want[i].shijigo);
  }
  EXPECT_EQ(b.GetResultCount(), 3);
  EXPECT_EQ(b.GetFugouVariantCount(), 1);
  EXPECT_TRUE(b.GetShijigoFound());
  // Lines are ordered by the value of the numeral, so the appended entries 5 to 7 land among the
  // detected ones. Entry 4 stands on two lines because its group holds ３ and ４, and the
  // switched-off entry 3 is still listed. ２０ is marked because its two entries have different
  // names.
  ExpectLines(b.GetLines(), {{"１", {5}, false},
                             {"２", {6}, false},
                             {"３", {3, 4}, false},
                             {"４", {4}, false},
                             {"５", {7}, false},
                             {"１０", {0}, false},
                             {"２０", {1, 2}, true}});
}

// Same text as above with the optional steps off: no form appears and the list stays at the five
// detected entries, but the overlap on ピン３ and the mismatch on ２０ are still found.
TEST(Build, OptionsOffRunOnlyDetectionOverlapsMismatchAndSort) {
  NoPauses noPauses;
  platform::ScriptedUi ui;
  FugouTableBuilder b;
  Configure(b, false);
  b.Build(U(kText));
  EXPECT_TRUE(ui.Shown().empty());
  EXPECT_EQ(b.GetResultCount(), 0);
  EXPECT_EQ(b.GetFugouVariantCount(), 0);  // although 基板 carries two numerals
  EXPECT_FALSE(b.GetShijigoFound());
  const std::vector<FugouEntry> entries = b.GetEntries();
  ASSERT_EQ(entries.size(), 5u);
  for (const FugouEntry& e : entries) {
    EXPECT_EQ(e.VariantGroup, 0);
    EXPECT_EQ(e.ShijigoCheckHighLightLen, 0);
  }
  EXPECT_TRUE(entries[3].Disabled);
  ExpectLines(b.GetLines(), {{"３", {3, 4}, false}, {"４", {4}, false}, {"１０", {0}, false},
                             {"２０", {1, 2}, true}});
}

TEST(Build, CancelledRangeGoesOnWithTheChecks) {
  NoPauses noPauses;
  platform::ScriptedUi ui;
  ui.Answer(63000, u"#2");
  FugouTableBuilder b;
  Configure(b, true);
  b.Build(U(kText));
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_EQ(b.GetResultCount(), 0);
  EXPECT_EQ(b.GetEntryCount(), 5);
  EXPECT_EQ(b.GetFugouVariantCount(), 1);
  EXPECT_TRUE(b.GetShijigoFound());
  EXPECT_EQ(b.GetLines().Count(), 4);
}

// Every option is on here, so the missing form shows that the build ends before the range question
// when detection finds nothing. The second text has a numeral, but as a figure reference, which
// yields no entry.
TEST(Build, NoEntryStopsAfterDetectionWithoutAQuestion) {
  NoPauses noPauses;
  for (const char* text : {"", "図１０に示す。", "数字のない文。"}) {
    SCOPED_TRACE(text);
    // A new one for each text, so that Shown() and Errors() speak for this build alone.
    platform::ScriptedUi ui;
    FugouTableBuilder b;
    Configure(b, true);
    b.Build(U(text));
    EXPECT_TRUE(ui.Shown().empty());
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(b.GetEntryCount(), 0);
    EXPECT_EQ(b.GetLines().Count(), 0);
    EXPECT_EQ(b.GetResultCount(), 0);
    EXPECT_EQ(b.GetFugouVariantCount(), 0);
    EXPECT_FALSE(b.GetShijigoFound());
  }
}
