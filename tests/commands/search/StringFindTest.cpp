// String search: dialog 247, the history, the hit menu and the jump to a hit.
#include "commands/search/StringFind.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/ui/DialogControls.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/commands/search/MenuLines.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using search_test::MenuOutline;
using search_test::ParseMenuLines;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing_text::S;
using testing_text::U;

namespace {

// `n` lines "行：部材" with the caret at the end of the document.
std::u16string Lines(int n) {
  std::u16string text;
  // Each line is 5 code units with 部材 at offset 2, so hit k starts at 5(k - 1) + 2. Its label is
  // 部材 without dots, because the CR follows at once.
  for (int i = 0; i < n; ++i) text += U("行：部材\r");
  return text;
}

std::string Setting(KernelHarness& h, const char16_t* key) {
  const CIniFile ini(h.SettingsPath());
  // The default tells a key that was never written from one stored with an empty value.
  return S(ini.GetString(u"StringFind", key, u"(none)"));
}

HRESULT Pick(KernelHarness& h, const std::string& parameter) {
  platform::Bstr b(U(parameter));
  return h.Object().Varnoke_HandleAfterSelect(b.Get());
}

// 49 is the longest selection taken over and 50 the first left out; a selection that is too long
// gives an empty box, not a shortened text.
TEST(StringFind, SelectionOfUpTo49CharactersIsTheInitialText) {
  struct Case {
    std::size_t selected;
    bool shown;
  } cases[] = {{0, false}, {1, true}, {49, true}, {50, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    KernelHarness h;
    const std::u16string selected(c.selected, u'x');
    h.SetSelection(u"前", selected, u"後");
    // Stands for a menu published earlier, so that a menu kept after Cancel can be told from an
    // emptied one.
    h.Api().MenuStringAdd(1, 0, 0, u"前の一覧", u"", u"", -1, 0, 0);
    const std::u16string before = h.Api().MenuString();
    platform::ScriptedUi ui;
    ui.Answer(247, {platform::InspectDialog([&](platform::DialogWindow& d) {
                      EXPECT_EQ(GetComboEditText(d, 321), c.shown ? selected : u"");
                      EXPECT_EQ(d.FocusId(), 321);
                      EXPECT_FALSE(IsDlgItemChecked(d, 322));
                      EXPECT_EQ(d.GetDlgItem(321)->limit, 200u);
                    }),
                    platform::ClickId(IDCANCEL)});
    StringFind(h.Api());
    EXPECT_TRUE(ui.Errors().empty());
    // Cancel changes nothing: the menu stays, no history is written.
    EXPECT_EQ(h.Api().MenuString(), before);
    EXPECT_EQ(Setting(h, u"FindHistory01"), "(none)");
  }
}

// The list ends at the first missing number: with 03 absent, 04 is not offered. Index 1 is the
// second entry, and its stored flag has to come with it, since 部材[0-9０-９] as plain text occurs
// nowhere in the document. The search makes it entry 01 and moves 前記 to 02, each with its own
// flag.
TEST(StringFind, HistoryFillsTheListAndAPickedEntryBringsItsFlag) {
  KernelHarness h;
  h.SetCaretText(U("部材１と部材２"), u"");
  h.SetSetting(u"StringFind", u"FindHistory01", u"前記");
  h.SetSetting(u"StringFind", u"FindHistory02", u"部材[0-9０-９]");
  h.SetSetting(u"StringFind", u"FindRegExp02", u"True");
  h.SetSetting(u"StringFind", u"FindHistory04", u"after a gap");
  platform::ScriptedUi ui;
  ui.Answer(247, {platform::InspectDialog([](platform::DialogWindow& d) {
                    EXPECT_THAT(d.GetDlgItem(321)->items, ElementsAre(U("前記"), U("部材[0-9０-９]")));
                  }),
                  platform::SelectIndex(321, 1), platform::ClickId(IDOK)});
  StringFind(h.Api());
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_THAT(MenuOutline(h.Api().MenuString()),
              ElementsAre("1<0 01; 部材１と部材２・・・  (&J) |", "2<0 02; 部材２・・・  (&K)", "3<0 検索総数は2個です - |"));
  EXPECT_EQ(Setting(h, u"FindHistory01"), "部材[0-9０-９]");
  EXPECT_EQ(Setting(h, u"FindRegExp01"), "True");
  EXPECT_EQ(Setting(h, u"FindHistory02"), "前記");
  EXPECT_EQ(Setting(h, u"FindRegExp02"), "False");
}

// A page holds up to 25 hits, and the item after a full page opens the next one as a nested
// pop-up. For 130 hits that makes 100 hits, 3 pop-ups, the line about the limit and the total, 105
// items. Ids run on through the levels, so hit 50 has id 51 after one pop-up.
TEST(StringFind, HitsArePagedByTwentyFive) {
  struct Case {
    int hits;
    std::vector<std::string> expected;  // selected lines of the outline
    std::size_t items;
  } cases[] = {
      {3, {"1<0 01; 部材  (&J) |", "3<0 03; 部材  (&L)", "4<0 検索総数は3個です - |"}, 4},
      // With exactly 25 hits the next page holds only the total.
      {25, {"25<0 25; 部材", "26<0 次の一覧(&N) > |", "27<26 検索総数は25個です - |"}, 27},
      {26, {"26<0 次の一覧(&N) > |", "27<26 26; 部材  (&J) |", "28<26 検索総数は26個です - |"}, 28},
      // At most 100 listed; the total at the deepest level states the real count.
      {130,
       {"51<26 50; 部材", "52<26 次の一覧(&N) > |", "77<52 75; 部材", "78<52 次の一覧(&N) > |",
        "79<78 76; 部材  (&J) |", "103<78 100; 部材", "104<78 これ以上は表示できません - |",
        "105<78 検索総数は130個です - |"},
       105},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hits);
    KernelHarness h;
    h.SetCaretText(Lines(c.hits), u"");
    platform::ScriptedUi ui;
    ui.Answer(247, U("321=部材|#1"));
    StringFind(h.Api());
    const auto outline = MenuOutline(h.Api().MenuString());
    EXPECT_EQ(outline.size(), c.items);
    for (const std::string& line : c.expected) EXPECT_THAT(outline, Contains(line));
  }
}

TEST(StringFind, NotFoundIsTheWholeMenu) {
  struct Case {
    const char* answer;
    std::int64_t position;  // top-level positions used before
    const char* item;
  } cases[] = {
      {"321=部品|#1", 0, "1<0 部品 は見つかりません - |"},
      {"321=部品+|check:322|#1", 0, "1<0 部品+（正規表現） は見つかりません - |"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    KernelHarness h;
    h.SetCaretText(Lines(3), u"");
    platform::ScriptedUi ui;
    ui.Answer(247, U(c.answer));
    StringFind(h.Api());
    EXPECT_THAT(MenuOutline(h.Api().MenuString()), ElementsAre(c.item));
  }
  // The group line follows the position handed in (default groups 1,5,7,11).
  KernelHarness h;
  h.SetCaretText(Lines(3), u"");
  // Counts the top-level places used so far and is advanced by the call, here from 1 to 2. Place 2
  // begins no group, so the item lacks the " |" it has in the cases above, where it takes place 1.
  std::int64_t position = 1;
  ShowFindResultMenu(h.Api(), u"z", false, position);
  EXPECT_EQ(position, 2);
  EXPECT_THAT(MenuOutline(h.Api().MenuString()), ElementsAre("1<0 z は見つかりません -"));
}

TEST(StringFind, RegexWithASyntaxErrorKeepsTheDialogOpen) {
  KernelHarness h;
  h.SetCaretText(U("式(abc)を"), u"");
  platform::ScriptedUi ui;
  // One script covers both tries: the first #1 is refused because the group in (abc is never
  // closed, and the steps after it need the dialog to be still open.
  ui.Answer(247, U("321=(abc|check:322|#1|uncheck:322|#1"));
  ui.Answer(61000, u"OK");
  StringFind(h.Api());
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_THAT(ui.TranscriptLines(),
              Contains(StartsWith("msgbox: 設定エラー | [検索文字列]の欄で、以下の正規表現エラーが発生しました。確認して下さい；")));
  // Searched as plain text after the box was unchecked.
  EXPECT_THAT(MenuOutline(h.Api().MenuString()), ElementsAre("1<0 01; (abc)を・・・  (&J) |", "2<0 検索総数は1個です - |"));
  EXPECT_EQ(Setting(h, u"FindRegExp01"), "False");
}

// Confirming an empty box clears the menu, unlike Cancel, which keeps it; neither writes to the
// history.
TEST(StringFind, EmptyTextEmptiesTheMenuAndKeepsTheHistory) {
  KernelHarness h;
  h.SetCaretText(Lines(2), u"");
  h.Api().MenuStringAdd(1, 0, 0, u"前の一覧", u"", u"", -1, 0, 0);
  platform::ScriptedUi ui;
  ui.Answer(247, u"#1");
  StringFind(h.Api());
  EXPECT_TRUE(h.Api().MenuString().empty());
  EXPECT_EQ(Setting(h, u"FindHistory01"), "(none)");
}

TEST(StringFind, HelpOpensItsTopic) {
  KernelHarness h;
  platform::ScriptedUi ui;
  // #9 is the Help button, IDHELP, as #1 is IDOK.
  ui.Answer(247, u"help|#9|escape");
  StringFind(h.Api());
  EXPECT_THAT(ui.TranscriptLines(), testing::Contains("help: C:\\dot\\vnktHelp.chm#10602"));
}

// Picking a hit moves the caret onto it through action code 2023, counting
// code units: a surrogate pair before the hit must not shift the jump, for a
// regular expression as for a plain text.
TEST(StringFind, PickingAHitMovesTheCaretOntoIt) {
  // In the first two cases the caret stands at 6 (the pair takes 2 units, then 前, 記, X and the CR)
  // and the hit at 2, so the move is 2 - 6 = -4. In the third the caret is at 1 and the hit at 1 +
  // 2 = 3, hence 2; counting the pair as one unit would give 1.
  struct Case {
    const char* answer;
    std::u16string before, after;
    const char* event;
  } cases[] = {
      {"321=前記|#1", u"\U00020BB7" + U("前記X\r"), U("後"), "SelectionExpand(0, -4)"},
      {"321=前.|check:322|#1", u"\U00020BB7" + U("前記X\r"), U("後"), "SelectionExpand(0, -4)"},
      {"321=前.|check:322|#1", U("X"), u"\U00020BB7" + U("前記"), "SelectionExpand(0, 2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    KernelHarness h;
    h.SetCaretText(c.before, c.after);
    platform::ScriptedUi ui;
    ui.Answer(247, U(c.answer));
    StringFind(h.Api());
    const auto items = ParseMenuLines(h.Api().MenuString());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].toDo, "HandleAfterSelect");
    // The parameter goes back exactly as the menu published it, so the writing and the reading of
    // its format are tested together.
    EXPECT_EQ(Pick(h, items[0].parameter), S_OK);
    EXPECT_THAT(h.DocumentEvents(), ElementsAre(c.event));
  }
}

// A regular expression whose search the library stops does not claim a
// total, nor that nothing is there.
TEST(StringFind, StoppedSearchSaysSo) {
  // (a|a) can match each of the 30 letters in two ways and the "!" keeps $ from matching after
  // them, so backtracking from the first "a" alone has about 2^30 paths. Both "q" stand before
  // that run: the pattern with q has counted 2 hits when the search stops, the other none.
  const std::u16string text = u"qq" + std::u16string(30, u'a') + u"!";
  struct Case {
    const char* pattern;
    const char* last;
  } cases[] = {
      {"q|(a|a)+$", "3<0 検索総数は2個以上です（検索は途中で打ち切られました） - |"},
      {"(a|a)+$", "1<0 (a|a)+$（正規表現） の検索は途中で打ち切られました - |"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    KernelHarness h;
    h.SetCaretText(text, u"");
    std::int64_t position = 0;
    ShowFindResultMenu(h.Api(), U(c.pattern), true, position);
    const auto outline = MenuOutline(h.Api().MenuString());
    // back() below needs at least one line.
    ASSERT_FALSE(outline.empty());
    EXPECT_EQ(outline.back(), c.last);
  }
}

}  // namespace
