// The rich-edit control model and the answer steps that select and press keys in a field.
#include "platform/ui/RichEdit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/AnswerLine.h"
#include "platform/ui/DialogSteps.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestText.h"

using namespace platform;
using testing::ElementsAre;
using testing_text::S;
using testing_text::U;

namespace {

// Field 20 is a rich edit and field 21 a plain one with the same styles, so the editing-key cases
// can run on both and expect equal results.
const DialogTemplate& RichTemplate() {
  static const DialogTemplate t{
      501,
      u"Rich",
      u"Yu Gothic UI",
      9,
      200,
      80,
      kDlgCaption | kDlgSysMenu | kDlgModalFrame,
      {
          {20, ControlKind::RichEdit, u"", 10, 10, 150, 12, kBorder | kTabStop},
          {21, ControlKind::Edit, u"", 10, 30, 150, 12, kBorder | kTabStop},
          {1, ControlKind::DefPushButton, u"OK", 60, 60, 40, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 110, 60, 40, 14, kTabStop},
      }};
  return t;
}

// Records what reaches the dialog from its fields, in order.
class RichDialog : public CDialogImpl<RichDialog> {
 public:
  static const DialogTemplate& GetDialogTemplate() { return RichTemplate(); }
  // Decides which notifications field 20 sends. OnInitDialog copies it into the control, so a test
  // must change it before DoModal.
  std::uint32_t mask = ENM_CHANGE | ENM_SELCHANGE;
  std::vector<std::string> seen;
  std::u16string finalText;
  std::vector<CharFormat> finalFormats;

  // Dereferences the lookup without a check, so it may be called only while the dialog has its
  // controls.
  RichEditControl& Field() { return *AsRichEdit(GetDlgItem(20)); }

 protected:
  bool OnInitDialog() override {
    Field().eventMask = mask;
    return true;
  }
  // On OK the text and the format of each character are copied before the base class handles the
  // command, so they remain readable after DoModal. Formats are kept per UTF-16 unit, so a
  // surrogate pair gives two entries.
  void OnCommand(int id, int code) override {
    if (code == EN_CHANGE) seen.push_back("change " + std::to_string(id) + " " + S(GetDlgItem(id)->text));
    if (id == IDOK) {
      finalText = Field().text;
      for (std::size_t i = 0; i < finalText.size(); ++i) finalFormats.push_back(Field().FormatAt(i));
    }
    DialogWindow::OnCommand(id, code);
  }
  // Only records the key. Returning false leaves it to the field, so characters are still typed
  // and the caret still moves. The key is logged as its virtual-key number: 65 for A, 37 for Left,
  // 46 for Delete.
  bool OnKeyDown(int id, unsigned vk, KeyMods mods) override {
    seen.push_back("key " + std::to_string(id) + " " + std::to_string(vk) + (mods.shift ? " shift" : "") +
                   (mods.ctrl ? " ctrl" : ""));
    return false;
  }
  void OnNotify(int id, int code) override {
    if (code == EN_SELCHANGE)
      seen.push_back("sel " + std::to_string(id) + " " + std::to_string(Field().selStart) + "," +
                     std::to_string(Field().selEnd));
  }
};

// The mask names the properties that a format changes. Size and face are left out here, so
// applying this to text keeps both as they were.
CharFormat Bold() {
  CharFormat f;
  f.mask = CFM_BOLD | CFM_COLOR;
  f.effects = CFE_BOLD;
  f.color = 0xFF0000;
  return f;
}

}  // namespace

