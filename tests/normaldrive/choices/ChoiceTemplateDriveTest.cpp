// The choice-template drive: the template at the caret selected and offered as a menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "normaldrive/choices/ChoiceTemplateDrive.h"
#include "tests/normaldrive/choices/MenuText.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_text::S;

namespace {

const std::u16string kSep = u"@^~\\#|^@";

std::u16string Param(const std::u16string& alternative, bool whole) {
  return u"@||@Code=2002@||@InputString=" + alternative + u"@||@SBar=" + kSep + u"tplsuc=172" + kSep +
         u"tplerr=173" + kSep + u"sprm1=" + alternative + kSep + u"@||@" +
         (whole ? u"GlobalReplaceTarget=CurParagraph@||@" : u"");
}

std::u16string Cancel(int id) {
  return MenuItemText(id, 0, false, u"キャンセル(&A)", u"VNHdl_InputCancel", u"", true, true);
}

}  // namespace

TEST(ChoiceTemplateDrive, FindsTheTemplateAtTheCaret) {
  struct Case {
    const char* name;
    const char16_t* left;
    const char16_t* right;
    std::int64_t offered;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"caret behind", u"これは■《第１｜第２》■", u"です", 2, {"SelectionExpand(9, 0)"}},
      {"caret inside", u"これは■《第", u"１｜第２》■です", 2, {"SelectionExpand(9, 6)"}},
      {"caret right after ■《", u"■《", u"a｜b》■", 2, {"SelectionExpand(7, 5)"}},
      {"empty alternatives dropped", u"■《a｜｜b｜》■", u"", 2, {"SelectionExpand(9, 0)"}},
      {"no alternative left", u"■《｜》■", u"", 0, {"SelectionExpand(5, 0)"}},
      {"empty brackets", u"■《》■", u"", 0, {}},
      {"■ between template and caret", u"■《a》■x", u"", 0, {}},
      {"no template", u"センサ", u"１２", 0, {}},
      {"earlier templates further back", u"■《x｜y》■と■《z》■、■《a｜b》■", u"", 2,
       {"SelectionExpand(7, 0)"}},
      {"inside, an earlier template further back", u"■《x》■と■《a", u"｜b》■", 2,
       {"SelectionExpand(7, 4)"}},
      {"one ■ only", u"は■", u"", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    EXPECT_EQ(ChoiceTemplateDrive(h.Api(), c.left, c.right), c.offered);
    EXPECT_THAT(h.events, ElementsAreArray(c.events));
    if (c.offered == 0) {
      EXPECT_EQ(h.Api().MenuString(), u"");
    }
  }
}

TEST(ChoiceTemplateDrive, OffersEachAlternativeWithItsAccessKey) {
  KernelHarness h;
  EXPECT_EQ(ChoiceTemplateDrive(h.Api(), u"これは■《第１｜第２》■", u"です\r次も■《第１｜第２》■"), 2);
  EXPECT_EQ(S(h.Api().MenuString()),
            S(JoinMenu({MenuItemText(1, 0, false, u"第１  (&J)", u"HandleAfterSelect", Param(u"第１", false), true, false),
                        MenuItemText(2, 0, false, u"第２  (&K)", u"HandleAfterSelect", Param(u"第２", false), true, false),
                        Cancel(3)})));
}

TEST(ChoiceTemplateDrive, RepeatedTemplateOffersThisOneOrTheWholeParagraph) {
  KernelHarness h;
  EXPECT_EQ(ChoiceTemplateDrive(h.Api(), u"■《a｜b》■と■《a｜b》■", u"。"), 2);
  auto sub = [](int parent, const std::u16string& alt) {
    return JoinMenu({MenuItemText(parent, 0, true, alt + (parent == 1 ? u"  (&J)" : u"  (&K)"),
                                  u"HandleAfterSelect", u"", true, false),
                     MenuItemText(parent + 1, parent, false, u"ここだけ  (&J)", u"HandleAfterSelect",
                                  Param(alt, false), true, false),
                     MenuItemText(parent + 2, parent, false, u"段落内の全部  (&K)", u"HandleAfterSelect",
                                  Param(alt, true), true, false)});
  };
  EXPECT_EQ(S(h.Api().MenuString()), S(JoinMenu({sub(1, u"a"), sub(4, u"b"), Cancel(7)})));
}

TEST(ChoiceTemplateDrive, SixteenAlternativesOfferFifteenAndANote) {
  KernelHarness h;
  std::u16string inner;
  for (int i = 1; i <= 16; ++i) {
    if (i > 1) inner += u"｜";
    inner += static_cast<char16_t>(u'a' + i - 1);
  }
  EXPECT_EQ(ChoiceTemplateDrive(h.Api(), u"■《" + inner + u"》■", u""), 15);
  const std::u16string menu = h.Api().MenuString();
  EXPECT_NE(menu.find(u"Caption=j  (&0)\r"), std::u16string::npos);
  EXPECT_NE(menu.find(u"Caption=k\r"), std::u16string::npos);  // the 11th has no access key
  EXPECT_EQ(menu.find(u"Caption=p"), std::u16string::npos);    // the 16th is not offered
  const std::u16string tail = JoinMenu(
      {MenuItemText(16, 0, false, u"（15より大きい数の選択肢には対応していません）", u"", u"", false, false),
       Cancel(17)});
  ASSERT_GE(menu.size(), tail.size());
  EXPECT_EQ(S(menu.substr(menu.size() - tail.size())), S(tail));
}
