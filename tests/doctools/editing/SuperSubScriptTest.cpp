// Batch superscript and subscript: the marks of dialog 252 and the command "ss".
#include "doctools/editing/SuperSubScriptBatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "doctools/editing/SuperSubScriptDialog.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using platform::DialogStep;
using platform::DialogWindow;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// An unparsable line is reported with the parser's message and becomes an empty list, so the
// failure shows up here before the dialog goes wrong for lack of answers.
std::vector<DialogStep> Steps(const std::string& line) {
  std::u16string error;
  auto steps = platform::ParseAnswerLine(U(line), &error);
  EXPECT_TRUE(steps) << S(error);
  return steps ? *steps : std::vector<DialogStep>{};
}

// One per case or test, since the harness collects events and the scripted user keeps its queue
// and transcript across commands.
struct Session {
  KernelHarness h;
  platform::ScriptedUi ui;
};

}  // namespace

TEST(SuperSubScript, MarksAndWhatTheWordSideIsAsked) {
  // The second argument of the event holds one mark for each UTF-16 unit of the text: "~" raised,
  // "_" lowered, a space for normal. Lowering the 2 of H2O gives " _ ", so the event shows two
  // spaces before the underscore, one of them from the separator. "µm₂𠮷" has five units because 𠮷
  // takes two, so its marks are "_" and four spaces.
  struct Case {
    const char* name;
    std::u16string selected;
    // Button 302 raises the selection and 303 lowers it. In the abc case 303 first lowers all
    // three characters, and 305 and 304 must clear that again, or the result would not be "  _"
    // after the last step lowers only the c.
    const char* answer;             // dialog 252
    // With no mark set, confirming first asks whether to reset. Yes sends marks made only of
    // spaces; No brings a second box, whose OK leads back to the dialog, so that case lists two
    // answers and then goes on with its remaining steps.
    std::vector<const char*> boxes;  // message boxes, in order
    std::vector<std::string> events;
  } cases[] = {
      {"H2O with the 2 lowered", u"H2O", "sel:391=1,2|#303|一括設定を実行", {},
       {"SuperSubScript(H2O,  _ , 下付き文字を設定, -1, 0, 0)"}},
      {"cm2 with the 2 raised", u"cm2", "sel:391=2,3|#302|一括設定を実行", {},
       {"SuperSubScript(cm2,   ~, 上付き文字を設定, -1, 0, 0)"}},
      {"both", u"x2y3", "sel:391=1,2|#302|sel:391=3,4|#303|一括設定を実行", {},
       {"SuperSubScript(x2y3,  ~ _, 上付き/下付き文字を設定, -1, 0, 0)"}},
      {"Ctrl+Shift+plus raises, Ctrl+Shift+minus lowers", u"ab",
       "sel:391=0,1|key:ctrl+shift+plus|sel:391=1,2|key:ctrl+shift+minus|enter", {},
       {"SuperSubScript(ab, ~_, 上付き/下付き文字を設定, -1, 0, 0)"}},
      {"Ctrl+Space sets normal and types no space", u"ab",
       "sel:391=0,2|#302|sel:391=0,1|key:ctrl+space|enter", {},
       {"SuperSubScript(ab,  ~, 上付き文字を設定, -1, 0, 0)"}},
      {"ノーマル and 全リセット", u"abc", "sel:391=0,3|#303|sel:391=0,1|#305|#304|sel:391=2,3|#303|#1", {},
       {"SuperSubScript(abc,   _, 下付き文字を設定, -1, 0, 0)"}},
      {"a typed character takes its neighbour's raise", u"x", "sel:391=0,1|#302|focus:391|key:end|type:y|enter", {},
       {"SuperSubScript(xy, ~~, 上付き文字を設定, -1, 0, 0)"}},
      {"nothing raised, Yes: the marks are reset", u"ab", "enter", {"はい"},
       {"SuperSubScript(ab,   , 上付き/下付き文字を解除, -1, 0, 0)"}},
      {"nothing raised, No: asked again", u"ab", "enter|sel:391=0,1|#302|#1", {"いいえ", "OK"},
       {"SuperSubScript(ab, ~ , 上付き文字を設定, -1, 0, 0)"}},
      {"an empty field is refused", u"", "enter|type:m2|sel:391=1,2|#302|#1", {"OK"},
       {"SuperSubScript(m2,  ~, 上付き文字を設定, -1, 0, 0)"}},
      {"a selection with a paragraph mark starts empty", u"a\rb", "type:a|key:shift+home|#302|#1", {},
       {"SuperSubScript(a, ~, 上付き文字を設定, -1, 0, 0)"}},
      {"characters of any script reach the Word side", u"µm₂𠮷", "sel:391=0,1|#303|#1", {},
       {"SuperSubScript(µm₂𠮷, _    , 下付き文字を設定, -1, 0, 0)"}},
      {"cancel", u"H2O", "キャンセル", {}, {}},
      {"the close box", u"H2O", "close", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    // The text on both sides must not turn up in the dialog or the event; only the selected part
    // is handed over.
    s.h.SetSelection(u"水は", c.selected, u"である。\r");
    s.ui.Answer(252, Steps(c.answer));
    // Message boxes are answered under the number 61000, in the order queued, separately from the
    // answers for dialog 252.
    for (const char* box : c.boxes) s.ui.Answer(61000, U(box));
    SuperSubScriptBatch(s.h.Api());
    EXPECT_TRUE(s.ui.Errors().empty());
    EXPECT_EQ(s.h.events, c.events);
    // An answer left over means that an expected box never appeared, which the events alone would
    // not reveal.
    EXPECT_EQ(s.ui.PendingAnswers(), 0u);
  }
}

TEST(SuperSubScript, MessagesOfTheDialog) {
  // One session serves two runs of the command, and all their answers are queued beforehand. The
  // first run takes the first dialog answer and two boxes, the second run the rest.
  Session s;
  s.h.SetSelection(u"", u"ab", u"\r");
  s.ui.Answer(252, Steps("enter|sel:391=0,1|#302|#1"));
  s.ui.Answer(61000, u"いいえ");
  s.ui.Answer(61000, u"OK");
  // Backspace over both characters empties the field, so confirming is refused with the third box.
  // The dialog stays open afterwards, which is why it still has to be cancelled.
  s.ui.Answer(252, Steps("sel:391=0,2|key:backspace|enter|キャンセル"));
  s.ui.Answer(61000, u"OK");
  SuperSubScriptBatch(s.h.Api());
  SuperSubScriptBatch(s.h.Api());
  EXPECT_TRUE(s.ui.Errors().empty());
  std::vector<std::string> boxes;
  // rfind with position 0 matches only at the start of the line, so this keeps message boxes and
  // drops the lines of the two dialogs.
  for (const std::string& l : s.ui.TranscriptLines())
    if (l.rfind("msgbox: ", 0) == 0) boxes.push_back(l);
  // The number in brackets is the ID of the button pressed: 7 is IDNO and 1 is IDOK.
  EXPECT_THAT(boxes,
              ElementsAre("msgbox: 上付き/下付きの一括設定 | 上付き/下付きが設定されていません。検索した文字列の"
                          "上付き/下付きの解除を行いますか？ | はい*, いいえ -> いいえ (7)",
                          "msgbox: 上付き/下付きの一括設定 | 文字列の一部に、上付きか下付きを設定する必要があります。"
                          " | OK* -> OK (1)",
                          "msgbox: 上付き/下付きの一括設定 | 何らかの文字列を入力して下さい。 | OK* -> OK (1)"));
}

TEST(SuperSubScript, EmptyDocumentIsRefused) {
  Session s;
  s.h.SetSelection(u"", u"", u"\r");
  s.ui.Answer(61000, u"OK");
  SuperSubScriptBatch(s.h.Api());
  EXPECT_THAT(s.h.events, IsEmpty());
  // Only the message box was shown; dialog 252 must not open for an empty document.
  EXPECT_THAT(s.ui.Shown(), ElementsAre(61000));
  // Just the beginning of the message is fixed. Nothing stands between "msgbox: " and the bar
  // because this box has an empty title.
  EXPECT_THAT(s.ui.TranscriptLines(),
              ElementsAre(testing::StartsWith(
                  "msgbox:  | 文書に何も入力されていない状態では、上付き文字/下付き文字の一括設定を行うことはできません。")));
}

TEST(SuperSubScript, FieldOptionsSettingsAndHelp) {
  Session s;
  s.h.SetSelection(u"", u"H2O", u"\r");
  // Both values are the opposite of the defaults, match case on and confirm off, so the check
  // boxes below show that settings were read.
  s.h.SetSetting(u"Option", u"ss_MatchCase", u"False");
  s.h.SetSetting(u"Option", u"ss_Confirm", u"True");
  s.ui.Answer(252, {platform::InspectDialog([](DialogWindow& d) {
                      // The field lies above the row of buttons, made at run time.
                      const auto* field = platform::AsRichEdit(d.GetDlgItem(CSuperSubScript::kField));
                      // ASSERT leaves only this lambda, which is enough to keep the lines below
                      // from using a null pointer.
                      ASSERT_NE(field, nullptr);
                      EXPECT_EQ(d.FocusId(), CSuperSubScript::kField);
                      // The expected layout is derived from the dialog itself: h is half the
                      // height of button 302 and w the dialog's width. The field starts at 2h and
                      // is 3h high, so it ends at about 5h, and with a tenth of w free on either
                      // side it is centred.
                      const double h = d.GetDlgItem(302)->rect.Height() / 2.0;
                      const long w = d.rect.Width();
                      EXPECT_EQ(field->rect.left, static_cast<long>(0.1 * w));
                      EXPECT_EQ(field->rect.top, static_cast<long>(2 * h));
                      EXPECT_EQ(field->rect.Width(), static_cast<long>(0.8 * w));
                      EXPECT_EQ(field->rect.Height(), static_cast<long>(3 * h));
                      EXPECT_LT(field->rect.bottom, d.GetDlgItem(302)->rect.top);
                      EXPECT_TRUE(field->IsMultiLine());
                      EXPECT_EQ(field->limit, 100u);
                      EXPECT_EQ(field->selStart, 3u);
                      // 280 twips are 14 points.
                      EXPECT_EQ(field->FormatAt(0).height, 280);
                      EXPECT_EQ(S(field->FormatAt(0).face), "Yu Gothic");
                      EXPECT_EQ(d.GetDlgItem(379)->check, BST_UNCHECKED);
                      EXPECT_EQ(d.GetDlgItem(378)->check, BST_UNCHECKED);
                      EXPECT_EQ(d.GetDlgItem(333)->check, BST_CHECKED);
                    }),
                    platform::SelectRange(391, 1, 2), platform::ClickId(303),
                    platform::InspectDialog([](DialogWindow& d) {
                      const auto* field = platform::AsRichEdit(d.GetDlgItem(CSuperSubScript::kField));
                      // A lowered character shrinks from 280 to 200 twips and moves down by 70, a
                      // quarter of the normal height. A negative offset lies below the baseline.
                      EXPECT_EQ(field->FormatAt(1).height, 200);
                      EXPECT_EQ(field->FormatAt(1).offset, -70);
                    }),
                    platform::CheckItem(378), platform::PressF1(), platform::ClickId(IDOK)});
  SuperSubScriptBatch(s.h.Api());
  EXPECT_TRUE(s.ui.Errors().empty());
  // The order is match case, match byte, confirm: the first stays 0 from the settings, the second
  // was checked in the dialog, the third stays -1.
  EXPECT_THAT(s.h.events, ElementsAre("SuperSubScript(H2O,  _ , 下付き文字を設定, 0, -1, -1)"));
  EXPECT_THAT(s.ui.TranscriptLines(), testing::Contains("help: C:\\dot\\vnktHelp.chm#10351"));
  CIniFile ini(s.h.SettingsPath());
  EXPECT_EQ(S(ini.GetString(u"Option", u"ss_MatchCase", u"-")), "False");
  EXPECT_EQ(S(ini.GetString(u"Option", u"ss_MatchByte", u"-")), "True");
  EXPECT_EQ(S(ini.GetString(u"Option", u"ss_Confirm", u"-")), "True");
}

// Only which marks occur matters, not where or how often. Marks of spaces only and an empty string
// both count as a reset.
TEST(SuperSubScript, TodoOfTheMarks) {
  EXPECT_EQ(S(SuperSubScriptTodo(u" _ ")), "下付き文字を設定");
  EXPECT_EQ(S(SuperSubScriptTodo(u"  ~")), "上付き文字を設定");
  EXPECT_EQ(S(SuperSubScriptTodo(u"~_")), "上付き/下付き文字を設定");
  EXPECT_EQ(S(SuperSubScriptTodo(u"   ")), "上付き/下付き文字を解除");
  EXPECT_EQ(S(SuperSubScriptTodo(u"")), "上付き/下付き文字を解除");
}