// The steps run in order on one dialog, so each block starts from the text, caret and pending
// format that the one before it left. The checks inside the dialog look at single formats; those
// after DoModal look at the result of the whole sequence.
TEST(RichEdit, FormatsFollowTheTextAndTheSelection) {
  ScriptedUi ui;
  RichDialog dlg;
  dlg.mask = 0;
  ui.Answer(501, {InspectDialog([](DialogWindow& d) {
                    RichEditControl& f = *AsRichEdit(d.GetDlgItem(20));
                    f.SetText(u"abcd");
                    CharFormat big;
                    big.mask = CFM_SIZE | CFM_FACE;
                    big.height = 280;
                    big.face = u"Yu Gothic";
                    f.SetCharFormat(SCF_ALL, big);
                    // The end is exclusive: 1 to 3 makes "b" and "c" bold and leaves "a" and "d"
                    // plain. The later checks rely on this split.
                    f.SetSel(1, 3);
                    f.SetCharFormat(SCF_SELECTION, Bold());
                    // Mixed bold: the mask leaves the bold property out, keeps the size.
                    f.SetSel(0, 2);
                    CharFormat mixed = f.GetCharFormat();
                    EXPECT_EQ(mixed.mask & CFM_BOLD, 0u);
                    EXPECT_NE(mixed.mask & CFM_SIZE, 0u);
                    EXPECT_EQ(mixed.height, 280);
                    // A collapsed caret reads the character before it.
                    f.SetSel(2, 2);
                    EXPECT_NE(f.GetCharFormat().effects & CFE_BOLD, 0u);
                    // At the start there is no character before the caret, so the format comes
                    // from the first one, the plain "a".
                    f.SetSel(0, 0);
                    EXPECT_EQ(f.GetCharFormat().effects & CFE_BOLD, 0u);
                    // A format set at the caret is the next typed character's.
                    f.SetSel(4, 4);
                    f.SetCharFormat(SCF_SELECTION, Bold());
                    // Setting a format at a bare caret changes no existing text: "d", just before
                    // the caret, stays plain.
                    EXPECT_EQ(f.FormatAt(3).effects & CFE_BOLD, 0u);
                  }),
                  TypeText(u"X"),
                  InspectDialog([](DialogWindow& d) {
                    RichEditControl& f = *AsRichEdit(d.GetDlgItem(20));
                    EXPECT_EQ(f.text, u"abcdX");
                    EXPECT_NE(f.FormatAt(4).effects & CFE_BOLD, 0u);
                    // Moving the caret drops it; typed text takes its neighbour's format.
                    f.SetSel(0, 0);
                    f.SetCharFormat(SCF_SELECTION, Bold());
                    // The caret ends where it began, at 0. The move away and back is what discards
                    // the pending bold; without it "Y" would be typed bold.
                    f.SetSel(1, 1);
                    f.SetSel(0, 0);
                  }),
                  TypeText(u"Y"),
                  // Typing over a selection takes the first replaced character's format.
                  SelectRange(20, 2, 4), TypeText(u"Z"), ClickId(IDOK)});
  dlg.DoModal();
  EXPECT_TRUE(ui.Errors().empty());
  // Typing "Y" at the start of "abcdX" gives "YabcdX". Positions 2 to 4 are then "bc", and "Z"
  // replaces them.
  EXPECT_EQ(dlg.finalText, u"YaZdX");
  ASSERT_EQ(dlg.finalFormats.size(), 5u);
  EXPECT_EQ(dlg.finalFormats[0].effects & CFE_BOLD, 0u);  // Y took a's format at the start
  EXPECT_NE(dlg.finalFormats[2].effects & CFE_BOLD, 0u);  // Z took b's bold
  // The size set on the whole text reaches the typed characters too, even "X", whose pending
  // format named only bold and colour.
  for (const CharFormat& f : dlg.finalFormats) EXPECT_EQ(f.height, 280);
  // No notification was asked for.
  EXPECT_THAT(dlg.seen, ElementsAre("key 20 88 shift", "key 20 89 shift", "key 20 90 shift"));
}

TEST(RichEdit, NotificationsAsTheEventMaskAsks) {
  ScriptedUi ui;
  RichDialog dlg;
  // The first selection sets 0,0 on an empty field and so logs nothing. Typing goes to field 20
  // without a focus step. "21=x" sets the plain edit directly: it logs a change but no key, and
  // that change does not depend on the rich edit's mask.
  ui.Answer(501, u"sel:20=0,0|type:ab|key:left|sel:20=0,2|key:delete|21=x|OK");
  dlg.DoModal();
  EXPECT_TRUE(ui.Errors().empty());
  // The selection change of each typed character comes before its change;
  // text set by code (none here) and an unchanged selection report nothing.
  EXPECT_THAT(dlg.seen,
              ElementsAre("key 20 65", "sel 20 1,1", "change 20 a", "key 20 66", "sel 20 2,2",
                          "change 20 ab", "key 20 37", "sel 20 1,1", "sel 20 0,2", "key 20 46",
                          "sel 20 0,0", "change 20 ", "change 21 x"));
}

// The default mask asks for changes of text as well, yet neither SetText call logs one. The second
// call still moves the caret from 3 back to 0, and that move is reported.
TEST(RichEdit, CodeThatSelectsIsHeardButCodeThatSetsTextIsNot) {
  ScriptedUi ui;
  RichDialog dlg;
  ui.Answer(501, {InspectDialog([&](DialogWindow& d) {
                    RichEditControl& f = *AsRichEdit(d.GetDlgItem(20));
                    f.SetText(u"abc");     // caret already at 0: nothing
                    f.SetSel(3, 3);        // a selection change
                    f.SetSel(3, 3);        // no change: nothing
                    f.SetText(u"d");       // back to 0
                  }),
                  ClickId(IDOK)});
  dlg.DoModal();
  EXPECT_THAT(dlg.seen, ElementsAre("sel 20 3,3", "sel 20 0,0"));
}

