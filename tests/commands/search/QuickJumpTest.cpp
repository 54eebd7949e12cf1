// The quick-jump menu: built-in headings and user rows.
#include "commands/search/QuickJump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/commands/search/MenuLines.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using search_test::MenuOutline;
using search_test::ParseMenuLines;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_text::U;

namespace {

constexpr const char16_t* kBuiltinKeys[] = {u"Shoruimei", u"KaiketsuShudan", u"Kouka",
                                            u"ZumenSetsumei", u"JissiKeitai", u"Seikyuukou"};

void AllBuiltinsOff(KernelHarness& h) {
  for (const char16_t* key : kBuiltinKeys) h.SetSetting(u"QuickJump", key, u"False");
}

std::u16string Lines(int n, const char* line) {
  std::u16string text;
  for (int i = 0; i < n; ++i) text += U(line) + u"\r";
  return text;
}

TEST(QuickJump, DefaultTargetsInMenuOrder) {
  KernelHarness h;
  h.SetCaretText(u"", U("【書類名】明細書\r【発明の効果】\r効果がある。\r【発明の実施の形態】\r本体\r"
                        "【書類名】特許請求の範囲\r【請求項１】\rＡ\r【請求項12】\rＢ\r【請求項０】\r"
                        "【書類名】要約書\r"));
  QuickJumpMenu(h.Api());
  EXPECT_THAT(MenuOutline(h.Api().MenuString()),
              ElementsAre("1<0 【書類名】  (&J) > |", "2<1 【書類名】明細書  (&J) |", "3<1 【書類名】特許請求の範囲  (&K)",
                          "4<1 【書類名】要約書  (&L)",
                          "5<0 【課題を解決するための手段】 は見つかりません  (&K) -",
                          "6<0 【発明の効果】  (&L)",
                          "7<0 【図面の簡単な説明】 は見つかりません  (&;) -",
                          // The older wording of the heading is found under the current caption.
                          "8<0 【発明の実施の形態】  (&U) |",
                          // Full-width and half-width numbers; a number beginning with 0 is no claim.
                          "9<0 【請求項○】  (&I) >", "10<9 【請求項１】  (&J) |", "11<9 【請求項12】  (&K)",
                          "12<0 クイックジャンプ設定...(&S) |"));
  const auto items = ParseMenuLines(h.Api().MenuString());
  EXPECT_EQ(items[0].toDo, "HandleAfterSelect");  // the pop-up of a target carries it too
  EXPECT_EQ(items[0].parameter, "");
  EXPECT_EQ(items[1].parameter, "@||@Code=2023@||@Minus=False@||@SelectionMove=0@||@");
  EXPECT_EQ(items.back().toDo, "HandleAfterSelect");
  EXPECT_EQ(items.back().parameter, "@||@Code=2024@||@");
}

TEST(QuickJump, PositionsFollowTheListedTargets) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char16_t*, const char16_t*>> settings;
    std::vector<std::string> outline;
  } cases[] = {
      {"nothing on", {}, {"1<0 クイックジャンプ設定...(&S) |"}},
      // Switched off, target 1 leaves position 1 to the next listed target.
      {"only the claims", {{u"Seikyuukou", u"True"}}, {"1<0 【請求項１】  (&J) |", "2<0 クイックジャンプ設定...(&S) |"}},
      // A row without menu text shows its search text; a row switched on
      // without a search text, or off, is not listed.
      {"user rows",
       {{u"UserOn1", u"True"}, {u"UserFind1", u"前記"},
        {u"UserOn2", u"True"}, {u"UserMenu2", u"空"},
        {u"UserOn3", u"False"}, {u"UserFind3", u"部材"},
        {u"UserOn4", u"True"}, {u"UserFind4", u"部材[0-9"}, {u"UserRegExp4", u"True"}, {u"UserMenu4", u"壊れた式"},
        {u"UserOn5", u"True"}, {u"UserFind5", u"部材"}, {u"UserMenu5", u"部材の箇所"}},
       {"1<0 前記 は見つかりません  (&J) - |", "2<0 壊れた式 は見つかりません  (&K) -",
        "3<0 部材の箇所  (&L) >", "4<3 部材１  (&J) |", "5<3 部材２  (&K)", "6<0 クイックジャンプ設定...(&S) |"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    AllBuiltinsOff(h);
    for (const auto& [key, value] : c.settings) h.SetSetting(u"QuickJump", key, value);
    h.SetCaretText(u"", U("【請求項１】\r部材１\r部材２\r"));
    QuickJumpMenu(h.Api());
    EXPECT_THAT(MenuOutline(h.Api().MenuString()), ElementsAreArray(c.outline));
  }
}

TEST(QuickJump, SearchTextsAndHitsShowTheirTextAsWritten) {
  // "&" in the document or in a row's search text marks no access key; the
  // hit's parameter holds only the caret's move, whatever the text holds.
  KernelHarness h;
  AllBuiltinsOff(h);
  h.SetSetting(u"QuickJump", u"UserOn1", u"True");
  h.SetSetting(u"QuickJump", u"UserFind1", u"R&D");
  h.SetCaretText(u"", U("R&D部@||@Code=2006\rR&D部２\r"));
  QuickJumpMenu(h.Api());
  EXPECT_THAT(MenuOutline(h.Api().MenuString()),
              ElementsAre("1<0 R&&D  (&J) > |", "2<1 R&&D部@||@Code=2006  (&J) |", "3<1 R&&D部２  (&K)",
                          "4<0 クイックジャンプ設定...(&S) |"));
  const auto items = ParseMenuLines(h.Api().MenuString());
  EXPECT_EQ(items[2].parameter, "@||@Code=2023@||@Minus=False@||@SelectionMove=18@||@");
}

TEST(QuickJump, ATargetListsAtMostTwentyFiveHits) {
  struct Case {
    int hits;
    std::size_t items;  // pop-up, hits, the closing line, settings
    std::string closing;
  } cases[] = {
      {30, 28, "27<1 これ以上は表示できません（検索された総数；30個） - |"},
      {25, 28, "27<1 これ以上は表示できません（検索された総数；25個） - |"},
      // Beyond the ten access keys, hit items have none.
      {24, 26, "25<1 部材"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hits);
    KernelHarness h;
    AllBuiltinsOff(h);
    h.SetSetting(u"QuickJump", u"UserOn1", u"True");
    h.SetSetting(u"QuickJump", u"UserFind1", u"部材");
    h.SetCaretText(Lines(c.hits, "部材"), u"");
    QuickJumpMenu(h.Api());
    const auto outline = MenuOutline(h.Api().MenuString());
    ASSERT_EQ(outline.size(), c.items);
    EXPECT_EQ(outline[0], "1<0 部材  (&J) > |");
    EXPECT_EQ(outline[outline.size() - 2], c.closing);
  }
}

}  // namespace
