// Layout presets, the layout commands and the two new documents.
#include "services/layout/LayoutPresets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "doctools/editing/LayoutCommands.h"
#include "doctools/editing/NewDocuments.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using platform::DialogWindow;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// Checks the layout rows, the commands that apply them and the two commands that create documents,
// by comparing recorded events in order. Preset numbers 1 to 3 choose a row; FireDocFmtPreset
// sends it, ApplyDocFmtPreset can add a report, and SetDocumentLayout can first ask about page
// numbers. CreateNewSpecDocument takes its preset from dialog 261, which opens on the stored
// settings. A Session pairs a harness with a scripted user, and a new one per case keeps the
// events and answers of the cases apart.
struct Session {
  KernelHarness h;
  platform::ScriptedUi ui;
};

// The arguments are the top, bottom, left, right, header and footer distances in points, then the
// layout mode and the line spacing. The leading 42.519691 is 15 mm × 2.834646.
constexpr const char* kPreset1 =
    "DocFmtSet(42.519691, 43.937012, 52.440952, 52.440952, 28.346460, 28.346460, 1, 15.000000)";
constexpr const char* kPreset2 =
    "DocFmtSet(65.196861, 85.039383, 52.440952, 52.440952, 28.346460, 28.346460, 1, 23.500000)";
// Preset 3 differs from preset 2 in the side margins, 27.5 mm instead of 18.5 mm, and in the
// layout mode.
constexpr const char* kPreset3 =
    "DocFmtSet(65.196861, 85.039383, 77.952766, 77.952766, 28.346460, 28.346460, 3, 23.500000)";
// The drawing margins are 18 mm at the sides and 8 mm elsewhere, and the line spacing passed is 0.
constexpr const char* kDrawing =
    "DocFmtSet(22.677168, 22.677168, 51.023628, 51.023628, 22.677168, 22.677168, 1, 0.000000)";

// The message boxes of the transcript, as "caption | text".
std::vector<std::string> Boxes(const platform::ScriptedUi& ui) {
  std::vector<std::string> boxes;
  for (const std::string& l : ui.TranscriptLines()) {
    // With position 0, rfind can match at the very start or not at all, so this keeps the lines
    // that begin with the prefix.
    if (l.rfind("msgbox: ", 0) != 0) continue;
    // A line holds the caption, the text and the buttons with bars between them. The inner search
    // finds the first bar, the 3 steps over it, and the outer search finds the bar that ends the
    // text.
    const std::size_t end = l.find(" | ", l.find(" | ") + 3);
    // 8 is the length of the prefix. With an empty caption the result starts with the bar itself,
    // as in the expected strings below.
    boxes.push_back(l.substr(8, end - 8));
  }
  return boxes;
}

}  // namespace

TEST(LayoutPresets, RowsAreMillimetresInPoints) {
  constexpr float kPointsPerMm = 2.834646f;
  struct Case {
    std::int64_t preset;  // 0: the drawing margins
    double mm[6];         // top, bottom, left, right, header, footer
    std::int32_t layoutMode;
    float lineSpace;
    const char* name;
  } cases[] = {
      {1, {15, 15.5, 18.5, 18.5, 10, 10}, 1, 15.0f, "40字×50行"},
      {2, {23, 30, 18.5, 18.5, 10, 10}, 1, 23.5f, "40字×29行"},
      {3, {23, 30, 27.5, 27.5, 10, 10}, 3, 23.5f, "36字×29行"},
      {0, {8, 8, 18, 18, 8, 8}, 1, 0.0f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preset);
    // Number 0 is this table's own sign for the drawing margins. DocFmtPresetRow has no row for
    // it, as the loop further down shows, so its result must not be dereferenced.
    const DocFmtPreset row = c.preset == 0 ? DrawingMargins() : *DocFmtPresetRow(c.preset);
    const float got[] = {row.TopMg, row.BottomMg, row.LeftMg, row.RightMg, row.HeaderDist, row.FooterDist};
    // The product is taken in double, narrowed to float and compared exactly, so a row computed
    // with another factor or another rounding can fail here.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], static_cast<float>(c.mm[i] * kPointsPerMm)) << i;
    EXPECT_EQ(row.LayOutMode, c.layoutMode);
    EXPECT_EQ(row.LineSpace, c.lineSpace);
    EXPECT_EQ(S(DocFmtPresetName(c.preset)), c.name);
  }
  // Numbers on both sides of 1 to 3 give no row and an empty name.
  for (std::int64_t other : {-1, 0, 4, 7}) {
    EXPECT_FALSE(DocFmtPresetRow(other)) << other;
    EXPECT_EQ(DocFmtPresetName(other), u"") << other;
  }
}

