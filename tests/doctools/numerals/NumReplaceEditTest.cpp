// Dialog 220 driven as a user drives it: the preview rules, the edits kept in step, OK and the confirmation.
#include "doctools/numerals/NumReplaceEdit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/ui/DialogControls.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestText.h"
#include "tests/support/TranscriptFilter.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

using Dlg = CNumReplaceEdit;

// The opening texts of a numeral replacement.
const char* const kAllSix =
    "すべての符号を置き換えます。\r\n例；\r\n　　１　⇒　２\r\n　　２　⇒　３\r\n　　３　⇒　４\r\n"
    "　　４　⇒　５\r\n　　５　⇒　６\r\n　　６　⇒　７\r\n　　・・・";

// What the dialog is opened with, in the order in which the table rows fill it. The circle in the
// target stands for the number, so 請求項○ with 3 reads 請求項３; a circle after a backslash is kept as a
// plain circle. With numeral false the dialog speaks of numbers instead of numerals and shows its
// Back button.
struct Opening {
  const char* target = "○";
  bool numeral = true;
  bool mark = false;
  bool selection = false;
};

// Turns an answer line into dialog steps. A line that cannot be parsed is reported as a failure of
// the test, and the run goes on with no steps, since a function that returns a value cannot use
// ASSERT.
std::vector<platform::DialogStep> Steps(const std::string& line) {
  if (line.empty()) return {};  // an empty line would press Enter
  std::u16string error;
  auto steps = platform::ParseAnswerLine(U(line), &error);
  EXPECT_TRUE(steps.has_value()) << S(error);
  return steps.value_or(std::vector<platform::DialogStep>{});
}

// The fixed true and 3 are the starting highlight choice and out-of-range position. They come back
// from the getters when the dialog ends without OK, which the rows for Back and the close box rely
// on. The help topic 10315 is checked by the help test.
void Configure(Dlg& d, const Opening& o) {
  d.SetParams(U(o.target), true, 3, o.mark, o.selection);
  if (o.numeral) d.SetNumeralMode();
  d.SetHelp(u"C:\\dot\\vnktHelp.chm", 10315);
}

// Runs the dialog with `line`, then looks at it through `look` and closes it.
void RunAndLook(const Opening& o, const std::string& line, const std::function<void(platform::DialogWindow&)>& look) {
  platform::ScriptedUi ui;
  std::vector<platform::DialogStep> steps = Steps(line);
  // The look comes after the steps of the line, so it sees their final effect, and before Escape,
  // because the controls can be read only while the dialog is open. Closing by Escape is also why
  // the result must be 0.
  steps.push_back(platform::InspectDialog(look));
  steps.push_back(platform::PressKey(VK_ESCAPE));
  ui.Answer(Dlg::IDD, steps);
  Dlg d;
  Configure(d, o);
  RunNumReplaceEdit(d);
  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_EQ(d.GetResult(), 0);
}

}  // namespace

