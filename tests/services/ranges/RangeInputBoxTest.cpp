// The range question: asked again, with the bad text selected, until the text parses.
#include "services/ranges/RangeInputBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ui/DialogControls.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestText.h"

using namespace platform;
using testing_text::S;

namespace {

// Checks the loop that asks for a range: a text that does not parse brings a warning and the box
// again, until a text parses or the user cancels. Ask returns whether a range was confirmed, and
// GetRange gives the range afterwards. The answers for the input box and for the warnings are
// queued before Ask; those built by ShowThen also record each opening in a Shown, so the tests can
// compare what the user saw from one round to the next.
constexpr int kInputBox = 63000;
constexpr int kField = 63001;
const char kComplaint[] = "msgbox: 符号表の作成 | 範囲指定の書式に誤りがあります。 | OK* -> OK (1)";

/// What the box showed in one run.
struct Shown {
  std::u16string text;
  std::size_t selStart = 0, selEnd = 0;
  bool imeOff = false;
  bool optionVisible = false;
  std::u16string optionCaption;
};

/// An answer that records what the box shows, then types `typed` (when not
/// null) and clicks `button`.
std::vector<DialogStep> ShowThen(std::vector<Shown>& shown, const char16_t* typed, int button) {
  // The inspection comes first, so it records the box before the typing changes it. The vector is
  // captured by reference and filled only while Ask runs, so it has to live until Ask returns.
  std::vector<DialogStep> steps{InspectDialog([&shown](DialogWindow& d) {
    const Control* field = d.GetDlgItem(kField);
    const Control* option = d.GetDlgItem(63003);
    shown.push_back({field->text, field->selStart, field->selEnd, field->imeDetached,
                     option->visible, option->text});
  })};
  if (typed != nullptr) steps.push_back(SetItemText(kField, typed));
  steps.push_back(ClickId(button));
  return steps;
}

std::vector<std::int64_t> Values(const Int64List& list) {
  std::vector<std::int64_t> out;
  for (std::int64_t i = 0; i < list.Count(); ++i) out.push_back(list.At(i));
  return out;
}

int Complaints(const ScriptedUi& ui) {
  int n = 0;
  // Each matching line adds 1. The whole line is compared, so a warning that also has a Help
  // button would not be counted.
  for (const std::string& line : ui.TranscriptLines()) n += line == kComplaint;
  return n;
}

}  // namespace

TEST(RangeInputBox, AsksUntilTheTextParsesOrTheUserCancels) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char16_t*, int>> answers;  // typed text (null: as shown), button
    bool confirmed;
    const char* text;  // Range.Text afterwards
    std::vector<std::int64_t> numbers;
  };
  // The bound concerns how many numbers a text names, not their size: 1-10001 names 10001 and is
  // refused, while 9999-10000 names two and passes.
  const Case cases[] = {
      {"the default taken as it is", {{nullptr, IDOK}}, true, "1-40", {}},
      {"Cancel at once leaves the empty range", {{nullptr, IDCANCEL}}, false, "", {}},
      {"two consecutive numbers are written back as a list", {{u"4-5", IDOK}}, true, "4,5", {4, 5}},
      {"a bad text, then a good one", {{u"1-2-3", IDOK}, {u"1-3,5", IDOK}}, true, "1-3,5", {1, 2, 3, 5}},
      {"bad texts, then Cancel", {{u"1-2-3", IDOK}, {u"", IDOK}, {u"0", IDOK}, {nullptr, IDCANCEL}},
       false, "", {}},
      {"a range past the parser's bound is refused like a bad text",
       {{u"1-10001", IDOK}, {u"9999-10000", IDOK}}, true, "9999,10000", {9999, 10000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    std::vector<Shown> shown;
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      ui.Answer(kInputBox, ShowThen(shown, c.answers[i].first, c.answers[i].second));
      // Each answer but the last is a bad text and brings one warning to close with OK. Four
      // answers, as in the row that ends with Cancel, need three of them.
      if (i + 1 < c.answers.size()) ui.Answer(61000, u"OK");
    }
    RangeInputBox box;
    EXPECT_EQ(box.Ask(u"符号だけの行の出力範囲を指定します", u"符号表の作成", u"1-40", false), c.confirmed);
    EXPECT_TRUE(ui.Errors().empty());
    // No answer left over means that each queued box really opened; a loop that ended early would
    // leave some pending.
    EXPECT_EQ(ui.PendingAnswers(), 0u);
    EXPECT_EQ(Complaints(ui), static_cast<int>(c.answers.size()) - 1);
    const NumberRangeList range = box.GetRange();
    EXPECT_EQ(S(range.Text), c.text);
    // An empty list in the row means that the numbers are not compared, as for 1-40, where only
    // the text is.
    if (!c.numbers.empty()) {
      EXPECT_EQ(Values(range.Numbers), c.numbers);
    }
    // The checks below index shown and answers together, so a missing opening must stop the test
    // here.
    ASSERT_EQ(shown.size(), c.answers.size());
    // The first box shows the default with the caret at its end (no select
    // all asked); every later one the rejected text, whole and selected.
    EXPECT_EQ(shown[0].text, u"1-40");
    EXPECT_EQ(shown[0].selStart, 4u);
    for (std::size_t i = 1; i < shown.size(); ++i) {
      // A null entry stands for a box confirmed without typing, whose text is then still the
      // default 1-40.
      const std::u16string rejected = c.answers[i - 1].first ? c.answers[i - 1].first : u"1-40";
      EXPECT_EQ(shown[i].text, rejected);
      EXPECT_EQ(shown[i].selStart, 0u);
      EXPECT_EQ(shown[i].selEnd, rejected.size());
    }
    for (const Shown& s : shown) {
      EXPECT_TRUE(s.imeOff);
      EXPECT_FALSE(s.optionVisible);
    }
  }
}

