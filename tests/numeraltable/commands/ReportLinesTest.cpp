// The table lines and the variant section of a report, from hand-made entries and lines.
#include "numeraltable/commands/ReportLines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/strings/Numbers.h"
#include "platform/os/TickCount.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/numeraltable/NumeralTableTestSupport.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using numeral_testing::Entry;
using numeral_testing::Lines;
using numeral_testing::NoPauses;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Entries e0..e(n-1): element "要素k", numeral "k", contexts "左k" and "右k".
std::vector<FugouEntry> Entries(int n) {
  std::vector<FugouEntry> entries;
  for (int k = 0; k < n; ++k) {
    const std::string i = std::to_string(k);
    FugouEntry e = Entry(("要素" + i).c_str(), i.c_str());
    e.EFLeft = testing_text::U("左" + i);
    e.EFRight = testing_text::U("右" + i);
    entries.push_back(e);
  }
  return entries;
}

std::string Line(int k, int colour, const char* align = "0") {
  const std::string i = std::to_string(k);
  return "FTTypeText(左" + i + ", 要素" + i + ", " + i + ", 右" + i + ", " + std::to_string(colour) + ", 0, " + align + ")";
}

FugouReportSettings Settings(bool grayOut, bool disUniteCheck, bool rightAlign = false) {
  FugouReportSettings s;
  s.GrayOut = grayOut;
  s.DisUniteCheck = disUniteCheck;
  s.RightAlign = rightAlign;
  return s;
}

struct Writer {
  NoPauses noPauses;
  platform::ScriptedUi ui;
  KernelHarness h;
  CProgress progress;
  Writer() { progress.Create(); }
  ~Writer() { progress.DestroyWindow(); }
  std::vector<int> Positions() { return progress.GetDlgItem(62001)->posHistory; }
};

}  // namespace

TEST(ReportLines, MarkedLinesAlternateTheirColourAcrossUnmarkedOnes) {
  // Lines 0 (marked), 1, 2 (marked), 3 (marked): yellow, none, turquoise,
  // yellow. Without DisUniteCheck every line goes out uncoloured, and the
  // alternation still moves on underneath.
  FugouLineList lines = Lines({{0, 1}, {2}, {3, 4}, {5}});
  for (std::int64_t i : {0, 2, 3}) {
    FugouLine l = lines.GetAt(i);
    l.ElementMismatch = true;
    lines.SetAt(i, l);
  }
  const struct {
    bool disUniteCheck;
    std::vector<int> colours;  // per entry 0..5
  } cases[] = {{true, {7, 7, 0, 3, 3, 7}}, {false, {0, 0, 0, 0, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.disUniteCheck);
    Writer w;
    const std::int64_t chars = WriteTableLines(w.h.Api(), Entries(6), lines, Settings(true, c.disUniteCheck), w.progress);
    std::vector<std::string> want;
    for (int k = 0; k < 6; ++k) want.push_back(Line(k, c.colours[k]));
    EXPECT_THAT(w.h.events, ElementsAreArray(want));
    EXPECT_EQ(chars, 6 * 4);  // 要素k + k
  }
}

TEST(ReportLines, AnEntryIsNotWrittenTwiceInARowNorWhenSwitchedOff) {
  std::vector<FugouEntry> entries = Entries(4);
  entries[3].Disabled = true;
  // e1 ends line 0 and starts line 1: written once. e0 comes back two lines
  // later: written again. e3 is switched off.
  const FugouLineList lines = Lines({{0, 1}, {1, 2}, {0, 3}});
  Writer w;
  WriteTableLines(w.h.Api(), entries, lines, Settings(true, true), w.progress);
  EXPECT_THAT(w.h.events, ElementsAre(Line(0, 0), Line(1, 0), Line(2, 0), Line(0, 0)));
}

TEST(ReportLines, ContextsOnlyWithGrayOutAndRightAlignAsTrue) {
  std::vector<FugouEntry> entries = Entries(1);
  entries[0].ShijigoCheckHighLightLen = 2;
  Writer w;
  WriteTableLines(w.h.Api(), entries, Lines({{0}}), Settings(false, true, true), w.progress);
  EXPECT_THAT(w.h.events, ElementsAre("FTTypeText(, 要素0, 0, , 0, 2, -1)"));
}

TEST(ReportLines, TheWindowIsGivenAPauseOnlyWhenItsBarMoves) {
  // Each line's pause used to be 10 ms whatever happened: 3,000 lines waited
  // 30 s. Now a long table pauses at most 100 times.
  const struct {
    int entries;
    std::uint32_t pausedMs;
  } cases[] = {{1, 10}, {3, 30}, {100, 1000}, {250, 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries);
    Writer w;
    w.ui.PauseForRepaints(true);  // a window system that needs them
    std::vector<std::vector<std::int64_t>> perLine;
    for (int k = 0; k < c.entries; ++k) perLine.push_back({k});
    WriteTableLines(w.h.Api(), Entries(c.entries), Lines(perLine), Settings(true, true), w.progress);
    EXPECT_EQ(GetTickCount(), c.pausedMs);
    EXPECT_EQ(w.h.events.size(), static_cast<std::size_t>(c.entries));
    EXPECT_EQ(w.Positions().back(), 200);
    EXPECT_EQ(w.progress.GetDlgItem(62002)->text, u"レポートに書込み中(" + IntToStr(c.entries) + u")...");
  }
}

TEST(ReportLines, VariantSectionListsEachGroupInItsColourWithItsContexts) {
  std::vector<FugouEntry> entries = Entries(5);
  entries[0].VariantGroup = 2;
  entries[1].VariantGroup = 1;
  entries[2].VariantGroup = 2;
  entries[3].VariantGroup = 1;
  entries[3].Disabled = true;
  entries[4].VariantGroup = 1;
  entries[4].ShijigoCheckHighLightLen = 1;  // never marked here
  Writer w;
  WriteVariantSection(w.h.Api(), entries, 2, Settings(false, false, true), w.progress);
  EXPECT_THAT(w.h.events, ElementsAre(std::string("FTTypeTextSec(") + testing_text::S(kVariantsFoundHeading) + ")",
                                      Line(1, 7, "-1"), Line(4, 7, "-1"), Line(0, 3, "-1"), Line(2, 3, "-1")));
  EXPECT_EQ(w.Positions().back(), 300);

  Writer none;
  WriteVariantSection(none.h.Api(), entries, 0, Settings(true, true), none.progress);
  EXPECT_THAT(none.h.events, ElementsAre(std::string("FTTypeTextSec(") + testing_text::S(kNoVariantsHeading) + ")"));
}
