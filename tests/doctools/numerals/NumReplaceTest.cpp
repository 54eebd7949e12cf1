// The numbered-item slide replacement and marking, carried out on a Word-side document.
#include "doctools/numerals/NumReplace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "tests/doctools/numerals/NumeralToolFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// The claims give four hits for 請求項○: 1, 3, 4 and 5, where the 3 follows the range sign without
// 請求項 of its own. The last paragraph holds figure numbers in half width, in full width and in a
// mix of both, to test the width of the retyped digits.
const char16_t kDoc[] =
    u"請求項１〜３のいずれか一項に記載の装置。\r請求項４に記載の装置において、請求項５の部材。\r図1、図１と図1０に示す。\r";

class NumReplaceTest : public NumeralToolFixture {
 protected:
  // Reads back from the tool's own section of the settings file; "(none)" stands for a key that
  // has not been written.
  std::string Setting(std::u16string_view key) {
    CIniFile ini(h.SettingsPath());
    return S(ini.GetString(u"Option_NumReplace", key, u"(none)"));
  }
};

}  // namespace

// Numbers 1 to 3 move by 2, so 1 becomes 3 and the end of the written range becomes 5. They land
// on 3..5, where the untouched 4 and 5 already stand, hence two conflicts in red. The figure
// numbers do not match the string and keep both text and colour.
TEST_F(NumReplaceTest, ClaimRangeMovesAsAWholeWithTheConflictsAsked) {
  Open(kDoc);
  ui.Answer(221, u"次へ");  // the default 請求項○
  ui.Answer(220, u"#255|259=1|260=3|256=2|置換え実行");
  ui.Answer(61000, u"はい");  // the confirmation
  ui.Answer(61000, u"OK");    // the conflict question
  ui.Answer(61000, u"OK");    // the report
  NumReplace(h.Api(), 0);

  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_EQ(S(Text()),
            "請求項３〜５のいずれか一項に記載の装置。\r請求項４に記載の装置において、請求項５の部材。\r"
            "図1、図１と図1０に示す。\r");
  EXPECT_THAT(Marks(), ElementsAre(Mark{"３", 7}, Mark{"５", 7}, Mark{"４", 6}, Mark{"５", 6}));
  const auto boxes = Lines("msgbox:");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[1],
            "msgbox: 置換え前の干渉チェック | 置き換えた場合に干渉する番号を見つけました（請求項４）。赤い蛍光ペンでマークします。 /  / "
            "※干渉番号は、この番号をはじめとして、全部で 2箇所見つかっています。 / "
            "今の時点なら、[キャンセル]を選択して置換え処理を中止することもできます。 / [OK]を選択すると続行します。 | "
            "OK*, キャンセル -> OK (1)");
  EXPECT_EQ(boxes[2],
            "msgbox: 番号の置換え | 「請求項○」の置換えが完了しました。 / 文書中から4箇所の番号が検出され、"
            "指定された範囲を満たす2箇所の番号を置き換えました（黄でマーク）。 /  / "
            " ※ 指定された範囲外のため、置き換えなかった番号（2箇所）がありました（灰と赤でマーク）。 / "
            " また、範囲外の番号のうち、置換え後の番号に干渉する番号（2箇所）を検出しました（特に赤でマーク）。 | OK* -> OK (1)");
  EXPECT_THAT(word.closedUndoRecords, ElementsAre(u"vn入力[番号の置き換え]"));
  EXPECT_TRUE(word.screenUpdating);
  EXPECT_EQ(Setting(u"LastRepStr"), "請求項○");
  EXPECT_EQ(Setting(u"HighLightOutRange"), "3");
  // Marking and replacing remember their strings under separate keys, so a replacement must not
  // write the one for marking.
  EXPECT_EQ(Setting(u"LastMarkStr"), "(none)");
}

// The conflict question is put before an undo record is opened. Cancelling there must therefore
// leave neither a closed record nor one still open, along with an unchanged text.
TEST_F(NumReplaceTest, CancellingAtTheConflictOpensNoUndoRecord) {
  Open(kDoc);
  ui.Answer(221, u"次へ");
  ui.Answer(220, u"#255|259=1|260=3|256=2|置換え実行");
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"キャンセル");
  ui.Answer(61000, u"OK");
  NumReplace(h.Api(), 0);
  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_EQ(Text(), std::u16string(kDoc));
  EXPECT_EQ(Lines("msgbox:").back(), "msgbox:  | 置換え処理を中止しました。 | OK* -> OK (1)");
  EXPECT_THAT(word.closedUndoRecords, IsEmpty());
  EXPECT_THAT(word.openUndoRecords, IsEmpty());
}

