// The numeral slide replacement and marking, carried out on a Word-side document.
#include "doctools/numerals/FugouReplace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "kernel/frame/DriveLog.h"
#include "tests/doctools/numerals/NumeralToolFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing_text::S;
using testing_text::U;

namespace {

// Numerals in and out of 10..30, a conflict (32 and 35 lie in 31..35, where
// 10..30 moved by 5 lands), claim, figure and paragraph numbers, a group.
const char16_t kDoc[] =
    u"【０００１】\r装置１０は、本体１２と、蓋２０と、軸３０と、ばね３２と、ピン３５と、台５と、脚４０とを備える。"
    u"図１に示す請求項２の装置１０。部材１０ａ、１０ｂ。\r";

// Steps of one answer to dialog 220, split at the bars: 255 picks the range choice, 259 and 260
// hold its ends, 256 the increment, and 379 the treatment of numerals outside the range. Position
// 2 of that list gives the grey and red marks expected below.
constexpr const char* kSlideAnswer = "#255|259=10|260=30|256=5|select:379=2|置換え実行";

class FugouReplaceTest : public NumeralToolFixture {
 protected:
  // Opens the settings file anew at each call, so it sees what the command has stored. The
  // fallback "(none)" tells a key that was not written from one stored with a value.
  std::string Setting(std::u16string_view key) {
    CIniFile ini(h.SettingsPath());
    return S(ini.GetString(u"Option_FugouReplace", key, u"(none)"));
  }
  // Takes the fifth value of the decoded row 00, which the tests compare with the number of
  // characters typed.
  std::int64_t TypedCount() {
    CIniFile ini(h.SettingsPath());
    return DriveLogDecodeRow(ini.GetString(u"DriveLog", u"00", u""))[4];
  }
  // Compares from position 0, so a prefix without its closing part also catches texts that differ
  // in their tail, such as a growing row of dots. Order and repeats are kept, which lets a test
  // check how often a text was shown.
  std::vector<std::string> Status(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& e : h.events)
      if (e.rfind("StatusBarOut(" + prefix, 0) == 0) out.push_back(e);
    return out;
  }
};

}  // namespace