TEST(LayoutPresets, PresetInItsUndoRecordByWordVersion) {
  // Word 2010 and 2016 get an undo record, 2007 does not. An unknown preset still opens and closes
  // its record with nothing in between, so start and end stay paired.
  struct Case {
    std::int32_t wordVersion;
    std::int64_t preset;
    std::vector<std::string> events;
    const char* name;
  } cases[] = {
      {2016, 3, {"UndoRecordStart(vn文書フォーマット)", kPreset3, "UndoRecordEnd()"}, "36字×29行"},
      {2010, 1, {"UndoRecordStart(vn文書フォーマット)", kPreset1, "UndoRecordEnd()"}, "40字×50行"},
      {2007, 2, {kPreset2}, "40字×29行"},
      {2016, 0, {"UndoRecordStart(vn文書フォーマット)", "UndoRecordEnd()"}, ""},
      {2016, 4, {"UndoRecordStart(vn文書フォーマット)", "UndoRecordEnd()"}, ""},
      {2007, 4, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wordVersion) + " preset " + std::to_string(c.preset));
    Session s;
    s.h.Object().put_WordVersion(c.wordVersion);
    EXPECT_EQ(S(FireDocFmtPreset(s.h.Api(), c.preset)), c.name);
    EXPECT_EQ(s.h.events, c.events);
  }
}

TEST(LayoutPresets, ApplyReportsOnlyWhenAsked) {
  Session s;
  ApplyDocFmtPreset(s.h.Api(), 1, false);
  EXPECT_THAT(s.ui.TranscriptLines(), IsEmpty());
  s.ui.Answer(61000, u"OK");
  // Preset 0 has an empty name, so the report starts straight with となるように. It is shown even though
  // no layout was sent.
  ApplyDocFmtPreset(s.h.Api(), 0, true);
  EXPECT_THAT(Boxes(s.ui), ElementsAre(" | となるように、余白と行送りを設定しました。"));
  EXPECT_THAT(s.h.events, ElementsAre("UndoRecordStart(vn文書フォーマット)", kPreset1, "UndoRecordEnd()",
                                      "UndoRecordStart(vn文書フォーマット)", "UndoRecordEnd()"));
}