// A refused string keeps the dialog open; Back returns to it with the string
// just entered, which the second pass then uses as it stands.
TEST_F(NumReplaceTest, RefusedStringAndBack) {
  Open(kDoc);
  // One answer covers both attempts, because the refusal leaves the same dialog open: the first
  // string lacks the circle, the second has it. The OK for the refusal box is used in between, so
  // it is queued before the later 61000 answers.
  ui.Answer(221, u"266=図|次へ|266=図○|次へ");
  ui.Answer(61000, u"OK");  // the refusal
  ui.Answer(220, u"戻る");
  // After Back the dialog comes up anew and needs an answer of its own. It looks at the edit first
  // and then clicks OK without typing, so the replacement runs with the string that was kept.
  ui.Answer(221, {platform::InspectDialog([](platform::DialogWindow& d) {
                    EXPECT_EQ(S(d.GetDlgItem(266)->text), "図○");
                    EXPECT_EQ(S(d.text), "番号の置換え");
                  }),
                  platform::ClickId(IDOK)});
  ui.Answer(220, u"256=1|置換え実行");
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"OK");
  NumReplace(h.Api(), 0);

  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_EQ(Lines("msgbox:").front(),
            "msgbox: 指定エラー | 置換え文字列には、「○」が１文字含まれている必要があります。 | OK* -> OK (1)");
  // Half width stays half; a number with a full-width digit is retyped in full width.
  EXPECT_EQ(S(Text()),
            "請求項１〜３のいずれか一項に記載の装置。\r請求項４に記載の装置において、請求項５の部材。\r"
            "図2、図２と図１１に示す。\r");
  EXPECT_EQ(Setting(u"LastRepStr"), "図○");
}

// The four claim numbers are found but only 4 and 5 lie in the range, so 1 and 3 get no colour. No
// confirmation is asked, which leaves one 61000 answer for the report.
TEST_F(NumReplaceTest, MarkingStoresOnlyItsStringAndLeavesTheCaret) {
  const std::u16string doc(kDoc);
  const std::size_t caret = doc.find(u"に記載");
  Open(doc, caret, caret);
  ui.Answer(221, u"266=請求項○|次へ");
  ui.Answer(220, u"#255|259=4|260=5|マークする");
  ui.Answer(61000, u"OK");
  NumReplace(h.Api(), 1);

  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_EQ(Text(), doc);
  EXPECT_THAT(Marks(), ElementsAre(Mark{"４", 7}, Mark{"５", 7}));
  EXPECT_THAT(Lines("msgbox:"),
              ElementsAre("msgbox: 番号のマーク | 「請求項○」のマークが完了しました。 / 文書中から4箇所の番号が検出され、"
                          "指定された範囲を満たす2箇所の番号をマークしました（黄でマーク）。 | OK* -> OK (1)"));
  EXPECT_EQ(word.Active().SelEnd(), caret);
  EXPECT_EQ(Setting(u"LastMarkStr"), "請求項○");
  // Neither the replacement string nor the highlight choice may be written by a marking run, or it
  // would change what the next replacement starts with.
  EXPECT_EQ(Setting(u"LastRepStr"), "(none)");
  EXPECT_EQ(Setting(u"HighLight"), "(none)");
}

// A document with nothing but its paragraph mark counts as empty and ends the command before
// dialog 221, so one answer is enough.
TEST_F(NumReplaceTest, EmptyDocumentAndNothingFound) {
  Open(u"\r");
  ui.Answer(61000, u"OK");
  NumReplace(h.Api(), 0);
  EXPECT_EQ(Lines("msgbox:").back(),
            "msgbox:  | 文書に何も入力されていない状態では、番号のスライド置換えはできません。 | OK* -> OK (1)");

  // Here the search runs after the confirmation and finds nothing. The command ends with a
  // message, leaves the text alone and makes no undo record.
  Open(kDoc);
  ui.Answer(221, u"266=甲第○号証|次へ");
  ui.Answer(220, u"256=1|置換え実行");
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"OK");
  NumReplace(h.Api(), 0);
  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_EQ(Lines("msgbox:").back(),
            "msgbox:  | 「甲第○号証」を文書の中から見つけることができませんでした。番号の置換えはできませんでした。 | "
            "OK* -> OK (1)");
  EXPECT_EQ(Text(), std::u16string(kDoc));
  EXPECT_THAT(word.closedUndoRecords, IsEmpty());
}