// Eleven numerals are found: seven lie in 10..30 and move, while 32, 35, 5 and 40 stay. The
// paragraph, figure and claim numbers are not counted. The typed count of 16 comes from five
// two-character numerals and from １５ａ and １５ｂ with three characters each: 5×2 + 2×3.
TEST_F(FugouReplaceTest, SlideReplacementWithOutOfRangeAndConflictingNumerals) {
  const std::u16string doc(kDoc);
  // The caret stands behind eight of the numerals. Each edit before it swaps two digits for two
  // digits, so the position must come out unchanged although text was retyped.
  const std::size_t caret = doc.find(u"とを備える");
  Open(doc, caret, caret);
  // Answers are queued by dialog id. The three message boxes share 61000, so their answers must be
  // queued in the order in which the boxes appear.
  ui.Answer(220, U(kSlideAnswer));
  ui.Answer(61000, u"はい");  // the confirmation
  ui.Answer(61000, u"OK");    // the conflict question
  ui.Answer(61000, u"OK");    // the report
  FugouReplace(h.Api(), 0);

  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_EQ(S(Text()),
            "【０００１】\r装置１５は、本体１７と、蓋２５と、軸３５と、ばね３２と、ピン３５と、台５と、脚４０とを備える。"
            "図１に示す請求項２の装置１５。部材１５ａ、１５ｂ。\r");
  // Marks are listed in document order with their highlight colour: 7 yellow for moved numerals, 6
  // red for conflicts, 16 grey for the others out of range. The two ３５ differ in colour because
  // the first is the moved 30 and the second the untouched 35.
  EXPECT_THAT(Marks(), ElementsAre(Mark{"１５", 7}, Mark{"１７", 7}, Mark{"２５", 7}, Mark{"３５", 7},
                                   Mark{"３２", 6}, Mark{"３５", 6}, Mark{"５", 16}, Mark{"４０", 16},
                                   Mark{"１５", 7}, Mark{"１５ａ", 7}, Mark{"１５ｂ", 7}));
  const auto boxes = Lines("msgbox:");
  // Must stop the test on failure, since the boxes are read by index below. Box 0 is the
  // confirmation, box 1 the conflict question and box 2 the report.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[1],
            "msgbox: 置換え前の干渉チェック | 置き換えた場合に干渉する符号を見つけました(３２)。赤い蛍光ペンでマークします。 /  / "
            "※干渉する符号は、この符号をはじめとして、全部で 2箇所見つかっています。 / "
            "今の時点なら、[キャンセル]を選択して置換え処理を中止することもできます。 / [OK]を選択すると続行します。 | "
            "OK*, キャンセル -> OK (1)");
  EXPECT_EQ(boxes[2],
            "msgbox: 符号の置換え | 符号の置換えが完了しました。 / 文書中から11箇所の符号が検出され、"
            "指定された範囲を満たす7箇所の符号を置き換えました（黄でマーク）。 /  / "
            " ※ 指定された範囲外のため、置き換えなかった符号（4箇所）がありました（灰と赤でマーク）。 / "
            " また、範囲外の符号のうち、置換え後の番号に干渉する符号（2箇所）を検出しました（特に赤でマーク）。 | OK* -> OK (1)");
  // One undo record; the caret back in its place; the choices kept; 16 characters typed.
  EXPECT_THAT(word.closedUndoRecords, ElementsAre(u"vn入力[符号の置き換え]"));
  EXPECT_TRUE(word.openUndoRecords.empty());
  EXPECT_TRUE(word.screenUpdating);
  EXPECT_EQ(word.Active().SelStart(), caret);
  EXPECT_EQ(word.Active().SelEnd(), caret);
  EXPECT_EQ(Setting(u"HighLight"), "True");
  EXPECT_EQ(Setting(u"HighLightOutRange"), "2");
  EXPECT_EQ(TypedCount(), 16);
}

TEST_F(FugouReplaceTest, MarkingOnlyMarks) {
  const std::u16string doc(kDoc);
  Open(doc, 9, 9);
  ui.Answer(220, u"#255|259=10|260=20|マークする");
  ui.Answer(61000, u"OK");
  FugouReplace(h.Api(), 1);

  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_EQ(Text(), doc);
  EXPECT_THAT(Marks(), ElementsAre(Mark{"１０", 7}, Mark{"１２", 7}, Mark{"２０", 7}, Mark{"１０", 7},
                                   Mark{"１０ａ", 7}, Mark{"１０ｂ", 7}));
  EXPECT_THAT(Lines("msgbox:"),
              ElementsAre("msgbox: 符号のマーク | 符号のマークが完了しました。 / 文書中から11箇所の符号が検出され、"
                          "指定された範囲を満たす6箇所の符号をマークしました（黄でマーク）。 | OK* -> OK (1)"));
  // Marking has to work without typing: a retyped numeral would leave the same text behind, so
  // comparing the text alone would not show it.
  EXPECT_THAT(h.DocumentEvents(), Not(Contains(StartsWith("TypeText"))));
  EXPECT_THAT(word.closedUndoRecords, ElementsAre(u"vn入力[符号のマーク]"));
  EXPECT_EQ(word.Active().SelEnd(), 9u);
  // Marking does not store the out-of-range choice, so the key a replacement would write is still
  // absent.
  EXPECT_EQ(Setting(u"HighLightOutRange"), "(none)");
  EXPECT_EQ(TypedCount(), 0);
}