TEST(RichEdit, KeepsEveryCharacterAsTyped) {
  // Characters outside Shift_JIS, a surrogate pair among them.
  ScriptedUi ui;
  RichDialog dlg;
  // The pair takes two UTF-16 units, so typing that split it or went through a narrow code page
  // would alter the text.
  const std::u16string typed = u"µm₂ é 𠮷한";
  ui.Answer(501, {FocusItem(20), TypeText(typed), ClickId(IDOK)});
  dlg.DoModal();
  EXPECT_EQ(dlg.finalText, typed);
}

// Positions count UTF-16 units, but the keys move and delete by whole characters. In "a𠮷b" the
// caret at 3 stands after the pair, so Backspace removes units 1 and 2 and leaves the caret at 1.
TEST(RichEdit, EditingKeysOfEdits) {
  struct Case {
    const char* name;
    std::u16string text;
    std::size_t selStart, selEnd;
    const char16_t* answer;
    std::u16string expected;
    // The end is the side that moves, so it can lie before the start: End and then Shift+Home in
    // "abcd" gives 4 and 0. Code that reads a selection must not assume that start is the smaller
    // one.
    std::size_t caretStart, caretEnd;
  } cases[] = {
      {"delete after the caret", u"abc", 1, 1, u"key:delete", u"ac", 1, 1},
      {"backspace before it", u"abc", 1, 1, u"key:backspace", u"bc", 0, 0},
      {"delete a selection", u"abcd", 1, 3, u"key:del", u"ad", 1, 1},
      {"backspace at the start", u"abc", 0, 0, u"key:back", u"abc", 0, 0},
      {"delete at the end", u"abc", 3, 3, u"key:delete", u"abc", 3, 3},
      {"a surrogate pair is one character", u"a𠮷b", 1, 1, u"key:delete", u"ab", 1, 1},
      {"backspace over a pair", u"a𠮷b", 3, 3, u"key:backspace", u"ab", 1, 1},
      {"left over a pair", u"a𠮷b", 3, 3, u"key:left", u"a𠮷b", 1, 1},
      {"left collapses a selection", u"abcd", 1, 3, u"key:left", u"abcd", 1, 1},
      {"right collapses to its end", u"abcd", 1, 3, u"key:right", u"abcd", 3, 3},
      {"shift extends", u"abcd", 1, 1, u"key:shift+right|key:shift+right", u"abcd", 1, 3},
      {"home and end", u"abcd", 2, 2, u"key:end|key:shift+home", u"abcd", 4, 0},
  };
  for (int field : {20, 21}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in field " + std::to_string(field));
      ScriptedUi ui;
      RichDialog dlg;
      Control* seenField = nullptr;
      std::vector<DialogStep> steps{InspectDialog([&](DialogWindow& d) {
        Control* f = d.GetDlgItem(field);
        f->SetText(c.text);
        d.SetFocus(field);
        // The selection is set last, because setting the text of a rich edit puts the caret back
        // to 0.
        f->SetSelection(c.selStart, c.selEnd);
      })};
      std::u16string error;
      const auto parsed = ParseAnswerLine(c.answer, &error);
      ASSERT_TRUE(parsed) << S(error);
      steps.insert(steps.end(), parsed->begin(), parsed->end());
      // The check is itself a step placed before OK, so it reads the field while the dialog is
      // still running.
      steps.push_back(InspectDialog([&](DialogWindow& d) {
        seenField = d.GetDlgItem(field);
        EXPECT_EQ(seenField->text, c.expected);
        EXPECT_EQ(seenField->selStart, c.caretStart);
        EXPECT_EQ(seenField->selEnd, c.caretEnd);
      }));
      steps.push_back(ClickId(IDOK));
      ui.Answer(501, steps);
      dlg.DoModal();
      EXPECT_TRUE(ui.Errors().empty());
    }
  }
}

