// The confirmation of page-limited printing (dialog 241) and what it hands to Word.
#include "output/print/PagePrint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "doctools/RevisionTrace.h"
#include "foundation/store/IniFile.h"
#include "foundation/ui/Clipboard.h"
#include "output/print/PageLog.h"
#include "output/print/PrintPageDialog.h"
#include "platform/ui/DialogSteps.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing_text::S;
using testing_text::U;

namespace {

// Holds copies of what the dialog displayed, because the checks run after it has closed.
struct Shown {
  std::string heading, pages;
  bool checked = false;
};

// The step keeps a reference to the target, which must therefore live until the dialog has been
// answered. The place of the step in the answer decides which state it sees, so the tests put it
// first.
platform::DialogStep Read(Shown& out) {
  return platform::InspectDialog([&out](platform::DialogWindow& d) {
    out.heading = S(d.GetDlgItem(CPrintPage::kHeading)->text);
    out.pages = S(d.GetDlgItem(CPrintPage::kPageText)->text);
    out.checked = d.GetDlgItem(CPrintPage::kClipboardCheck)->check == BST_CHECKED;
  });
}

// The reset comes first because pages are ignored until a log has been started. It also discards
// whatever an earlier print left in the list.
void LogPages(KernelApi& k, std::initializer_list<std::pair<int, int>> runs) {
  PageLog(k, -1, -1);
  for (auto [from, to] : runs) PageLog(k, from, to);
}

// The default "(none)" tells a setting that was never stored from one stored as True or False.
std::string Setting(KernelHarness& h) {
  return S(CIniFile(h.SettingsPath()).GetString(u"Option", u"pp_CopyToClip", u"(none)"));
}

}  // namespace

TEST(PagePrint, OkCopiesTheSummaryAndOpensThePrintDialogWithTheRanges) {
  KernelHarness h;
  platform::ScriptedUi ui;
  Shown shown;
  // The steps run in order: the initial state is read, help is opened with the dialog staying up,
  // and only then does OK close it.
  ui.Answer(CPrintPage::IDD, {Read(shown), platform::ClickCaption(u"ヘルプ"), platform::ClickId(IDOK)});
  LogPages(h.Api(), {{3, 3}, {5, 7}});
  PagePrint(h.Api(), u"変更が記録", 10);
  EXPECT_EQ(shown.heading, "全 10ページのうち、変更が記録されているのは以下のページです ;");
  // The dialog lists the pages one by one with their total, while the clipboard text and the event
  // below use the joined ranges.
  EXPECT_EQ(shown.pages, "3,5,6,7\r（総数；4ページ）");
  EXPECT_TRUE(shown.checked);  // nothing stored: True
  EXPECT_THAT(ui.TranscriptLines(), Contains("help: C:\\dot\\vnktHelp.chm#10331"));
  EXPECT_EQ(S(GetClipboardText()), "全10ページ中の第3,5-7ページ、計4ページ");
  EXPECT_THAT(h.DocumentEvents(), ElementsAre("PrintDialog(3,5-7)"));
  // OK replaces the log with the ranges, without the outer commas. This is no longer a running
  // log, so printing again needs a new one.
  EXPECT_EQ(S(h.Api().State().PageRevisionList), "3,5-7");
  EXPECT_EQ(Setting(h), "True");
}

TEST(PagePrint, ClearedCheckBoxIsRememberedAndLeavesTheClipboard) {
  KernelHarness h;
  platform::ScriptedUi ui;
  (void)CopyTextToClipboard(u"before");
  Shown first, second;
  // The two answers are used up in order, one for each call of PagePrint in this test.
  ui.Answer(CPrintPage::IDD, {Read(first), platform::CheckItem(CPrintPage::kClipboardCheck, false),
                              platform::ClickId(IDOK)});
  ui.Answer(CPrintPage::IDD, {Read(second), platform::ClickId(IDCANCEL)});
  // The later pages are logged first, and the ranges keep that order: "5-7,2,3", where the pair
  // 2,3 is too short to be joined.
  LogPages(h.Api(), {{5, 7}, {2, 3}});
  PagePrint(h.Api(), u"書式が設定", 9);
  EXPECT_THAT(h.DocumentEvents(), ElementsAre("PrintDialog(5-7,2,3)"));
  EXPECT_EQ(S(GetClipboardText()), "before");
  EXPECT_EQ(Setting(h), "False");
  EXPECT_THAT(ui.TranscriptLines(), Not(Contains(testing::StartsWith("help:"))));

  // The first print left its ranges in the list, so without a new log the second call would stop
  // before its dialog and leave the second answer unused.
  LogPages(h.Api(), {{1, 1}});
  PagePrint(h.Api(), u"書式が設定", 9);
  // The dialog opens with the value that OK stored in the first call.
  EXPECT_FALSE(second.checked);
}