// The conflict question comes after the confirmation but before the first edit or mark, so Cancel
// leaves both text and colours as they were. The last queued OK closes the notice that the
// replacement was stopped.
TEST_F(FugouReplaceTest, CancellingTheConflictQuestionChangesNothing) {
  const std::u16string doc(kDoc);
  Open(doc);
  ui.Answer(220, U(kSlideAnswer));
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"キャンセル");
  ui.Answer(61000, u"OK");
  FugouReplace(h.Api(), 0);

  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_EQ(Text(), doc);
  EXPECT_THAT(Marks(), IsEmpty());
  EXPECT_EQ(Lines("msgbox:").back(), "msgbox:  | 置換え処理を中止しました。 | OK* -> OK (1)");
  // The first conflicting numeral stays selected; the undo record is empty.
  EXPECT_EQ(S(word.Active().SelText()), "３２");
  EXPECT_THAT(word.closedUndoRecords, ElementsAre(u"vn入力[符号の置き換え]"));
  EXPECT_TRUE(word.screenUpdating);
}

// The caret moves with the edits of the numerals that end at or before it,
// and a selection grows with every edit inside it.
TEST_F(FugouReplaceTest, CaretAndSelectionFollowTheEdits) {
  // In the row text ９ covers positions 2 to 3 and ８ covers 5 to 6. Adding 5 turns them into １４ and
  // １３, so each edit adds one unit. A caret at 7 has both edits before it and goes to 9; a caret
  // at 2 has none before it and stays. A selection of 3 to 7 holds just the second numeral and
  // ends at 8.
  const struct {
    const char* note;
    std::size_t start, end;
    const char* scope;  // the answer to the scope question, "" when none is asked
    const char* text;
    std::size_t newStart, newEnd;
  } rows[] = {
      {"caret right after a numeral", 3, 3, "", "部材１４と台１３を置く。\r", 4, 4},
      {"caret inside a numeral", 2, 2, "", "部材１４と台１３を置く。\r", 2, 2},
      {"caret after both", 7, 7, "", "部材１４と台１３を置く。\r", 9, 9},
      {"selection ending right after a numeral", 0, 6, "はい", "部材１４と台１３を置く。\r", 0, 8},
      {"selection of the second numeral only", 3, 7, "はい", "部材９と台１３を置く。\r", 3, 8},
      // The whole document from a selection: the caret goes back to its end.
      {"selection, whole document", 0, 6, "いいえ", "部材１４と台１３を置く。\r", 8, 8},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.note);
    Open(u"部材９と台８を置く。\r", r.start, r.end);
    // The scope question is put when there is a selection. Its answer must be queued ahead of the
    // confirmation and the report, because all three use id 61000 and are served in order.
    if (*r.scope) ui.Answer(61000, U(r.scope));
    ui.Answer(220, u"256=5|置換え実行");
    ui.Answer(61000, u"はい");
    ui.Answer(61000, u"OK");
    FugouReplace(h.Api(), 0);
    EXPECT_THAT(ui.Errors(), IsEmpty());
    EXPECT_EQ(S(Text()), r.text);
    EXPECT_EQ(word.Active().SelStart(), r.newStart);
    EXPECT_EQ(word.Active().SelEnd(), r.newEnd);
  }
}

// The first numeral starts at unit 4 but is character 3, and the second starts at unit 10 but is
// character 8. Mixing the two counts would retype and colour the wrong places, and the error would
// grow with each such character.
TEST_F(FugouReplaceTest, PositionsCountCodeUnits) {
  // 𠮷 is one character of two code units; every move is measured in units.
  Open(u"𠮷部材１０と𠮷台２０。\r", 0, 0);
  ui.Answer(220, u"256=5|置換え実行");
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"OK");
  FugouReplace(h.Api(), 0);
  EXPECT_EQ(S(Text()), "𠮷部材１５と𠮷台２５。\r");
  EXPECT_THAT(Marks(), ElementsAre(Mark{"１５", 7}, Mark{"２５", 7}));
}

