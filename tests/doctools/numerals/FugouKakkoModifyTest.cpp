// Parentheses on reference numerals: dialog 233, the run on a Word-side document, the report.
#include "doctools/numerals/FugouKakkoModify.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "doctools/numerals/FugouKakkoModifySet.h"
#include "foundation/ui/DialogControls.h"
#include "tests/doctools/numerals/NumeralToolFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

class FugouKakkoTest : public NumeralToolFixture {
 protected:
  // Runs the command with the mode's radio, the two boxes as given and Yes.
  void Run(const char* dialogSteps) {
    // The order matters for the boxes: the first 61000 answer goes to the confirmation, the second
    // to the closing report. A test that expects an earlier box has to queue its answer before
    // calling Run.
    ui.Answer(233, U(dialogSteps));
    ui.Answer(61000, u"はい");
    ui.Answer(61000, u"OK");
    FugouKakkoModify(h.Api());
    EXPECT_THAT(ui.Errors(), IsEmpty());
    EXPECT_EQ(ui.PendingAnswers(), 0u);
  }
  // The report is the last box shown, so this works after several runs in one test. It needs at
  // least one box in the transcript.
  std::string Report() const { return Lines("msgbox:").back(); }
};

}  // namespace

TEST_F(FugouKakkoTest, AddsAndThenRemovesParentheses) {
  // The caret stands at offset 2, between 装置 and １０, so no parenthesis is inserted in front of it.
  Open(u"装置１０は本体１２と台５とを備える。図１参照。\r", 2, 2);
  Run("#301|処理を実行");
  EXPECT_EQ(S(Text()), "装置（１０）は本体（１２）と台（５）とを備える。図１参照。\r");
  // 図１ is a figure number: counted apart, not marked grey.
  EXPECT_THAT(Marks(), ElementsAre(Mark{"（１０）", 7}, Mark{"（１２）", 7}, Mark{"（５）", 7}));
  EXPECT_EQ(Report(),
            "msgbox: カッコの追加 | カッコの追加処理が終了しました。 /  / 英数字（段落番号などを除く）は3箇所見つかり、"
            "そのうち3箇所について、カッコが追加されました（黄色の蛍光ペン）。 / "
            "　カッコを追加しなかった箇所は0箇所ありました（グレーの蛍光ペン）。 | OK* -> OK (1)");
  // Existing highlighting is offered for removal before the run. The first argument is 0 for the
  // whole document; with a selection it is -1.
  EXPECT_THAT(h.events, Contains("HLDelete(0, -1, 文書中にマークが既にされている箇所が見つかりました。"
                                 "処理前に、この蛍光ペンを解除しておきますか？)"));
  // All three insertions sit in one undo record, so the user can take the run back in a single
  // step.
  EXPECT_THAT(word.closedUndoRecords, ElementsAre(u"vn入力[符号カッコの追加]"));
  EXPECT_EQ(word.Active().SelEnd(), 2u);  // the caret stood before every edit

  // Back again, from where the caret now stands (after the first pair).
  word.Active().Select(6, 6);
  const Document& d = word.Active();
  // The harness keeps its own copy of the text around the caret, so it has to be brought in line
  // after the caret was moved in the document.
  h.SetSelection(d.Text(0, 6), u"", d.SelEndRight());
  ui.Answer(233, u"#302|uncheck:258|処理を実行");
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"OK");
  FugouKakkoModify(h.Api());
  EXPECT_EQ(S(Text()), "装置１０は本体１２と台５とを備える。図１参照。\r");
  EXPECT_EQ(Report(),
            "msgbox: カッコの削除 | カッコの削除処理が終了しました。 /  / （　）で囲まれた英数字は3箇所見つかり、"
            "すべての箇所について、カッコが削除されました（黄色の蛍光ペン）。 /  | OK* -> OK (1)");
  EXPECT_THAT(word.closedUndoRecords, ElementsAre(u"vn入力[符号カッコの追加]", u"vn入力[符号カッコの削除]"));
  // The caret was at 6, just behind "装置（１０）". Removing the pair in front of it takes away two
  // characters, and 6 - 2 = 4 keeps it before は.
  EXPECT_EQ(word.Active().SelEnd(), 4u);  // two characters fewer in front of it
}

