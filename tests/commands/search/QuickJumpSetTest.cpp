// Dialog 245 and the quick-jump settings it edits.
#include "commands/search/QuickJump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "foundation/ui/DialogControls.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing_text::S;
using testing_text::U;

namespace {

// The stored QuickJump section as "key=value" lines in file order.
std::vector<std::string> Section(KernelHarness& h) {
  const CIniFile ini(h.SettingsPath());
  std::vector<std::string> lines;
  const auto i = ini.FindSection(u"QuickJump");
  // A section that was never written gives an empty list, which the Cancel check relies on.
  if (i < 0) return lines;
  // Keys come back in lower case: UserMenu2, stored by a test below, reads as usermenu2.
  for (const auto& [key, value] : ini.SectionAt(i).Entries) lines.push_back(S(key) + "=" + S(value));
  return lines;
}

std::vector<std::string> MessageBoxes(const platform::ScriptedUi& ui) {
  std::vector<std::string> boxes;
  // rfind with start 0 can match only at the beginning, so a line that merely contains the prefix
  // is passed over. The prefix stays in the result, and the expected texts include it.
  for (const std::string& l : ui.TranscriptLines())
    if (l.rfind("msgbox: ", 0) == 0) boxes.push_back(l);
  return boxes;
}

// Controls are numbered by row: row n has its on box at 319+n, the regular-expression box at
// 324+n, the search text at 335+n and the menu text at 340+n, so row 3 has 322, 327, 338 and 343.
// The built-in headings are 330 to 335 and start checked. The steps are queued first and played
// while QuickJumpSetting runs.
TEST(QuickJumpSetting, FreshSettingsOpenWithTheDefaultsAndRowsFollowTheirOnBox) {
  KernelHarness h;
  platform::ScriptedUi ui;
  const auto rowEnabled = [](platform::DialogWindow& d, int n) {
    return std::vector<bool>{d.GetDlgItem(335 + n)->enabled, d.GetDlgItem(324 + n)->enabled,
                             d.GetDlgItem(340 + n)->enabled};
  };
  ui.Answer(245, {platform::InspectDialog([&](platform::DialogWindow& d) {
                    for (int id = 330; id <= 335; ++id) EXPECT_TRUE(IsDlgItemChecked(d, id)) << id;
                    for (int n = 1; n <= 5; ++n) {
                      EXPECT_FALSE(IsDlgItemChecked(d, 319 + n)) << n;
                      EXPECT_THAT(rowEnabled(d, n), ElementsAre(false, false, false)) << n;
                    }
                  }),
                  platform::CheckItem(322), platform::InspectDialog([&](platform::DialogWindow& d) {
                    // 322 is the on box of row 3; row 2 is looked at as well to show that the box
                    // governs its own row alone.
                    EXPECT_THAT(rowEnabled(d, 3), ElementsAre(true, true, true));
                    EXPECT_THAT(rowEnabled(d, 2), ElementsAre(false, false, false));
                  }),
                  platform::SetItemText(338, u"実施例"), platform::CheckItem(322, false),
                  platform::InspectDialog([&](platform::DialogWindow& d) {
                    EXPECT_THAT(rowEnabled(d, 3), ElementsAre(false, false, false));
                  }),
                  platform::PressF1(), platform::ClickId(IDCANCEL)});
  QuickJumpSetting(h.Api());
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_THAT(ui.TranscriptLines(), Contains("help: C:\\dot\\vnktHelp.chm#10601"));
  // Cancel writes nothing.
  EXPECT_THAT(Section(h), IsEmpty());
}

// The 26 keys are six headings and five rows of four. UserMenu2 is stored beforehand and keeps its
// place at the head of the section; the other 25 follow it.
TEST(QuickJumpSetting, ConfirmWritesAll26KeysAndKeepsADisabledRow) {
  KernelHarness h;
  h.SetSetting(u"QuickJump", u"UserMenu2", u"残す");  // off with only a menu text
  platform::ScriptedUi ui;
  // 336 is filled twice and the later text is stored. Row 3 is switched off after its text is
  // typed, and the text is still written: userfind3=x beside useron3=False.
  ui.Answer(245, u"uncheck:331|check:320|336=実施例|check:325|336=実施例[0-9]|341=例|check:322|338=x|uncheck:322|#1");
  QuickJumpSetting(h.Api());
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_THAT(MessageBoxes(ui), IsEmpty());
  EXPECT_THAT(Section(h),
              ElementsAre("usermenu2=残す", "shoruimei=True", "seikyuukou=False", "kaiketsushudan=True",
                          "jissikeitai=True", "kouka=True", "zumensetsumei=True", "useron1=True",
                          "userfind1=実施例[0-9]", "userregexp1=True", "usermenu1=例", "useron2=False",
                          "userfind2=", "userregexp2=False", "useron3=False", "userfind3=x",
                          "userregexp3=False", "usermenu3=", "useron4=False", "userfind4=",
                          "userregexp4=False", "usermenu4=", "useron5=False", "userfind5=",
                          "userregexp5=False", "usermenu5="));
}

// Rows that are off are accepted whatever they hold. In a row that is on, a menu text needs a
// search text, and the search text must be a valid expression only when the regular-expression box
// is checked. Focus goes to the offending field: 340 + 2 = 342 for the menu text of row 2, 335 + 3
// = 338 for the search text of row 3.
TEST(QuickJumpSetting, InvalidRowsAreRefused) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char16_t*, const char16_t*>> stored;
    const char* answer;  // ends with the confirmation
    std::vector<std::string> boxes;  // beginning of each message box shown
    int focus;                       // control focused after the refusal, 0 when accepted
  } cases[] = {
      {"on with only a menu text", {}, "check:321|342=見出し|#1",
       {"msgbox: クイックジャンプのユーザー設定チェック | 検索文字列を指定せずに、メニュー文字列だけを指定することはできません[ユーザー設定 - 2]。"},
       342},
      {"on with nothing", {}, "check:321|#1", {}, 0},
      {"off with only a menu text", {{u"UserMenu2", u"見出し"}}, "#1", {}, 0},
      {"invalid regular expression", {}, "check:322|338=部材[|check:327|#1",
       {"msgbox: 書式エラー | [ユーザー設定 - 3]の検索文字列で、以下の正規表現エラーが発生しました。確認して下さい；"}, 338},
      {"invalid text, box unchecked", {}, "check:322|338=部材[|#1", {}, 0},
      {"invalid regular expression, row off",
       {{u"UserFind3", u"部材["}, {u"UserRegExp3", u"True"}}, "#1", {}, 0},
      // Only the first invalid row is reported.
      {"rows 2 and 4 invalid", {}, "check:321|342=見出し|check:323|339=(|check:328|#1",
       {"msgbox: クイックジャンプのユーザー設定チェック | 検索文字列を指定せずに、メニュー文字列だけを指定することはできません[ユーザー設定 - 2]。"},
       342},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    for (const auto& [key, value] : c.stored) h.SetSetting(u"QuickJump", key, value);
    platform::ScriptedUi ui;
    // Parsed here instead of being passed to Answer as text, so that further steps can be added
    // after the confirmation.
    std::vector<platform::DialogStep> steps = *platform::ParseAnswerLine(U(c.answer), nullptr);
    if (c.focus) {
      ui.Answer(61000, u"OK");
      // A refused confirmation leaves the dialog open, so the script can look at the focus and
      // then has to cancel.
      steps.push_back(platform::InspectDialog([&](platform::DialogWindow& d) {
        EXPECT_EQ(d.FocusId(), c.focus);
        EXPECT_FALSE(d.Ended());
      }));
      steps.push_back(platform::ClickId(IDCANCEL));
    }
    ui.Answer(245, steps);
    QuickJumpSetting(h.Api());
    EXPECT_TRUE(ui.Errors().empty()) << S(ui.Errors().front());
    const auto boxes = MessageBoxes(ui);
    // Ends the test on a different count, because the loop below uses one index for both lists.
    ASSERT_EQ(boxes.size(), c.boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_THAT(boxes[i], StartsWith(c.boxes[i]));
    // An accepted dialog writes the whole section; a refused one, then
    // cancelled, leaves it as it was.
    EXPECT_EQ(Section(h).size(), c.focus ? c.stored.size() : 26u);
  }
}

}  // namespace