TEST(RangeInputBox, ComplaintCarriesTheCaptionAndTheHelp) {
  ScriptedUi ui;
  ui.Answer(kInputBox, u"63001=1,,2|#1");
  ui.Answer(61000, u"help|OK");
  ui.Answer(kInputBox, u"help|63001=2|#1");
  RangeInputBox box;
  // The topic is set before Ask and serves both boxes: the input box and the warning each log it
  // when help is asked for.
  box.SetHelp(u"C:\\dot\\vnktHelp.chm", 10321);
  ASSERT_TRUE(box.Ask(u"p", u"符号表の作成", u"", true));
  EXPECT_TRUE(ui.Errors().empty());
  // A box's line carries its result and is written when it closes, so the help opened inside a box
  // stands in front of that box's line.
  const std::vector<std::string> lines = ui.TranscriptLines();
  // The warning box has the Help button of the box's topic.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "dialog: 63000 符号表の作成 -> 1 OK",
                       "help: C:\\dot\\vnktHelp.chm#10321",
                       "msgbox: 符号表の作成 | 範囲指定の書式に誤りがあります。 | OK*, ヘルプ -> OK (1)",
                       "help: C:\\dot\\vnktHelp.chm#10321",
                       "dialog: 63000 符号表の作成 -> 1 OK",
                   }));
}

TEST(RangeInputBox, OptionButtonWritesItsPresetAndALaterCancelKeepsTheLastRange) {
  ScriptedUi ui;
  std::vector<Shown> shown;
  // The option button only writes its preset 1,3 into the field and leaves the box open, so OK has
  // to follow as a step of its own.
  std::vector<DialogStep> steps = ShowThen(shown, nullptr, 63003);
  steps.push_back(ClickId(IDOK));
  ui.Answer(kInputBox, steps);
  ui.Answer(kInputBox, u"63001=7|escape");
  RangeInputBox box;
  ASSERT_TRUE(box.Ask(u"p", u"c", u"1-5", true, u"独立請求項のみ(&I)", u"1,3"));
  // The second call enters 7 and then escapes. It returns false, and GetRange still gives the 1,3
  // confirmed by the first call.
  EXPECT_FALSE(box.Ask(u"p", u"c", u"1-5", true));
  EXPECT_TRUE(ui.Errors().empty());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].optionVisible);
  EXPECT_EQ(shown[0].optionCaption, u"独立請求項のみ(&I)");
  EXPECT_EQ(shown[0].selEnd, 3u);  // the default selected
  EXPECT_EQ(S(box.GetRange().Text), "1,3");
}

TEST(RangeInputBox, NoWindowMeansNoRange) {
  ScriptedUi ui;
  // With no window there is no answer to parse: Ask returns false and Max keeps the -1 of an
  // unused range.
  ui.FailWindowCreation(true);
  RangeInputBox box;
  EXPECT_FALSE(box.Ask(u"p", u"c", u"1-5", true));
  EXPECT_EQ(box.GetRange().Max, -1);
}
