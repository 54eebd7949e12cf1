// One report run on the real engine: what it fires, what it reports back, what it logs.
#include "numeraltable/commands/FugouhyouReport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/store/IniFile.h"
#include "kernel/frame/DriveLog.h"
#include "numeraltable/commands/ReportLines.h"
#include "tests/numeraltable/commands/TableCommandFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// 基板１０ and 支持台１０ share a numeral (a marked line); 基板 carries ２０ too
// (a variant).
constexpr char kText[] = "基板１０と、支持台１０と、基板２０とがある。";

// Switches on contexts, both checks and bracket removal, so that a test has only to turn off what
// it wants to see missing. OpenReport decides whether the run starts a new report or writes into
// one already open.
FugouReportRequest Request(const char* text, bool open) {
  FugouReportRequest r;
  r.Text = U(text);
  r.OpenReport = open;
  r.Settings.GrayOut = true;
  r.Settings.DisUniteCheck = true;
  r.Settings.DisUniteCheckFugou = true;
  r.Settings.KakkoDel = true;
  r.HelpTopic = 10366;
  return r;
}

// The event text of a section heading as the harness records it, for comparing whole lists of
// events.
std::string Sec(const char16_t* text) { return "FTTypeTextSec(" + S(text) + ")"; }

class FugouhyouReportTest : public TableCommandTest {};

}  // namespace

TEST_F(FugouhyouReportTest, ARunWithoutEntriesFiresNothing) {
  h.SetSelection(u"", u"", u"文章だけ。");
  // OpenReport is set here, yet the report stays unopened: opening waits until the detection has
  // found at least one entry.
  const FugouReportOutcome out = WriteFugouhyouReport(h.Api(), Request("文章だけ。", true));
  EXPECT_THAT(h.events, IsEmpty());
  EXPECT_EQ(out.EntryCount, 0);
  EXPECT_FALSE(out.ReportOpened);
  EXPECT_EQ(ui.Transcript().size(), 1u);  // the detection's progress window alone
}

TEST_F(FugouhyouReportTest, TheFirstRunOpensTheReportALaterOneWritesItsSectionOnly) {
  h.SetSelection(u"", u"", U(kText));
  FugouReportRequest first = Request(kText, true);
  first.SelectionOnly = true;
  first.SectionTitle = u"【書類名】明細書";
  const FugouReportOutcome out = WriteFugouhyouReport(h.Api(), first);
  EXPECT_TRUE(out.ReportOpened);
  EXPECT_EQ(out.EntryCount, 3);
  EXPECT_FALSE(out.ShijigoFound);
  // The title has an undo record of its own, closed before the record for the table starts. That
  // second record has no end in this list, so it is still open when the call returns.
  // SelectionOnly adds the words in 《》 to the title, and SectionTitle becomes the first section
  // line.
  EXPECT_THAT(Frame(), ElementsAre("FTDocAdd(test.docx)", "UndoRecordStart(vn符号表タイトル)",
                                   "FTOutputTitle(簡易符号表（varnoke）《選択範囲のみ》)", "UndoRecordEnd()",
                                   "UndoRecordStart(vn符号表作成)", "FTTypeTextSec(【書類名】明細書)",
                                   Sec(kVariantsFoundHeading)));
  EXPECT_THAT(Events("StatusBarOut("),
              ElementsAre("StatusBarOut(レポート文書を作成中です..., 0)", "StatusBarOut(, 0)", "StatusBarOut(, 0)"));
  // Line １０ is marked: its two entries in yellow; ２０ plain; then the variant group.
  const std::vector<std::string> lines = Events("FTTypeText(");
  // Three table entries and then two more for the variant group, since 基板１０ and 基板２０ are written
  // again under the variants heading.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_THAT(lines[0], HasSubstr(", 基板, １０, "));
  EXPECT_THAT(lines[0], testing::EndsWith(", 7, 0, 0)"));
  EXPECT_THAT(lines[1], HasSubstr(", 支持台, １０, "));
  EXPECT_THAT(lines[1], testing::EndsWith(", 7, 0, 0)"));
  EXPECT_THAT(lines[2], HasSubstr(", 基板, ２０, "));
  EXPECT_THAT(lines[2], testing::EndsWith(", 0, 0, 0)"));
  // The characters written count in the activation log: 基板１０ 支持台１０ 基板２０.
  const CIniFile ini(h.SettingsPath());
  // 4 characters for 基板１０, 5 for 支持台１０ and 4 for 基板２０ make 13. The two entries repeated in the
  // variant section are not counted, or the sum would be 21.
  EXPECT_EQ(DriveLogDecodeRow(ini.GetString(u"DriveLog", u"00", u""))[4], 13);

  // Dropped so that the checks below see the second run alone.
  h.events.clear();
  FugouReportRequest later = Request(kText, false);
  // With this check off no variant section is written, heading included, so only the three table
  // entries remain. Without OpenReport and a section title there are no frame events either.
  later.Settings.DisUniteCheckFugou = false;
  const FugouReportOutcome next = WriteFugouhyouReport(h.Api(), later);
  EXPECT_FALSE(next.ReportOpened);
  EXPECT_THAT(Frame(), IsEmpty());
  EXPECT_EQ(Events("FTTypeText(").size(), 3u);
}

TEST_F(FugouhyouReportTest, WithTheInternalLogOnTheBuildIsWrittenToTheDebugLog) {
  h.SetSetting(u"InternalLog", u"LogSwitch", u"1");
  // Queued before the run because the question about opening the log file comes up during it.
  ui.Answer(61000, u"いいえ");  // do not open the file
  h.SetSelection(u"", u"", U(kText));
  (void)WriteFugouhyouReport(h.Api(), Request(kText, true));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_THAT(Boxes()[0], HasSubstr("FugouTableCreate"));
  int logs = 0;
  for (const auto& f : std::filesystem::directory_iterator(h.Root() / "C" / "dot"))
    logs += f.path().filename().string().rfind("vnkt_DebugLog_", 0) == 0 ? 1 : 0;
  // The sum counts the files whose name begins with the prefix, as rfind with position 0 can match
  // only at the start. One run has to leave exactly one log.
  EXPECT_EQ(logs, 1);
  EXPECT_TRUE(ui.Errors().empty());
}
