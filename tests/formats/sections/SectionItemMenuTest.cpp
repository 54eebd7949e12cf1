// The section item menu: the five actions and the format previews.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "formats/sections/SectionItemMenu.h"
#include "tests/formats/sections/SectionTestSupport.h"
#include "tests/support/TestText.h"

using testing::ElementsAreArray;
using testing_sections::kApplication;
using testing_sections::Outline;
using testing_text::S;

namespace {

// Builds the action menu of a single section directly, without a typed command, and compares
// either its outline or the parameters of its items. The caller hands in the last item number used
// and the parent item, and the counter comes back advanced by the number of items written. The
// format previews under the third action come from the stored formats, filled in for the section.
// The document and the formats must therefore be prepared before the menu is built.
TEST(SectionItemMenu, FiveActionsWithTheFormatsUnderTheThird) {
  struct Case {
    const char16_t* text;
    // Kind is 1 for a claim, 2 for a figure and 3 for an independent claim. The index counts
    // blocks from 0 for each kind, so 2 together with kind 3 is claim 3.
    std::int64_t kind, index;
    const char16_t* prefix;
    std::vector<std::string> menu;
  } cases[] = {
      {kApplication, 1, 1, u"c2",
       {"8<5 挿入−そのまま(&S)", "9<5 挿入−１行の形で(&D)", "10<5 挿入−フォーマットに従って(&F) >",
        "11<10 請求項２において○○は  (&1)", "12<10 第×の観点の○○は（・・・。）  (&2) -", "13<5 ジャンプ(&J) |",
        "14<5 内容の表示(&V) |"}},
      // A claim with only its heading: the inputs are disabled, the previews still listed.
      {u"【請求項１】\r　Ａ。\r【請求項２】\r", 1, 1, u"c2",
       {"8<5 挿入−そのまま(&S) -", "9<5 挿入−１行の形で(&D) -", "10<5 挿入−フォーマットに従って(&F) > -",
        "11<10 請求項２において○○は  (&1)", "12<10 第２の観点の○○は（・・・。）  (&2)", "13<5 ジャンプ(&J) |",
        "14<5 内容の表示(&V) |"}},
      // The second independent claim is claim 3.
      {kApplication, 3, 2, u"ci2",
       {"8<5 挿入−そのまま(&S)", "9<5 挿入−１行の形で(&D)", "10<5 挿入−フォーマットに従って(&F) >",
        "11<10 請求項３において○○は  (&1)", "12<10 第２の観点の○○は（・・・。）  (&2)", "13<5 ジャンプ(&J) |",
        "14<5 内容の表示(&V) |"}},
      {kApplication, 2, 1, u"f2",
       {"8<5 挿入−そのまま(&S)", "9<5 挿入−１行の形で(&D)", "10<5 挿入−フォーマットに従って(&F) >",
        "11<10 図２は、<～図>である。  (&1)", "12<10 ２と２  (&2)", "13<5 ジャンプ(&J) |",
        "14<5 内容の表示(&V) |"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.prefix));
    KernelHarness h;
    testing_sections::Prepare(h, c.text);
    // The second claim format needs an independent claim number. Dependent claim 2 has none, so
    // its preview shows "×" and is disabled; the claim with only a heading counts as independent
    // and gets 2.
    testing_sections::WriteFormats(h, {u"請求項<cn>において<hms>は", u"第<cin>の観点の<hms>は<2nd_s>"},
                                   {u"図<fn>は、<～図>である。", u"<fn>と<fn>"});
    // Starting at 7 with parent 5 shows that numbering continues from the caller's items and does
    // not restart at 1.
    std::int64_t counter = 7;
    SectionItemMenu(h.Api(), c.kind, c.prefix, counter, 5, c.index);
    // Five actions and two formats make seven items, 7 + 7 = 14.
    EXPECT_EQ(counter, 14);
    EXPECT_THAT(Outline(h), ElementsAreArray(c.menu));
  }
}

// One stored format gives six items. The third only opens the sub-menu, so it has the bare "c3f"
// as its parameter and no action to call; the others add their letter to the prefix and carry the
// block index.
TEST(SectionItemMenu, ItemsActThroughCode2003) {
  KernelHarness h;
  testing_sections::Prepare(h, kApplication);
  testing_sections::WriteFormats(h, {u"請求項<cn>"}, {});
  std::int64_t counter = 0;
  SectionItemMenu(h.Api(), 1, u"c3", counter, 0, 2);
  const auto items = search_test::ParseMenuLines(h.Api().MenuString());
  ASSERT_EQ(items.size(), 6u);
  const char* expected[] = {"@||@Code=2003@||@Command=c3s@||@FindIndex=2@||@", "@||@Code=2003@||@Command=c3d@||@FindIndex=2@||@",
                            "c3f", "@||@Code=2003@||@Command=c3f1@||@FindIndex=2@||@",
                            "@||@Code=2003@||@Command=c3j@||@FindIndex=2@||@", "@||@Code=2003@||@Command=c3v@||@FindIndex=2@||@"};
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i].parameter, expected[i]);
    EXPECT_EQ(items[i].toDo, i == 2 ? "" : "HandleAfterSelect");
  }
}

TEST(SectionItemMenu, FormatsFromTheEleventhOnHaveNoAccessKey) {
  KernelHarness h;
  testing_sections::Prepare(h, kApplication);
  std::vector<std::u16string> formats;
  // The letter is shifted by i, so the first format ends in Ｂ, the tenth in Ｋ and the eleventh in
  // Ｌ.
  for (int i = 1; i <= 12; ++i) formats.push_back(u"形式" + std::u16string(1, static_cast<char16_t>(u'Ａ' + i)));
  testing_sections::WriteFormats(h, formats, {});
  std::int64_t counter = 0;
  // Writes the previews alone. The prefix already ends in "f", and the format number is appended
  // to it: format 12 becomes "c1f12".
  ExpandSectionCaption(h.Api(), 1, u"c1f", counter, 0, 0);
  const auto menu = Outline(h);
  // Guards the indexed reads below.
  ASSERT_EQ(menu.size(), 12u);
  EXPECT_EQ(menu[9], "10<0 形式Ｋ  (&0)");
  EXPECT_EQ(menu[10], "11<0 形式Ｌ");
  EXPECT_EQ(search_test::ParseMenuLines(h.Api().MenuString())[11].parameter,
            "@||@Code=2003@||@Command=c1f12@||@FindIndex=0@||@");
}

// The third item keeps its sub-menu mark with nothing below it, and the numbering runs straight on
// to 4.
TEST(SectionItemMenu, WithoutFormatsTheSubMenuIsEmpty) {
  KernelHarness h;
  testing_sections::Prepare(h, kApplication);
  testing_sections::WriteFormats(h, {}, {});
  std::int64_t counter = 0;
  SectionItemMenu(h.Api(), 2, u"f1", counter, 0, 0);
  EXPECT_THAT(Outline(h), ElementsAreArray({"1<0 挿入−そのまま(&S)", "2<0 挿入−１行の形で(&D)",
                                             "3<0 挿入−フォーマットに従って(&F) >", "4<0 ジャンプ(&J) |",
                                             "5<0 内容の表示(&V) |"}));
}

}  // namespace
