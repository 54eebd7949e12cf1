// The choice-template drive: the template at the caret selected and offered as a menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "normaldrive/choices/ChoiceTemplateDrive.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/regex/Regex.h"
#include "foundation/strings/BstrList.h"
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

namespace {

// The template at the caret as the whole texts' searches find it: what the
// drive must find while reading only the end of the text before the caret.
struct Found {
  std::int64_t offered = 0;
  std::vector<std::string> events;
};

std::u16string WholeTextGroup(const std::u16string& pattern, const std::u16string& text) {
  CRegex re;
  if (re.ExecuteFirst(pattern, text) < 1 || re.SubMatchCount(0) < 1) return {};
  return re.SubMatchValue(0, 0);
}

// The end of `left` from its `marks`-th ■ from the end, found by rfind, when
// the text holds no line feed or U+0000 and ends with `ending`: what the
// drive searched before it read the text in one pass.
std::u16string FromMarksByRfind(const std::u16string& left, int marks, std::u16string_view ending) {
  if (left.find_first_of(std::u16string_view(u"\n\0", 2)) != std::u16string::npos) return left;
  if (!left.ends_with(ending)) return {};
  std::size_t at = left.size();
  for (int i = 0; i < marks; ++i) {
    if (at == 0) return {};
    at = left.rfind(u'■', at - 1);
    if (at == std::u16string::npos) return {};
  }
  return left.substr(at);
}

// `fromMarks`: search the end of `left` from its last ■ as the drive did
// before; otherwise the whole of it.
Found ByWholeTextSearch(const std::u16string& left, const std::u16string& right, bool fromMarks = false) {
  std::u16string inner =
      WholeTextGroup(u"■《([^■]*?)》■$", fromMarks ? FromMarksByRfind(left, 2, u"》■") : left);
  std::int64_t span = 0, tail = 0;
  if (!inner.empty()) {
    span = static_cast<std::int64_t>(inner.size()) + 4;
  } else {
    const std::u16string b = WholeTextGroup(u"■([^■]*?)$", fromMarks ? FromMarksByRfind(left, 1, u"") : left);
    const std::u16string a = WholeTextGroup(u"^([^■]*?)■", right);
    CRegex re;
    if (!re.Test(u"^《.+》$", b + a)) return {};
    span = static_cast<std::int64_t>(b.size() + a.size()) + 2;
    tail = static_cast<std::int64_t>(a.size()) + 1;
    inner = (b + a).substr(1, b.size() + a.size() - 2);
  }
  Found f;
  f.events.push_back("SelectionExpand(" + std::to_string(span) + ", " + std::to_string(tail) + ")");
  const BstrList pieces(inner, u"｜");
  for (std::int64_t i = 0; i < pieces.Count(); ++i)
    if (!pieces.ItemAt(i).empty()) ++f.offered;
  f.offered = std::min<std::int64_t>(f.offered, kMaxTemplateChoices);
  return f;
}

// Read in one pass from the end, the text before the caret gives the
// template that the whole texts' searches give, and that the drive found
// before; a lone high surrogate (which the library reads together with the
// unit behind it) only as before: a ■ behind one is found by the drive's
// marks but swallowed in the whole text's search.
TEST(ChoiceTemplateDrive, SameTemplateAsTheWholeTextSearch) {
  const std::u16string pieces[] = {u"■", u"《", u"》", u"｜", u"a", u"\r", u"\n", std::u16string(1, u'\0'),
                                   std::u16string(70, u'x'), u"■《a｜b》■", u"\xD842"};
  std::uint32_t state = 11;
  int found = 0;
  for (const bool loneSurrogates : {false, true}) {
    auto next = [&] {
      state = state * 1103515245u + 12345u;
      return (state >> 16) % (std::size(pieces) - (loneSurrogates ? 0 : 1));
    };
    for (int n = 0; n < 1500; ++n) {
      std::u16string left, right;
      for (int i = n % 7; i > 0; --i) left += pieces[next()];
      for (int i = n % 3; i > 0; --i) right += pieces[next()];
      SCOPED_TRACE(S(left) + " | " + S(right));
      const Found want = ByWholeTextSearch(left, right, loneSurrogates);
      KernelHarness h;
      ASSERT_EQ(ChoiceTemplateDrive(h.Api(), left, right), want.offered);
      ASSERT_THAT(h.events, ElementsAreArray(want.events));
      found += want.events.empty() ? 0 : 1;
    }
  }
  EXPECT_GT(found, 100);
}

}  // namespace
