// Replace with revisions: the replacement field's marks, the dialog and the command "rr".
#include "doctools/editing/ReplaceWithRevision.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "doctools/editing/ReplaceWithRevDialog.h"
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

// Runs as "a[-b][+Y]c": deletions in [-…], insertions in [+…].
std::string Show(const TextRuns& runs) {
  // Adjacent runs of one attribute are not joined here, so "[-bc]" in a case also proves that the
  // field reports both characters as a single deleted run. Two runs would print as "[-b][-c]" and
  // fail.
  std::string out;
  for (const TextRun& r : runs) {
    if (r.Attr == TextRun::kUnchanged) out += S(r.Text);
    else out += (r.Attr == TextRun::kInserted ? "[+" : "[-") + S(r.Text) + "]";
  }
  return out;
}

// A line that does not parse fails the test with the parser's message but yields an empty list,
// because ASSERT cannot be used in a function that returns a value.
std::vector<DialogStep> Steps(const std::string& line) {
  std::u16string error;
  auto steps = platform::ParseAnswerLine(U(line), &error);
  EXPECT_TRUE(steps) << S(error);
  return steps ? *steps : std::vector<DialogStep>{};
}

// Checks the replacement field: its runs and its selection.
DialogStep ExpectField(const std::string& runs, std::size_t caret) {
  // The lambda copies runs and caret, since it is called only when the dialog is played, after
  // this function has returned.
  return platform::InspectDialog([=](DialogWindow& d) {
    // The cast is unchecked, so this step may only be queued for dialog 275.
    auto& dlg = static_cast<CReplaceWithRev&>(d);
    EXPECT_EQ(Show(dlg.ReadRuns()), runs);
    const platform::Control* field = d.GetDlgItem(CReplaceWithRev::kReplaceField);
    // Both ends must equal the caret: after every edit the selection has to be collapsed, not just
    // start at the right place.
    EXPECT_EQ(field->selStart, caret);
    EXPECT_EQ(field->selEnd, caret);
  });
}

// Each case builds its own session, so events, settings and queued answers cannot leak from one
// case to the next. Members are destroyed in reverse order, ui before h.
struct Session {
  KernelHarness h;
  platform::ScriptedUi ui;
};

}  // namespace