TEST(PagePrint, CancelKeepsThePagesAndChangesNothingElse) {
  KernelHarness h;
  platform::ScriptedUi ui;
  // The stored value differs from the default, so a Cancel that wrote the default back would be
  // noticed.
  h.SetSetting(u"Option", u"pp_CopyToClip", u"False");
  (void)CopyTextToClipboard(u"before");
  ui.Answer(CPrintPage::IDD, {platform::PressF1(), platform::ClickCaption(u"キャンセル")});
  LogPages(h.Api(), {{1, 2}, {4, 5}});
  PagePrint(h.Api(), u"書式が設定", 5);
  EXPECT_THAT(ui.TranscriptLines(), Contains("help: C:\\dot\\vnktHelp.chm#10332"));
  EXPECT_THAT(h.DocumentEvents(), IsEmpty());
  // Even on Cancel the list has lost its outer commas: ",1,2,4,5," has become "1,2,4,5". The pages
  // are kept one by one, not joined into ranges.
  EXPECT_EQ(S(h.Api().State().PageRevisionList), "1,2,4,5");
  EXPECT_EQ(S(GetClipboardText()), "before");
  EXPECT_EQ(Setting(h), "False");
}

TEST(PagePrint, TwentyPagesALine) {
  KernelHarness h;
  platform::ScriptedUi ui;
  Shown shown;
  ui.Answer(CPrintPage::IDD, {Read(shown), platform::ClickId(IDCANCEL)});
  // 45 pages fill two lines of 20 and one of 5, and the total makes a fourth line.
  LogPages(h.Api(), {{1, 45}});
  PagePrint(h.Api(), u"変更が記録", 45);
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Each piece ends before a CR. The last has none after it, so it is added once the loop is done.
  for (std::size_t cr; (cr = shown.pages.find('\r', from)) != std::string::npos; from = cr + 1)
    lines.push_back(shown.pages.substr(from, cr - from));
  lines.push_back(shown.pages.substr(from));
  ASSERT_EQ(lines.size(), 4u);
  // The comma before a line break stays at the end of the line.
  EXPECT_EQ(lines[0], "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,");
  EXPECT_EQ(lines[2], "41,42,43,44,45");
  EXPECT_EQ(lines[3], "（総数；45ページ）");
}

// Only a started log with at least one page may be printed. A single comma, an empty list, the
// ranges of an earlier print and a revision trace all end in the same message.
TEST(PagePrint, NoLoggedPagesStopsThePrint) {
  using Setup = std::function<void(KernelApi&)>;
  const struct {
    const char* name;
    Setup setup;
  } cases[] = {
      {"a log without pages", [](KernelApi& k) { PageLog(k, -1, -1); }},
      {"a log never started", [](KernelApi&) {}},
      {"a log already printed", [](KernelApi& k) { LogPages(k, {{2, 4}}); k.State().PageRevisionList = u"2-4"; }},
      {"a revision trace", [](KernelApi& k) { RevTraceReset(k); RevTrace(k, 1, 3, 9); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    platform::ScriptedUi ui;
    ui.Answer(61000, u"OK");
    c.setup(h.Api());
    // Kept to show that a refused print leaves the list alone, which matters most for the revision
    // trace, as its data belongs to another function.
    const std::u16string before = h.Api().State().PageRevisionList;
    PagePrint(h.Api(), u"変更が記録", 8);
    // The message is the only thing shown, so the page dialog never opened.
    EXPECT_EQ(ui.Shown(), std::vector<int>{61000});
    EXPECT_THAT(ui.TranscriptLines(),
                Contains(testing::HasSubstr("変更が記録された箇所は１つも見つかりませんでした。印刷を中止しました。")));
    EXPECT_THAT(h.DocumentEvents(), IsEmpty());
    EXPECT_EQ(h.Api().State().PageRevisionList, before);
  }
}