TEST(NumReplaceEdit, PreviewRules) {
  const Opening numbered{"請求項○", false, false, false};
  // A null preview leaves the text unchecked and tests just the OK button. The increment may run
  // from -1000 to 1000 without zero, and a leading plus sign is refused. When both ends of a range
  // are out of order, the edit that was left last wins: leaving 5 in the upper one pulls a lower 7
  // down to 5, and leaving 8 in the lower one pushes an upper 5 up to 8.
  const struct {
    const char* note;
    Opening opening;
    const char* steps;
    const char* preview;
    bool ok;
  } rows[] = {
      {"opening", {}, "", kAllSix, true},
      {"increment not a number", {}, "256=abc", "（!）「増分」には、数値を半角で入力する必要があります。", false},
      {"increment empty", {}, "256=", "（!）「増分」には、数値を半角で入力する必要があります。", false},
      {"increment with a plus sign", {}, "256=+5", "（!）「増分」には、数値を半角で入力する必要があります。", false},
      {"increment zero", {}, "256=0",
       "（!）「増分」には、ゼロを指定することはできません。ゼロ以外の値を指定して下さい。", false},
      {"increment above 1000", {}, "256=1001", "（!）「増分」には、1000を超える値を指定することはできません。", false},
      {"increment below -1000", {}, "256=-1001", "（!）「増分」には、-1000を下回る値を指定することはできません。", false},
      {"increment 1000", {}, "256=1000", nullptr, true},
      {"increment -1000", {}, "256=-1000", nullptr, true},
      {"from empty", {}, "#255|259=", "（!）番号の範囲には、正の数値を半角で入力する必要があります。fromnum;", false},
      {"from zero", {}, "#255|259=0", "（!）番号の範囲には、ゼロを指定することはできません。", false},
      {"to not digits", {}, "#255|260=1a",
       "（!）番号の範囲には、正の数値を半角で入力する必要があります。tonum;1a", false},
      {"to zero", {}, "#255|260=00", "（!）番号の範囲には、ゼロを指定することはできません。", false},
      {"the increment rule comes first", {}, "#255|259=0|256=0",
       "（!）「増分」には、ゼロを指定することはできません。ゼロ以外の値を指定して下さい。", false},
      {"a range of claims", numbered, "#255|259=3|260=5|256=2",
       "以下のように、「請求項○」の番号を置き換えます。\r\n例；\r\n　　請求項３　→　請求項５\r\n"
       "　　請求項４　→　請求項６\r\n　　請求項５　→　請求項７", true},
      {"from above to gives the heading alone", {}, "#265|259=7|260=5",
       "以下のように、符号を置き換えます。\r\n例；\r\n", true},
      {"leaving to below from pulls from down", {}, "#255|259=7|260=5|focus:256",
       "以下のように、符号を置き換えます。\r\n例；\r\n　　５　→　６", true},
      {"leaving from above to pushes to up", {}, "#255|260=5|259=8|focus:256",
       "以下のように、符号を置き換えます。\r\n例；\r\n　　８　→　９", true},
      {"the label of all numbers goes back", {}, "#264|259=0|#263", kAllSix, true},
      {"a negative example", {}, "256=-2",
       "すべての符号を置き換えます。\r\n例；\r\n　　１　⇒　−１\r\n　　２　⇒　０\r\n　　３　⇒　１\r\n"
       "　　４　⇒　２\r\n　　５　⇒　３\r\n　　６　⇒　４\r\n　　・・・", true},
      {"a literal circle", {"第○項の\\○", false, false, false}, "256=1",
       "すべての「第○項の○」の番号を置き換えます。\r\n例；\r\n　　第１項の○　⇒　第２項の○\r\n"
       "　　第２項の○　⇒　第３項の○\r\n　　第３項の○　⇒　第４項の○\r\n　　第４項の○　⇒　第５項の○\r\n"
       "　　第５項の○　⇒　第６項の○\r\n　　第６項の○　⇒　第７項の○\r\n　　・・・", true},
      {"marking shows ten numbers without arrows", {"請求項○", false, true, true}, "",
       "すべての「請求項○」の番号をマークします。\r\n例；\r\n　　請求項１\r\n　　請求項２\r\n　　請求項３\r\n"
       "　　請求項４\r\n　　請求項５\r\n　　請求項６\r\n　　請求項７\r\n　　請求項８\r\n　　請求項９\r\n"
       "　　請求項１０\r\n　　・・・", true},
      {"marking a range", {"○", true, true, false}, "#255|259=9|260=11",
       "以下の符号をマークします。\r\n例；\r\n　　９\r\n　　１０\r\n　　１１", true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.note);
    // Runs while the dialog is still open, inside RunAndLook, so capturing the row by reference is
    // sound.
    RunAndLook(r.opening, r.steps, [&](platform::DialogWindow& d) {
      if (r.preview) {
        EXPECT_EQ(S(d.GetDlgItem(Dlg::kPreview)->text), r.preview);
      }
      EXPECT_EQ(d.GetDlgItem(IDOK)->enabled, r.ok);
    });
  }
}