TEST_F(FugouReplaceTest, ProgressCountsTheHitsLookedAt) {
  // Ten figure numbers are dropped before the one numeral that stays: the
  // progress text comes after the fifth and the tenth hit, not after each
  // dropped one.
  Open(u"図１、図２、図３、図４、図５、図６、図７、図８、図９、図１１に部材１０を示す。\r");
  ui.Answer(220, u"256=5|置換え実行");
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"OK");
  FugouReplace(h.Api(), 0);
  // Eleven hits are looked at and a text appears at each fifth, so two are expected; a third would
  // need fifteen hits. The dots grow by one each time.
  EXPECT_THAT(Status("検索結果を整理しています"),
              ElementsAre("StatusBarOut(検索結果を整理しています., 0)", "StatusBarOut(検索結果を整理しています.., 0)"));
  EXPECT_THAT(Status("要素名を解析し"), IsEmpty());  // one hit kept
  EXPECT_THAT(Marks(), ElementsAre(Mark{"１５", 7}));
}

// The first number has 19 digits and stays, the second has 18 and is read. The limit concerns
// reading, not writing: eighteen nines plus 1 gives a result of 19 digits, which is typed in full.
TEST_F(FugouReplaceTest, NumbersTooLongToReadAreLeftAlone) {
  Open(u"部材1234567890123456789と台999999999999999999を置く。\r");
  ui.Answer(220, u"256=1|置換え実行");
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"OK");
  FugouReplace(h.Api(), 0);
  EXPECT_EQ(S(Text()), "部材1234567890123456789と台1000000000000000000を置く。\r");
  EXPECT_THAT(Marks(), ElementsAre(Mark{"1000000000000000000", 7}));
  EXPECT_THAT(Lines("msgbox:").back(), testing::HasSubstr("文書中から2箇所の符号が検出され、すべての箇所の符号を置き換えました"));
}