TEST(ReplaceWithRev, KeysAndTypingInTheReplacementField) {
  // Offsets count UTF-16 units of the field's whole text, deleted characters included. Replacing b
  // by Y leaves "abYc" in the field, shown as "a[-b][+Y]c", so the caret after Y is 3 although the
  // resulting text "aYc" has only two characters before it. 𠮷 takes two units, which is why Delete
  // in "a𠮷" moves the caret from 1 to 3.
  struct Case {
    const char* steps;     // answer steps on dialog 275, started on "abc"
    const char* runs;      // the replacement field afterwards
    std::size_t caret;
    // The field's text without its deleted runs: "a[-b][+Z][-c]" gives "aZ", and a fully deleted
    // field gives an empty string.
    const char* replaced;  // ReplaceString of the event
    const char* initial = "abc";
  } cases[] = {
      {"sel:395=1,1|type:X", "a[+X]bc", 2, "aXbc"},
      {"sel:395=1,1|type:X|key:backspace", "abc", 1, "abc"},
      {"sel:395=1,3|key:delete", "a[-bc]", 3, "a"},
      {"sel:395=1,2|type:Y", "a[-b][+Y]c", 3, "aYc"},
      {"sel:395=3,3|type:de", "abc[+de]", 5, "abcde"},
      // Delete at a caret: a plain character is marked, a marked one stays,
      // a typed one goes; nothing after the end.
      {"sel:395=0,0|key:delete", "[-a]bc", 1, "bc"},
      {"sel:395=0,0|key:delete|key:left|key:delete", "[-a]bc", 1, "bc"},
      {"sel:395=1,1|type:X|key:left|key:delete", "abc", 1, "abc"},
      {"sel:395=3,3|key:delete", "abc", 3, "abc"},
      // Backspace: the character before the caret; nothing at the start.
      {"sel:395=2,2|key:backspace", "a[-b]c", 1, "ac"},
      {"sel:395=2,2|key:backspace|key:right|key:backspace", "a[-b]c", 1, "ac"},
      {"sel:395=0,0|key:backspace", "abc", 0, "abc"},
      {"sel:395=1,3|key:backspace", "a[-bc]", 1, "a"},
      // A selection over a typed character: it goes, the others are marked.
      {"sel:395=1,1|type:X|sel:395=0,4|key:delete", "[-abc]", 3, ""},
      // Typing inside a deletion keeps both halves deleted.
      {"sel:395=1,3|key:delete|sel:395=2,2|type:Z", "a[-b][+Z][-c]", 3, "aZ"},
      // The search field, or the reset button, starts the replacement again.
      {"sel:395=1,2|type:Y|394=xyz", "xyz", 0, "xyz"},
      {"sel:395=1,2|type:Y|#398", "abc", 0, "abc"},
      // A surrogate pair is marked or removed whole, never split.
      {"sel:395=3,3|key:backspace", "a[-𠮷]", 1, "a", "a𠮷"},
      {"sel:395=1,1|key:delete", "a[-𠮷]", 3, "a", "a𠮷"},
      {"sel:395=1,1|type:𠮷|key:backspace", "a𠮷", 1, "a𠮷", "a𠮷"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    Session r;
    r.h.SetSelection(u"前", U(c.initial), u"後\r");
    std::vector<DialogStep> steps = Steps(c.steps);
    // The inspection must come after the case's own steps and before the click, because the click
    // closes the dialog and the field can no longer be read.
    steps.push_back(ExpectField(c.runs, c.caret));
    steps.push_back(platform::ClickCaption(u"置換を実行"));
    r.ui.Answer(275, steps);
    ReplaceWithRevision(r.h.Api());
    EXPECT_TRUE(r.ui.Errors().empty());
    // Only a step that writes to field 394 changes the search text. Edits in field 395 leave it at
    // the initial text, so both halves of the event are checked independently.
    const std::string find = std::string(c.steps).find("394=") != std::string::npos ? "xyz" : c.initial;
    // The three trailing numbers are match case, match byte and confirm, with -1 for true. Without
    // stored settings they come out as -1, 0, 0.
    EXPECT_THAT(r.h.events, ElementsAre("ReplaceWithRev(" + find + ", " + c.replaced +
                                        ", 文字列を置換, -1, 0, 0)"));
  }
}

TEST(ReplaceWithRev, FieldsFormatsAndOptions) {
  Session r;
  r.h.SetSelection(u"", u"abc", u"\r");
  // These two options are off by default, so finding their boxes checked below proves that the
  // settings were read. Match case is left unset and shows its default.
  r.h.SetSetting(u"Option", u"reprev_MatchByte", u"True");
  r.h.SetSetting(u"Option", u"reprev_Confirm", u"True");
  r.ui.Answer(275, {platform::InspectDialog([](DialogWindow& d) {
                      // Both fields start with the text; the caret after it in the search field.
                      EXPECT_EQ(d.FocusId(), CReplaceWithRev::kSearchField);
                      const auto* search = platform::AsRichEdit(d.GetDlgItem(394));
                      EXPECT_EQ(search->text, u"abc");
                      EXPECT_EQ(search->selStart, 3u);
                      EXPECT_EQ(search->selEnd, 3u);
                      EXPECT_EQ(search->limit, 100u);
                      // The search field is ordinary text; only the replacement field uses
                      // protection, as the formats further down show.
                      EXPECT_EQ(search->FormatAt(0).effects & CFE_PROTECTED, 0u);
                      EXPECT_EQ(d.GetDlgItem(395)->text, u"abc");
                      EXPECT_EQ(d.GetDlgItem(379)->check, BST_CHECKED);
                      EXPECT_EQ(d.GetDlgItem(378)->check, BST_CHECKED);
                      EXPECT_EQ(d.GetDlgItem(333)->check, BST_CHECKED);
                    }),
                    platform::SelectRange(395, 1, 2), platform::TypeText(u"Y"),
                    platform::InspectDialog([](DialogWindow& d) {
                      // After Y replaces b the field holds "abYc", so positions 0, 1 and 2 are the
                      // unchanged a, the deleted b and the inserted Y.
                      const auto* f = platform::AsRichEdit(d.GetDlgItem(395));
                      const platform::CharFormat& plain = f->FormatAt(0);
                      // Original characters stay protected whether or not they are struck out,
                      // while typed ones are not. In a rich edit control protected text makes the
                      // control notify its parent before a change.
                      EXPECT_EQ(plain.effects, CFE_PROTECTED);
                      EXPECT_EQ(plain.color, 0x000000u);
                      // Rich edit heights are in twips, twentieths of a point, so 240 is 12
                      // points.
                      EXPECT_EQ(plain.height, 240);
                      EXPECT_EQ(S(plain.face), "Yu Gothic");
                      const platform::CharFormat& deleted = f->FormatAt(1);
                      EXPECT_EQ(deleted.effects, CFE_STRIKEOUT | CFE_PROTECTED);
                      EXPECT_EQ(deleted.color, 0x888888u);
                      const platform::CharFormat& inserted = f->FormatAt(2);
                      EXPECT_EQ(inserted.effects, CFE_BOLD);
                      EXPECT_EQ(inserted.color, 0xFF0000u);
                    }),
                    platform::CheckItem(379, false), platform::CheckItem(333, false),
                    platform::PressF1(), platform::ClickId(IDOK)});
  ReplaceWithRevision(r.h.Api());
  EXPECT_TRUE(r.ui.Errors().empty());
  // Boxes 379 and 333 were cleared in the dialog and 378 was left checked, hence 0, -1, 0. The
  // dialog's state wins over the stored settings.
  EXPECT_THAT(r.h.events, ElementsAre("ReplaceWithRev(abc, aYc, 文字列を置換, 0, -1, 0)"));
  // The dialog's line comes after the help line because it also records the closing button, 1
  // being IDOK.
  EXPECT_THAT(r.ui.TranscriptLines(),
              ElementsAre("help: C:\\dot\\vnktHelp.chm", "dialog: 275 変更履歴対応置換 -> 1 置換を実行"));
  // The file is opened only after the command has run, so it shows what was written. The default
  // "-" tells a missing key from a stored value.
  CIniFile ini(r.h.SettingsPath());
  EXPECT_EQ(S(ini.GetString(u"Option", u"reprev_StrFind", u"-")), "abc");
  EXPECT_EQ(S(ini.GetString(u"Option", u"reprev_MatchCase", u"-")), "False");
  EXPECT_EQ(S(ini.GetString(u"Option", u"reprev_MatchByte", u"-")), "True");
  EXPECT_EQ(S(ini.GetString(u"Option", u"reprev_Confirm", u"-")), "False");
}

TEST(ReplaceWithRev, InitialTextAndWhatEndsWithoutEffect) {
  struct Case {
    const char* name;
    std::u16string selected;
    const char* answer;
    std::u16string expectedField;
    // Empty means that the command must not reach the Word side. Text with a control character
    // still runs when confirmed, with both strings empty.
    std::vector<std::string> events;
  } cases[] = {
      {"a paragraph mark empties both fields", u"ab\rc", "enter", u"", {"ReplaceWithRev(, , 文字列を置換, -1, 0, 0)"}},
      {"a tab", u"a\tb", "enter", u"", {"ReplaceWithRev(, , 文字列を置換, -1, 0, 0)"}},
      {"a form feed", u"a\fb", "enter", u"", {"ReplaceWithRev(, , 文字列を置換, -1, 0, 0)"}},
      {"a vertical tab", u"a\vb", "enter", u"", {"ReplaceWithRev(, , 文字列を置換, -1, 0, 0)"}},
      {"characters of any script", u"µm₂𠮷", "enter", u"µm₂𠮷",
       {"ReplaceWithRev(µm₂𠮷, µm₂𠮷, 文字列を置換, -1, 0, 0)"}},
      {"cancel", u"abc", "キャンセル", u"abc", {}},
      {"escape", u"abc", "escape", u"abc", {}},
      {"the close box", u"abc", "close", u"abc", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session r;
    r.h.SetSelection(u"x", c.selected, u"y\r");
    // The inspection goes first, so it sees the fields before any answer closes the dialog.
    // Capturing c by reference is fine because the steps are played within this iteration.
    std::vector<DialogStep> steps{platform::InspectDialog([&](DialogWindow& d) {
      EXPECT_EQ(S(d.GetDlgItem(394)->text), S(c.expectedField));
      EXPECT_EQ(S(d.GetDlgItem(395)->text), S(c.expectedField));
    })};
    for (const DialogStep& s : Steps(c.answer)) steps.push_back(s);
    r.ui.Answer(275, steps);
    ReplaceWithRevision(r.h.Api());
    EXPECT_TRUE(r.ui.Errors().empty());
    EXPECT_EQ(r.h.events, c.events);
    // Nothing is written unless the dialog was confirmed.
    CIniFile ini(r.h.SettingsPath());
    // Both sides must agree: a cancelled case has no events and reads back the default "-", while
    // a confirmed one has an event and a stored value.
    EXPECT_EQ(ini.GetString(u"Option", u"reprev_MatchCase", u"-") == u"-", c.events.empty());
  }
}
