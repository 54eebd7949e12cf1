// Tests of clicks on notifying statics and of double-clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/AnswerLine.h"
#include "platform/ui/DialogSteps.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestText.h"

using namespace platform;

namespace {

// Most kinds appear once with kNotify and once without, so the cases can compare the two. The
// template is built on the first call and the same object is returned from then on.
const DialogTemplate& NotifyTemplate() {
  static const DialogTemplate t{
      501,
      u"Notify",
      u"Yu Gothic UI",
      9,
      200,
      100,
      kDlgCaption | kDlgSysMenu | kDlgModalFrame,
      {
          {20, ControlKind::RadioButton, u"A", 10, 10, 60, 10, kGroup | kNotify},
          {21, ControlKind::RadioButton, u"B", 10, 22, 60, 10, kStyleNone},
          {22, ControlKind::Static, u"path", 10, 34, 100, 10, kNotify},
          {23, ControlKind::Static, u"label", 10, 46, 100, 10, kStyleNone},
          {24, ControlKind::PushButton, u"Push", 10, 60, 40, 14, kStyleNone},
          {25, ControlKind::ListBox, u"", 110, 10, 80, 30, kNotify | kTabStop},
          {26, ControlKind::ListBox, u"", 110, 44, 80, 30, kTabStop},
          {1, ControlKind::DefPushButton, u"OK", 60, 80, 40, 14, kTabStop},
      }};
  return t;
}

// Records every command as "id:code".
class NotifyDialog : public CDialogImpl<NotifyDialog> {
 public:
  static const DialogTemplate& GetDialogTemplate() { return NotifyTemplate(); }
  std::vector<std::string> commands;

 protected:
  // The command is recorded before the base class handles it, so the one that closes the dialog is
  // in the list too.
  void OnCommand(int id, int code) override {
    commands.push_back(std::to_string(id) + ":" + std::to_string(code));
    DialogWindow::OnCommand(id, code);
  }
};

// Without kNotify a button reports a double-click as two plain clicks with code 0. With it the
// second click has a code of its own, which depends on the kind: 1 for a static, 5 for a radio
// button. A list box sends only its 2, with no click before it.
TEST(NotifyingControls, ClicksAndDoubleClicksSendTheirNotifications) {
  const struct {
    const char* label;
    DialogStep step;
    bool applies;
    std::vector<std::string> commands;
  } cases[] = {
      {"click on a notifying static", ClickId(22), true, {"22:0"}},
      {"double-click on a notifying static", DoubleClickId(22), true, {"22:0", "22:1"}},
      {"a static without notify takes no click", ClickId(23), false, {}},
      {"double-click on a notifying radio", DoubleClickId(20), true, {"20:0", "20:5"}},
      {"a radio without notify takes two clicks", DoubleClickId(21), true, {"21:0", "21:0"}},
      {"a push button without notify takes two clicks", DoubleClickId(24), true, {"24:0", "24:0"}},
      {"double-click on a notifying list", DoubleClickId(25), true, {"25:2"}},
      {"a list without notify reports nothing", DoubleClickId(26), true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ScriptedUi ui;
    ui.Answer(501, {c.step, CloseWindow()});
    NotifyDialog dlg;
    dlg.DoModal();
    // A step that cannot be applied leaves an error in the backend, so an empty error list must go
    // together with applies. The message is printed only if there is one, since indexing an empty
    // list would be undefined.
    EXPECT_EQ(ui.Errors().empty(), c.applies) << (ui.Errors().empty() ? "" : testing_text::S(ui.Errors()[0]));
    std::vector<std::string> expected = c.commands;
    expected.push_back("2:0");  // the close box, as the answer ends or after a refused step
    EXPECT_EQ(dlg.commands, expected);
  }
}

// The bar separates steps. "dblclick:361" stays a single step with its own kind and is not split
// into two clicks, while "#1" becomes an ordinary click.
TEST(NotifyingControls, AnswerLinesDoubleClick) {
  std::u16string error;
  const auto steps = ParseAnswerLine(u"dblclick:361|#1", &error);
  ASSERT_TRUE(steps.has_value());
  ASSERT_EQ(steps->size(), 2u);
  EXPECT_EQ((*steps)[0].kind, DialogStep::Kind::DoubleClick);
  EXPECT_EQ((*steps)[0].id, 361);
  EXPECT_EQ((*steps)[1].kind, DialogStep::Kind::Click);
}

}  // namespace

namespace {

// A multi-line edit that wants Enter takes it as a line break; any other
// field leaves Enter to the default button.
const DialogTemplate& ReturnTemplate() {
  // Both edits are multi-line and differ in kWantReturn, so a difference in how they take Enter
  // comes from that style alone.
  static const DialogTemplate t{
      502,
      u"Return",
      u"Yu Gothic UI",
      9,
      200,
      100,
      kDlgCaption | kDlgSysMenu | kDlgModalFrame,
      {
          {30, ControlKind::Edit, u"", 10, 10, 100, 40, kMultiLine | kWantReturn | kTabStop},
          {31, ControlKind::Edit, u"", 10, 54, 100, 40, kMultiLine | kTabStop},
          {1, ControlKind::DefPushButton, u"OK", 120, 80, 40, 14, kTabStop},
      }};
  return t;
}

class ReturnDialog : public CDialogImpl<ReturnDialog> {
 public:
  static const DialogTemplate& GetDialogTemplate() { return ReturnTemplate(); }
  std::u16string wanting, plain;

 protected:
  bool OnInitDialog() override {
    // A line break counts as two characters here. "ab", the break and "c" make 5 and fit; "abcde"
    // and a break would make 7, so the break is refused whole and no lone carriage return is left.
    GetDlgItem(30)->limit = 6;
    return true;
  }
  // The texts are copied out before the dialog ends, so the test can read them after DoModal. This
  // override replaces the base handling and must therefore call EndDialog itself.
  void OnOK() override {
    wanting = GetDlgItem(30)->text;
    plain = GetDlgItem(31)->text;
    EndDialog(IDOK);
  }
};

}  // namespace

// The last case has no click on OK: its line ends with Enter, so a result of IDOK shows that the
// key reached the default button. The first two cases need "#1" because their Enter stays in the
// edit.
TEST(NotifyingControls, EnterInAnEditThatWantsItTypesALineBreak) {
  const struct {
    const char* label;
    const char16_t* line;
    std::intptr_t code;
    const char16_t* wanting;
  } cases[] = {
      {"a line break between two lines", u"30=ab|enter|type:c|#1", IDOK, u"ab\r\nc"},
      {"a line break goes whole or not at all at the limit", u"30=abcde|enter|#1", IDOK, u"abcde"},
      {"Enter in the other edit presses OK", u"31=x|enter", IDOK, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ScriptedUi ui;
    ui.Answer(502, c.line);
    ReturnDialog dlg;
    EXPECT_EQ(dlg.DoModal(), c.code);
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(testing_text::S(dlg.wanting), testing_text::S(c.wanting));
  }
}