TEST_F(FugouReplaceTest, StopsAndOtherEnds) {
  // A null text means that the document must equal the row's own input. The undo flag shows when
  // the record is opened: a search that finds nothing still leaves one, while an empty document or
  // a cancelled dialog ends the command earlier. In the green row 10 − 15 gives −５ in colour 11,
  // and 20 − 15 gives ５ in yellow.
  const struct {
    const char* note;
    const char16_t* doc;
    int mode;
    std::vector<std::pair<int, const char*>> answers;  // dialog id, answer line
    const char* text;   // the document afterwards
    std::vector<Mark> marks;
    const char* lastBox;  // the last message box, "" for none
    bool undo;            // an undo record was made
  } rows[] = {
      {"nothing found", u"あいう。\r", 0, {{220, "256=5|置換え実行"}, {61000, "はい"}, {61000, "OK"}}, "あいう。\r", {},
       "msgbox:  | 符号の置換え処理を行おうとしましたが、英数字（段落番号などを除く）を１つも検出できませんでした。 | OK* -> OK (1)",
       true},
      {"an empty document", u"", 0, {{61000, "OK"}}, "\r", {},
       "msgbox:  | 文書に何も入力されていない状態では、符号のスライド置換えを行うことはできません。 | OK* -> OK (1)", false},
      {"an empty document, marking", u"", 1, {{61000, "OK"}}, "\r", {},
       "msgbox:  | 文書に何も入力されていない状態では、符号のマークを行うことはできません。 | OK* -> OK (1)", false},
      {"the dialog cancelled", kDoc, 0, {{220, "キャンセル"}}, nullptr, {}, "", false},
      {"nothing in range", u"部材１０と台２０。\r", 0,
       {{220, "#255|259=50|260=60|256=5|select:379=1|置換え実行"}, {61000, "はい"}, {61000, "OK"}}, "部材１０と台２０。\r",
       {{"１０", 16}, {"２０", 16}},
       "msgbox: 符号の置換え | 文書中から符号が2箇所見つかりましたが、指定された範囲を満たす符号は１つも検出できず、置換えは行われませんでした。 | OK* -> OK (1)",
       true},
      {"zero or less in green", u"部材１０と台２０。\r", 0,
       {{220, "#255|259=10|260=20|256=-15|select:379=0|置換え実行"}, {61000, "はい"}, {61000, "OK"}},
       "部材−５と台５。\r", {{"−５", 11}, {"５", 7}},
       "msgbox: 符号の置換え | 符号の置換えが完了しました。 / 文書中から2箇所の符号が検出され、指定された範囲を満たす2箇所の符号を置き換えました（黄と緑でマーク）。 /  /  ※ 置換えの結果、ゼロ又はマイナスとなってしまった符号（1箇所）がありました（特に緑でマーク）。 | OK* -> OK (1)",
       true},
      {"without highlight", u"部材１０と台２０。\r", 0,
       {{220, "uncheck:257|256=5|置換え実行"}, {61000, "はい"}, {61000, "OK"}}, "部材１５と台２５。\r", {},
       "msgbox: 符号の置換え | 符号の置換えが完了しました。 / 文書中から2箇所の符号が検出され、すべての箇所の符号を置き換えました。 | OK* -> OK (1)",
       true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.note);
    // Rows end at different dialogs. With one user for all rows, an answer left over from one
    // would be taken by the next, and the last message box could belong to an earlier row.
    platform::ScriptedUi fresh;  // a user of this row only
    // The document side lives through all rows, so its closed records would add up and spoil the
    // count of 0 or 1 checked for each row.
    word.closedUndoRecords.clear();
    Open(r.doc);
    for (const auto& [id, line] : r.answers) fresh.Answer(id, U(line));
    FugouReplace(h.Api(), r.mode);
    EXPECT_THAT(fresh.Errors(), IsEmpty());
    // Errors alone do not show a dialog that failed to appear; an answer still waiting does.
    EXPECT_EQ(fresh.PendingAnswers(), 0u);
    EXPECT_EQ(S(Text()), r.text ? r.text : S(std::u16string(r.doc)));
    EXPECT_EQ(Marks(), r.marks);
    const auto boxes = LinesStartingWith(fresh, "msgbox:");
    EXPECT_EQ(boxes.empty() ? "" : boxes.back(), r.lastBox);
    EXPECT_EQ(word.closedUndoRecords.size(), r.undo ? 1u : 0u);
  }
}

// Both early ends come before the command touches the document, so the event list must be empty
// each time.
TEST_F(FugouReplaceTest, TheGuardAndTheScopeQuestion) {
  // Deleted revisions shown inline: the guard's dialog and nothing more.
  h.Object().put_DelTextHidden(0);
  Open(kDoc);
  ui.Answer(248, u"escape");
  FugouReplace(h.Api(), 0);
  EXPECT_THAT(ui.Shown(), ElementsAre(248));
  EXPECT_THAT(h.events, IsEmpty());

  // Cancel in the scope question ends the command.
  h.Object().put_DelTextHidden(-1);
  // A second user starts with an empty transcript, so the dialog 248 shown above does not mix with
  // the scope question checked next.
  platform::ScriptedUi user;
  // Positions 7 to 12 cover 装置１０は. A selection that is not empty is what brings up the scope
  // question.
  Open(kDoc, 7, 12);
  user.Answer(61000, u"キャンセル");
  FugouReplace(h.Api(), 1);
  EXPECT_THAT(LinesStartingWith(user, "msgbox:"),
              ElementsAre("msgbox: varnoke  符号のマーク | 選択範囲が設定されています。選択範囲の中だけで符号をマークしますか？ /  / "
                          "　[はい] → 選択範囲だけから符号をマークします。 / 　[いいえ] → 文書の全体から符号をマークします。 / "
                          "　[キャンセル] → 符号のマークを中止します。 | はい*, いいえ, キャンセル, ヘルプ -> キャンセル (2)"));
  EXPECT_THAT(h.events, IsEmpty());
  EXPECT_EQ(Text(), std::u16string(kDoc));
}