// A range is listed in full, unlike the preview for all numbers, which stops after six examples
// and a line of dots. The widest range tried here shows that no such cut is made.
TEST(NumReplaceEdit, OneLinePerNumberOfTheRange) {
  RunAndLook({}, "#255|259=1|260=9999", [](platform::DialogWindow& d) {
    // The whole text the edit holds (reading it back stops at the edit's limit).
    const std::u16string preview = d.GetDlgItem(Dlg::kPreview)->text;
    // Starts at 1 because the last line has no break after it: 10000 breaks make 10001 lines. The
    // search resumes two units further on, past the pair just found.
    std::size_t lines = 1;
    for (std::size_t at = preview.find(u"\r\n"); at != std::u16string::npos; at = preview.find(u"\r\n", at + 2))
      ++lines;
    EXPECT_EQ(lines, 2 + 9999u);  // the heading's two lines, then one per number
    EXPECT_TRUE(preview.ends_with(u"\r\n　　９９９９　→　１００００"));
  });
}

TEST(NumReplaceEdit, OpeningLayoutsAndTheEditsInStepWithTheirSpins) {
  // Typing into an edit must move its spin too, including to a negative position. The out-of-range
  // list shows 3, the value that Configure passed in.
  RunAndLook({}, "#255|259=12|260=34|256=-5", [](platform::DialogWindow& d) {
    EXPECT_EQ(S(d.text), "符号の置換え");
    EXPECT_EQ(S(GetDlgItemTextBstr(d, Dlg::kAllLabel)), "すべての符号を置き換える");
    EXPECT_EQ(S(GetDlgItemTextBstr(d, Dlg::kRangeLabel)), "の範囲の符号だけを置き換える");
    EXPECT_EQ(S(GetDlgItemTextBstr(d, Dlg::kGroup)), "置き換える符号の条件を指定してください ;");
    EXPECT_FALSE(d.GetDlgItem(Dlg::kBackButton)->visible);
    EXPECT_EQ(GetUpDownPos(d, Dlg::kFromSpin), 12);
    EXPECT_EQ(GetUpDownPos(d, Dlg::kToSpin), 34);
    EXPECT_EQ(GetUpDownPos(d, Dlg::kIncrementSpin), -5);
    EXPECT_TRUE(d.GetDlgItem(Dlg::kOutRangeList)->enabled);
    EXPECT_EQ(GetComboCurSel(d, Dlg::kOutRangeList), 3);
  });
  // A number the spin cannot take leaves it where it was.
  RunAndLook({}, "#255|259=0", [](platform::DialogWindow& d) { EXPECT_EQ(GetUpDownPos(d, Dlg::kFromSpin), 1); });

  Opening numbered{"請求項○", false, true, true};
  RunAndLook(numbered, "", [](platform::DialogWindow& d) {
    EXPECT_EQ(S(d.text), "番号のマーク - 請求項○ 〈選択範囲のみ〉");
    EXPECT_EQ(S(GetDlgItemTextBstr(d, IDOK)), "マークする(&M)");
    EXPECT_TRUE(d.GetDlgItem(Dlg::kBackButton)->visible);
    // Marking changes no number, so the controls for the increment and the colours are hidden, and
    // the preview grows into the room they leave.
    for (int id : {Dlg::kIncrementEdit, Dlg::kIncrementSpin, Dlg::kHighlightCheck, Dlg::kOutRangeList,
                   Dlg::kOutRangeLabel, Dlg::kIncrementLabel})
      EXPECT_FALSE(d.GetDlgItem(id)->visible) << id;
    // Template heights are in dialog units of an eighth of the font height, 12 pixels here, hence
    // × 12 / 8. The added room is two spin heights.
    EXPECT_EQ(GetDlgItemHeight(d, Dlg::kPreview),
              Dlg::GetDialogTemplate().Find(Dlg::kPreview)->cy * 12 / 8 + 2 * GetDlgItemHeight(d, Dlg::kIncrementSpin));
    EXPECT_EQ(GetComboCurSel(d, Dlg::kOutRangeList), -1);
  });
  // Without Back, the buttons move left by half its width.
  RunAndLook({}, "", [](platform::DialogWindow& d) {
    const auto& t = Dlg::GetDialogTemplate();
    // Widths use quarters of the average character width, 6 pixels here. Multiplying before
    // dividing keeps the rounding the same as for the OK button's position below.
    const int back = t.Find(Dlg::kBackButton)->cx * 6 / 4;
    EXPECT_EQ(d.GetDlgItem(IDOK)->rect.left, t.Find(IDOK)->x * 6 / 4 - back / 2);
  });
}