TEST_F(FugouKakkoTest, WhatIsCountedAndMarked) {
  // The sentence has four candidates: １０, the １ of 図１, ５ｍｍ and Ａ. Only １０ gets parentheses. With
  // grey marking on, the figure number is not counted, so 3 are found and 2 left alone; with it
  // off, 4 are found and 3 left alone. In a mark, 7 is yellow and 16 grey.
  const struct {
    const char* note;
    const char* steps;
    std::vector<Mark> marks;
    // A colour is named in the report only if its marking was on. In removal mode only （Ａ） counts
    // as found, since nothing else is in parentheses.
    const char* report;
  } rows[] = {
      {"grey on: the figure number is excluded, the uncertified group grey", "#301|処理を実行",
       {{"（１０）", 7}, {"５ｍｍ", 16}, {"Ａ", 16}},
       "英数字（段落番号などを除く）は3箇所見つかり、そのうち1箇所について、カッコが追加されました（黄色の蛍光ペン）。 / "
       "　カッコを追加しなかった箇所は2箇所ありました（グレーの蛍光ペン）。"},
      {"grey off: the figure number counts as left alone", "#301|uncheck:258|処理を実行", {{"（１０）", 7}},
       "英数字（段落番号などを除く）は4箇所見つかり、そのうち1箇所について、カッコが追加されました（黄色の蛍光ペン）。 / "
       "　カッコを追加しなかった箇所は3箇所ありました。"},
      {"no marks", "#301|uncheck:257|uncheck:258|処理を実行", {},
       "英数字（段落番号などを除く）は4箇所見つかり、そのうち1箇所について、カッコが追加されました。 / "
       "　カッコを追加しなかった箇所は3箇所ありました。"},
      {"nothing to remove", "#302|処理を実行", {{"（Ａ）", 16}},
       "（　）で囲まれた英数字は1箇所見つかりましたが、カッコを削除すべきと判定された箇所は1箇所もありませんでした。 / "},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.note);
    // Opening the text anew gives every row the same unmarked document, while the transcript keeps
    // growing; Report reads its last box.
    Open(u"部材１０と図１と約５ｍｍの（Ａ）。\r");
    Run(r.steps);
    EXPECT_EQ(Marks(), r.marks);
    EXPECT_THAT(Report(), testing::HasSubstr(std::string(" / ") + r.report + " | OK* -> OK (1)"));
  }
}

TEST_F(FugouKakkoTest, ASelectionGrowsByEveryPairAdded) {
  const std::u16string doc = u"前文１０。部材１０と本体２０。後文３０。\r";
  Open(doc, 5, 14);  // 部材１０と本体２０
  // Queued ahead of the answers in Run, because the question about the selection comes before
  // dialog 233 and its confirmation.
  ui.Answer(61000, u"はい");  // the selection only
  Run("#301|処理を実行");
  EXPECT_EQ(S(Text()), "前文１０。部材（１０）と本体（２０）。後文３０。\r");
  // The selection grows from 9 to 13 characters, two for each pair, and still begins and ends at
  // the same text. The numbers outside it, １０ and ３０, stay bare.
  EXPECT_EQ(S(word.Active().SelText()), "部材（１０）と本体（２０）");
  EXPECT_THAT(h.events, Contains(testing::StartsWith("HLDelete(-1, -1, 選択範囲の中に")));
  EXPECT_EQ(Lines("msgbox:").front(),
            "msgbox: varnoke  符号のカッコ付加／削除 | 選択範囲が設定されています。選択範囲の中だけで符号のカッコ付加／削除を行いますか？ /  / "
            "　[はい] → 選択範囲だけからカッコの付加／削除処理を行います。 / 　[いいえ] → 文書の全体からカッコの付加／削除処理を行います。 / "
            "　[キャンセル] → 符号のカッコ付加／削除処理を中止します。 | はい*, いいえ, キャンセル -> はい (6)");
}

TEST_F(FugouKakkoTest, NothingFoundAndNothingThere) {
  const struct {
    const char16_t* doc;
    // Null means that the command stops before dialog 233 opens, so neither the dialog nor its
    // confirmation is given an answer.
    const char* steps;
    const char* box;
  } rows[] = {
      {u"あいう。\r", "#301|処理を実行",
       "msgbox:  | カッコの追加処理を行おうとしましたが、英数字（段落番号などを除く）を１つも検出できませんでした。 | OK* -> OK (1)"},
      {u"部材１０。\r", "#302|処理を実行",
       "msgbox:  | カッコの削除処理を行おうとしましたが、（　）で囲まれた英数字を１つも検出できませんでした。 | OK* -> OK (1)"},
      {u"", nullptr,
       "msgbox:  | 文書に何も入力されていない状態では、符号へのカッコの付加／削除処理を行うことはできません。 | OK* -> OK (1)"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.box);
    // Each row has its own scripted user, so its errors and transcript contain nothing from the
    // rows before.
    platform::ScriptedUi user;
    Open(r.doc);
    if (r.steps) {
      user.Answer(233, U(r.steps));
      user.Answer(61000, u"はい");
    }
    user.Answer(61000, u"OK");
    FugouKakkoModify(h.Api());
    EXPECT_THAT(user.Errors(), IsEmpty());
    EXPECT_EQ(LinesStartingWith(user, "msgbox:").back(), r.box);
    // An empty document still reads as one paragraph mark, because a Word document always keeps
    // its last one.
    EXPECT_EQ(Text(), std::u16string(r.doc) + (std::u16string(r.doc).empty() ? u"\r" : u""));
    // A run that finds nothing must not leave an entry in the undo list.
    EXPECT_THAT(word.closedUndoRecords, IsEmpty());
  }
}