// Key names ignore case, and letters and digits stand for their upper-case character code.
// Ctrl+Space gives a key step followed by a typed space, while Alt+Space gives the key alone. A
// selection needs two numbers, neither of them negative, and a numeric id.
TEST(RichEdit, AnswerStepsToSelectAndPressKeys) {
  struct Case {
    const char16_t* line;
    // The value means the key for a Key step, the character for a Char step and the start for a
    // SelectRange step; the id and end of a selection are checked after the loop.
    std::vector<std::pair<DialogStep::Kind, int>> steps;  // kind and value (key, start)
    std::string error;                                   // "" when it parses
  } cases[] = {
      {u"sel:395=1,2", {{DialogStep::Kind::SelectRange, 1}}, ""},
      {u"key:Delete", {{DialogStep::Kind::Key, VK_DELETE}}, ""},
      {u"key:ctrl+shift+plus", {{DialogStep::Kind::Key, VK_OEM_PLUS}}, ""},
      {u"key:CTRL+SPACE", {{DialogStep::Kind::Key, VK_SPACE}, {DialogStep::Kind::Char, u' '}}, ""},
      {u"key:alt+space", {{DialogStep::Kind::Key, VK_SPACE}}, ""},
      {u"key:q", {{DialogStep::Kind::Key, 'Q'}}, ""},
      {u"key:7", {{DialogStep::Kind::Key, '7'}}, ""},
      {u"key:ctrl+", {}, "unknown key in \"key:ctrl+\""},
      {u"key:pgup", {}, "unknown key in \"key:pgup\""},
      {u"sel:395=1", {}, "\"sel:ID=START,END\" expected, got \"sel:395=1\""},
      {u"sel:395=-1,2", {}, "\"sel:ID=START,END\" expected, got \"sel:395=-1,2\""},
      {u"sel:x=1,2", {}, "\"sel:ID=START,END\" expected, got \"sel:x=1,2\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.line));
    std::u16string error;
    const auto steps = ParseAnswerLine(c.line, &error);
    // A case with an expected error must yield no steps at all. The loop moves on here because the
    // checks below dereference the result.
    if (!c.error.empty()) {
      EXPECT_FALSE(steps);
      EXPECT_EQ(S(error), c.error);
      continue;
    }
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), c.steps.size());
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      EXPECT_EQ((*steps)[i].kind, c.steps[i].first);
      EXPECT_EQ((*steps)[i].value, c.steps[i].second);
    }
  }
  // The modifiers are given in the other order than in the table, which must make no difference. A
  // null error pointer is accepted when the caller wants no message.
  const auto ctrlShift = ParseAnswerLine(u"key:shift+ctrl+minus", nullptr);
  ASSERT_TRUE(ctrlShift);
  EXPECT_TRUE((*ctrlShift)[0].mods.ctrl && (*ctrlShift)[0].mods.shift && !(*ctrlShift)[0].mods.alt);
  const auto sel = ParseAnswerLine(u"sel:395=1,2", nullptr);
  EXPECT_EQ((*sel)[0].id, 395);
  EXPECT_EQ((*sel)[0].end, 2);
}

// Control 1 is the OK button, so the step fails with an error that names the dialog and the
// control. DoModal still returns after it, and the assertion keeps front() from being called on an
// empty list.
TEST(RichEdit, SelectingNeedsAnEditThatCanBeUsed) {
  ScriptedUi ui;
  RichDialog dlg;
  ui.Answer(501, u"sel:1=0,1");
  dlg.DoModal();
  ASSERT_FALSE(ui.Errors().empty());
  EXPECT_EQ(S(ui.Errors().front()), "dialog 501: control 1 has no text to select");
}

// Id 391 is not in the template, so finding it shows that the new control joined the dialog's own
// list. The rectangle is left, top, right, bottom: 10 to 110 is 100 wide and 20 to 50 is 30 high.
TEST(RichEdit, ControlsMadeAtRunTime) {
  ScriptedUi ui;
  RichDialog dlg;
  ui.Answer(501, {InspectDialog([](DialogWindow& d) {
                    RichEditControl& f = CreateRichEdit(d, 391, RECT{10, 20, 110, 50},
                                                        kBorder | kMultiLine, u"H2O");
                    EXPECT_EQ(d.GetDlgItem(391), &f);
                    EXPECT_EQ(f.parent, &d);
                    EXPECT_EQ(f.text, u"H2O");
                    EXPECT_TRUE(f.IsMultiLine());
                    EXPECT_EQ(f.rect, (RECT{10, 20, 110, 50}));
                    // Typed text goes to the focused control, so the new field must take the focus
                    // before the next step types.
                    d.SetFocus(391);
                  }),
                  TypeText(u"!"), ClickId(IDOK)});
  dlg.DoModal();
  EXPECT_TRUE(ui.Errors().empty());
}