TEST(LayoutPresets, LayoutCommandsAskForPageNumbersFirst) {
  // Page numbers come before the layout, and each sits in an undo record of its own, so the two
  // can be undone separately. Answering No skips the first and leaves the second as it was.
  struct Case {
    const char* name;
    std::int32_t wordVersion;
    const char* answer;
    std::vector<std::string> events;
  } cases[] = {
      {"Yes: page numbers in their own record first", 2016, "はい",
       {"UndoRecordStart(vnページ番号)", "PageNumAdd(0)", "UndoRecordEnd()", "UndoRecordStart(vn文書フォーマット)",
        kPreset3, "UndoRecordEnd()"}},
      {"No: the layout all the same", 2016, "いいえ",
       {"UndoRecordStart(vn文書フォーマット)", kPreset3, "UndoRecordEnd()"}},
      {"Word 2007: no undo records", 2007, "はい", {"PageNumAdd(0)", kPreset3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.h.Object().put_WordVersion(c.wordVersion);
    // Answers are used in order: this one goes to the page-number question and the OK to the
    // report.
    s.ui.Answer(61000, U(c.answer));
    s.ui.Answer(61000, u"OK");
    SetDocumentLayout(s.h.Api(), 3, true);
    EXPECT_TRUE(s.ui.Errors().empty());
    EXPECT_EQ(s.h.events, c.events);
    EXPECT_THAT(Boxes(s.ui), ElementsAre("体裁の設定 | 右下余白にページ番号を付加しますか？",
                                         " | 36字×29行となるように、余白と行送りを設定しました。"));
  }
  // Without the user: no question and no report.
  Session quiet;
  // False drops both boxes and the page numbers with them, and the layout is sent alone.
  SetDocumentLayout(quiet.h.Api(), 2, false);
  EXPECT_THAT(quiet.h.events, ElementsAre("UndoRecordStart(vn文書フォーマット)", kPreset2, "UndoRecordEnd()"));
  EXPECT_THAT(quiet.ui.TranscriptLines(), IsEmpty());
}

TEST(NewDocuments, DescriptionDocumentFromDialog261) {
  // List positions count from 0 and stored layouts from 1, so item 2 sends preset 3 and is written
  // as 3. A missing page-number setting opens checked. A stored 7 opens on item 0 and is written
  // back as 1 by 作成, but stays 7 after a cancel.
  struct Case {
    const char* name;
    const char* storedFmt;       // "" for none
    const char* storedPageNums;  // "" for none
    const char* answer;          // dialog 261
    int openedOn;                // the list item selected at start
    bool openedChecked;
    std::vector<std::string> events;
    const char* report;          // "" for no report
    const char* fmtAfter;
    const char* pageNumsAfter;
  } cases[] = {
      {"36×29 with page numbers", "", "", "select:359=2|作成", 0, true,
       {"ScreenUpdate(0)", "DocAdd(NODELETE)", "UndoRecordStart(vn文書フォーマット)", kPreset3, "UndoRecordEnd()",
        "PageNumAdd(0)", "ScreenUpdate(-1)"},
       " | 請求の範囲・明細書・要約書のフォーマットを適用して、新規文書を作成しました。 / "
       "この新規文書には、36字×29行の体裁が設定され、また、右下余白にページ番号が付加されました。",
       "3", "True"},
      {"40×29 without page numbers", "3", "True", "select:359=1|uncheck:333|作成", 2, true,
       {"ScreenUpdate(0)", "DocAdd(NODELETE)", "UndoRecordStart(vn文書フォーマット)", kPreset2, "UndoRecordEnd()",
        "ScreenUpdate(-1)"},
       " | 請求の範囲・明細書・要約書のフォーマットを適用して、新規文書を作成しました。 / "
       "この新規文書には、40字×29行の体裁が設定されました。",
       "2", "False"},
      {"an unknown stored layout opens on 40×50 and is written as 1", "7", "False", "作成", 0, false,
       {"ScreenUpdate(0)", "DocAdd(NODELETE)", "UndoRecordStart(vn文書フォーマット)", kPreset1, "UndoRecordEnd()",
        "ScreenUpdate(-1)"},
       " | 請求の範囲・明細書・要約書のフォーマットを適用して、新規文書を作成しました。 / "
       "この新規文書には、40字×50行の体裁が設定されました。",
       "1", "False"},
      {"help leaves it open", "2", "", "help|作成", 1, true,
       {"ScreenUpdate(0)", "DocAdd(NODELETE)", "UndoRecordStart(vn文書フォーマット)", kPreset2, "UndoRecordEnd()",
        "PageNumAdd(0)", "ScreenUpdate(-1)"},
       " | 請求の範囲・明細書・要約書のフォーマットを適用して、新規文書を作成しました。 / "
       "この新規文書には、40字×29行の体裁が設定され、また、右下余白にページ番号が付加されました。",
       "2", "True"},
      {"cancel", "7", "False", "select:359=2|キャンセル", 0, false, {}, "", "7", "False"},
      {"the close box", "", "", "close", 0, true, {}, "", "", ""},
      {"escape", "2", "", "escape", 1, true, {}, "", "2", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    if (*c.storedFmt) s.h.SetSetting(u"Option", u"DocNewFmt", U(c.storedFmt));
    if (*c.storedPageNums) s.h.SetSetting(u"Option", u"DocNewPageNumAdd", U(c.storedPageNums));
    // Runs before the parsed steps, so it sees the state loaded from the settings and not the
    // choice the answer makes.
    std::vector<platform::DialogStep> steps{platform::InspectDialog([&](DialogWindow& d) {
      EXPECT_THAT(d.GetDlgItem(359)->items, ElementsAre(u"40×50", u"40×29", u"36×29"));
      EXPECT_EQ(d.GetDlgItem(359)->curSel, c.openedOn);
      EXPECT_EQ(d.GetDlgItem(333)->check == BST_CHECKED, c.openedChecked);
      EXPECT_EQ(d.FocusId(), 359);
    })};
    const auto answer = platform::ParseAnswerLine(U(c.answer), nullptr);
    ASSERT_TRUE(answer);
    steps.insert(steps.end(), answer->begin(), answer->end());
    s.ui.Answer(261, steps);
    // Leaving the dialog without 作成 shows no report, so no OK is queued for it.
    if (*c.report) s.ui.Answer(61000, u"OK");
    CreateNewSpecDocument(s.h.Api());
    EXPECT_THAT(s.ui.Errors(), IsEmpty());
    // The page numbers follow the layout here and have no undo record, unlike those of
    // SetDocumentLayout.
    EXPECT_EQ(s.h.events, c.events);
    if (*c.report) {
      EXPECT_THAT(Boxes(s.ui), ElementsAre(c.report));
    } else {
      EXPECT_THAT(Boxes(s.ui), IsEmpty());
    }
    // Read straight from the file, where the empty default shows a key that was not written.
    CIniFile ini(s.h.SettingsPath());
    EXPECT_EQ(S(ini.GetString(u"Option", u"DocNewFmt", u"")), c.fmtAfter);
    EXPECT_EQ(S(ini.GetString(u"Option", u"DocNewPageNumAdd", u"")), c.pageNumsAfter);
  }
}

TEST(NewDocuments, HelpOfDialog261AndDrawingDocuments) {
  Session s;
  s.ui.Answer(261, u"help|close");
  CreateNewSpecDocument(s.h.Api());
  // Help does not close the dialog; the close box then ends it with 0, and no report follows.
  EXPECT_THAT(s.ui.TranscriptLines(),
              ElementsAre("help: C:\\dot\\vnktHelp.chm#10367", "dialog: 261 原稿の新規作成 -> 0"));

  // The drawing document: no question, no undo record, no setting.
  Session d;
  d.ui.Answer(61000, u"OK");
  CreateNewDrawingDocument(d.h.Api());
  // Everything lies between the two screen updates, and the margins are sent without an undo
  // record. DocAdd has no argument here, whereas the description document passes NODELETE.
  EXPECT_THAT(d.h.events, ElementsAre("ScreenUpdate(0)", "DocAdd()", kDrawing, "PrintView(1)", "ScreenUpdate(-1)"));
  EXPECT_THAT(Boxes(d.ui), ElementsAre(" | 図面貼付け用の新規文書を作成しました。"));

  Session m;
  m.ui.Answer(61000, u"OK");
  SetSmallMarginsForDrawings(m.h.Api());
  // The same margins are sent alone, with no new document, view change or screen update around
  // them.
  EXPECT_THAT(m.h.events, ElementsAre(kDrawing));
  EXPECT_THAT(Boxes(m.ui),
              ElementsAre(" | 大サイズの図面を貼り付けてもページからはみ出さないように、図面の上下左右余白を小さく設定しました。"));
}