TEST(NumReplaceEdit, OkAndTheConfirmation) {
  // The part of the confirmation shared by all rows, so that each row spells out just the
  // conditions that vary.
  const char* const kHead =
      "いったん実行すると、実行前の状態に戻すのは困難な場合があります。以下の条件で本当に実行しますか？ / "
      "　※文書のバックアップをとっていない場合は、いったんキャンセルして、安全のためにバックアップをとってから実行することを推奨します。 /  / ";
  // Results are 1 for OK, 0 for cancel and 2 for Back. Range and increment stay 0 unless OK has
  // read them. The warning depends on the lowest number plus the increment: 2 − 3 is below 1 and
  // warns, 4 − 3 is 1 and does not. For all numbers the lowest is 1, so −3 warns even with 10 in
  // the lower edit. The question is that of the first confirmation, so "No, then Yes" shows
  // increment 1 there but ends with 7.
  const struct {
    const char* note;
    Opening opening;
    const char* steps;
    std::vector<const char*> answers;  // of the confirmation, in order
    std::int64_t result;
    bool all;
    std::int64_t from, to, increment;
    bool highlight;
    std::int64_t outRange;
    const char* question;  // the first confirmation after kHead, or nullptr for none
  } rows[] = {
      {"all numbers", {}, "256=5|置換え実行", {"はい"}, 1, true, 1, 1000, 5, true, 3,
       "　　置換え範囲 ; 文書全体 / 　　置き換える文字列 ; ○ / 　　置き換える符号 ; 全ての符号 / 　　増分 ; 5 / "},
      {"a range in the selection", {"○", true, false, true}, "#255|259=10|260=30|256=5|uncheck:257|select:379=2|置換え実行",
       {"はい"}, 1, false, 10, 30, 5, false, 2,
       "　　置換え範囲 ; 選択範囲だけ / 　　置き換える文字列 ; ○ / 　　置き換える符号 ; 10 から 30 まで / 　　増分 ; 5 / "},
      {"a result below 1 is warned of", {"請求項○", false, false, false}, "#255|259=2|256=-3|置換え実行", {"はい"}, 1,
       false, 2, 1000, -3, true, 3,
       "　　置換え範囲 ; 文書全体 / 　　置き換える文字列 ; 請求項○ / 　　置き換える番号 ; 2 から 1000 まで / 　　増分 ; -3 / "
       " / ※増分にマイナスの値が指定されているため、ゼロ又はマイナスの番号に置き換えられる場合があります。 / （例；「請求項−１」）"},
      {"from 4 stays above 0", {}, "#255|259=4|256=-3|置換え実行", {"はい"}, 1, false, 4, 1000, -3, true, 3,
       "　　置換え範囲 ; 文書全体 / 　　置き換える文字列 ; ○ / 　　置き換える符号 ; 4 から 1000 まで / 　　増分 ; -3 / "},
      // All numbers start at 1, whatever the from spin holds.
      {"all numbers from a spin at 10", {}, "#255|259=10|#254|256=-3|置換え実行", {"はい"}, 1, true, 10, 1000, -3,
       true, 3,
       "　　置換え範囲 ; 文書全体 / 　　置き換える文字列 ; ○ / 　　置き換える符号 ; 全ての符号 / 　　増分 ; -3 / "
       " / ※増分にマイナスの値が指定されているため、ゼロ又はマイナスの符号に置き換えられる場合があります。 / （例；「−１」）"},
            // OK has read the choices before it asks; Cancel then leaves them.
      {"No returns to the dialog, Cancel ends it", {}, "置換え実行|キャンセル", {"いいえ"}, 0, true, 1, 1000, 1, true, 3,
       "　　置換え範囲 ; 文書全体 / 　　置き換える文字列 ; ○ / 　　置き換える符号 ; 全ての符号 / 　　増分 ; 1 / "},
      {"No, then Yes", {}, "置換え実行|256=7|置換え実行", {"いいえ", "はい"}, 1, true, 1, 1000, 7, true, 3,
       "　　置換え範囲 ; 文書全体 / 　　置き換える文字列 ; ○ / 　　置き換える符号 ; 全ての符号 / 　　増分 ; 1 / "},
      {"marking asks nothing", {"○", true, true, false}, "#255|259=9|260=11|マークする", {}, 1, false, 9, 11, 0, true,
       0, nullptr},
      {"back", {"請求項○", false, false, false}, "戻る", {}, 2, true, 0, 0, 0, true, 3, nullptr},
      {"the close box", {}, "close", {}, 0, true, 0, 0, 0, true, 3, nullptr},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.note);
    platform::ScriptedUi ui;
    ui.Answer(Dlg::IDD, Steps(r.steps));
    // One answer for each confirmation expected. After No the dialog is open again, and its
    // remaining steps lead to the next one.
    for (const char* a : r.answers) ui.Answer(61000, U(a));
    Dlg d;
    Configure(d, r.opening);
    RunNumReplaceEdit(d);
    EXPECT_THAT(ui.Errors(), IsEmpty());
    // Proves that each expected confirmation was really asked.
    EXPECT_EQ(ui.PendingAnswers(), 0u);
    EXPECT_EQ(d.GetResult(), r.result);
    EXPECT_EQ(d.GetAllNumbers(), r.all);
    EXPECT_EQ(d.GetFrom(), r.from);
    EXPECT_EQ(d.GetTo(), r.to);
    EXPECT_EQ(d.GetIncrement(), r.increment);
    EXPECT_EQ(d.GetHighlight(), r.highlight);
    EXPECT_EQ(d.GetOutRangeMode(), r.outRange);
    const auto boxes = LinesStartingWith(ui, "msgbox:");
    if (r.question) {
      // Guards the index below. A failure here ends the whole test, so the later rows are not run.
      ASSERT_FALSE(boxes.empty());
      // The star marks the default button, which is No, so pressing Enter by accident does not
      // start a replacement that is hard to take back. Yes reports 6 and No 7.
      EXPECT_EQ(boxes[0], std::string("msgbox: 置換えの確認 | ") + kHead + r.question + " | はい, いいえ* -> " +
                              (std::string(r.answers[0]) == "はい" ? "はい (6)" : "いいえ (7)"));
    } else {
      EXPECT_THAT(boxes, IsEmpty());
    }
  }
}

// Cancel still finds the dialog after Help, which shows that Help does not close it.
TEST(NumReplaceEdit, HelpStaysOpenAndAnUpDownWordIsSigned) {
  platform::ScriptedUi ui;
  ui.Answer(Dlg::IDD, u"help|キャンセル");
  Dlg d;
  Configure(d, {});
  RunNumReplaceEdit(d);
  EXPECT_THAT(LinesStartingWith(ui, "help:"), ElementsAre("help: C:\\dot\\vnktHelp.chm#10315"));
  EXPECT_EQ(d.GetResult(), 0);

  // An up-down control reports its position as a 16-bit word, so a negative one may arrive as a
  // large positive number. 65531 is 65536 − 5 and must read as −5, and 32768 turns into −32768,
  // while 32767 is the largest value that stays positive. A value that is already negative passes
  // unchanged.
  const struct {
    int position;
    std::int64_t value;
  } words[] = {{5, 5}, {32767, 32767}, {32768, -32768}, {65531, -5}, {-5, -5}};
  for (const auto& w : words) EXPECT_EQ(SignedUpDownPosition(w.position), w.value) << w.position;
}