TEST(FugouKakkoModifySet, ModesLabelsAndTheConfirmation) {
  using D = CFugouKakkoModifySet;
  const struct {
    const char* note;
    bool selection;
    const char* steps;
    // The answers to the confirmation, in order. No leads back to the dialog, so that row clicks
    // the run button twice.
    std::vector<const char*> answers;
    bool confirmed;
    bool add;
  } rows[] = {
      {"nothing chosen cannot run", false, "close", {}, false, true},
      {"No returns with the choices kept, Yes runs", true, "#302|uncheck:257|処理を実行|処理を実行", {"いいえ", "はい"},
       true, false},
      {"Cancel in the confirmation ends the dialog", false, "#301|処理を実行", {"キャンセル"}, false, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.note);
    platform::ScriptedUi ui;
    std::vector<std::string> looks;
    std::u16string error;
    auto steps = platform::ParseAnswerLine(U(r.steps), &error).value();
    // Placed before the row's steps to see the untouched dialog: no mode is chosen, and until one
    // is, the run button and the marking group stay disabled.
    steps.insert(steps.begin(), platform::InspectDialog([&](platform::DialogWindow& d) {
      EXPECT_EQ(S(d.text), r.selection ? "符号へのカッコの付加／削除処理《選択範囲のみ》" : "符号へのカッコの付加／削除処理");
      EXPECT_FALSE(d.GetDlgItem(IDOK)->enabled);
      EXPECT_FALSE(d.GetDlgItem(D::kMarkGroup)->enabled);
      EXPECT_FALSE(IsDlgItemChecked(d, D::kAddRadio) || IsDlgItemChecked(d, D::kRemoveRadio));
      EXPECT_EQ(S(GetDlgItemTextBstr(d, D::kConvertedCheck)), "（処理を選択してください）");
      EXPECT_TRUE(IsDlgItemChecked(d, D::kConvertedCheck) && IsDlgItemChecked(d, D::kUnconvertedCheck));
    }));
    // Index 2 lies behind the inspection above and the row's radio step, so the labels are read
    // once the mode has set them. The row without answers has only "close" there and is left out,
    // since nothing could be inspected after it.
    if (!r.answers.empty()) steps.insert(steps.begin() + 2, platform::InspectDialog([&](platform::DialogWindow& d) {
      looks.push_back(S(GetDlgItemTextBstr(d, D::kConvertedCheck)) + "/" +
                      S(GetDlgItemTextBstr(d, D::kUnconvertedCheck)));
    }));
    ui.Answer(D::IDD, steps);
    for (const char* a : r.answers) ui.Answer(61000, U(a));
    D dlg;
    // Set before the dialog runs, because its title already depends on it.
    dlg.SetSelectionOnly(r.selection);
    RunFugouKakkoModifySet(dlg);
    EXPECT_THAT(ui.Errors(), IsEmpty());
    EXPECT_EQ(dlg.Confirmed(), r.confirmed);
    // The mode is compared only after a confirmation; in the cancelled row, r.add serves just to
    // pick the expected labels.
    if (r.confirmed) {
      EXPECT_EQ(dlg.AddMode(), r.add);
    }
    // Without answers no labels were collected, and looks.at(0) would throw.
    if (r.answers.empty()) continue;
    EXPECT_EQ(looks.at(0), r.add ? "カッコの付加部分（黄）/付加しなかった部分（グレー）"
                                 : "カッコの削除部分（黄）/削除しなかった部分（グレー）");
  }

  // The confirmation of a removal in the selection, grey only.
  platform::ScriptedUi ui;
  ui.Answer(D::IDD, u"#302|uncheck:257|処理を実行");
  ui.Answer(61000, u"はい");
  D dlg;
  dlg.SetSelectionOnly(true);
  RunFugouKakkoModifySet(dlg);
  // Only the grey line appears in the text because box 257 was unchecked; the yellow marking is
  // not mentioned at all.
  EXPECT_THAT(LinesStartingWith(ui, "msgbox:"),
              ElementsAre("msgbox: 処理の確認 | いったん実行すると、実行前の状態に戻すのは困難な場合があります。"
                          "以下の条件で本当に実行しますか？ / 　※文書のバックアップをとっていない場合は、いったんキャンセルして、"
                          "安全のためにバックアップをとってから実行することを推奨します。 /  / "
                          "　　英数字のうち、符号と判定された部分からカッコを削除します。 /  / 　　範囲；　選択範囲の中だけ /  / "
                          "　　カッコを削除しなかった英数字には、グレーでマークします。 /  | はい, いいえ*, キャンセル -> はい (6)"));
  // The choices remain readable from the dialog object after it has closed.
  EXPECT_FALSE(dlg.MarkConverted());
  EXPECT_TRUE(dlg.MarkUnconverted());
}
