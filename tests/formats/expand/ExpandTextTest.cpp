// What a numeric-expansion format proposes, what it types, and which placeholder mixes the editor refuses.
#include "formats/expand/ExpandText.h"

#include <gtest/gtest.h>

#include "formats/expand/ExpFmtEdit.h"
#include "tests/support/TestText.h"

using testing_text::S;

// Checks the text rules behind numeric expansion as plain function calls, without a dialog or a
// document. ProposeExpandRange() turns a body and the facts about the document into the range
// offered to the user, ExpandBody() turns a body and the chosen numbers into the text to type, and
// FindPlaceholderClash() finds placeholders that may not be mixed.
TEST(ExpandText, TheBodyProposesItsRange) {
  struct Case {
    const char* name;
    const char16_t* body;
    // In order: the last claim number, the last figure number, the count of independent claims and
    // their list, with -1 where the document has no such number.
    ExpandDocFacts facts;
    const char* text;
    // Set where the proposal is a complete range. An open one such as "6-" is left unselected,
    // because its end is still to be typed.
    bool selectAll;
    // The button appears only when the independent claims are a smaller set than all claims: 1,5
    // out of 7, but not a single claim that is itself independent.
    bool option;
    const char* optionText;
  };
  // Headings continue the document's numbering: last claim 5 gives "6-", last figure 3 gives "4-".
  // <cin> proposes a count and not the claim numbers, so independent claims 1 and 3 give "1-2".
  const Case cases[] = {
      {"claim headings go on after the last", u"【請求項<n>】\r", {5, -1}, "6-", false, false, ""},
      {"no claim heading starts at 1", u"【請求項<n>】\r", {-1, -1}, "1-", false, false, ""},
      {"figure headings go on after the last", u"【図<n>】\r", {5, 3}, "4-", false, false, ""},
      {"<n> elsewhere starts at 1", u"（<n>）", {5, 3}, "1-", false, false, ""},
      {"no placeholder asks a count", u"　【００００】\r", {5, 3}, "", false, false, ""},
      {"one claim is the whole range", u"請求項<cn>", {1, -1, 1, u"1"}, "1", true, false, ""},
      {"no claims leave the end open", u"請求項<cn>", {-1, -1}, "1-", false, false, ""},
      {"claims up to 7 with the independent ones on the button", u"請求項<cn>", {7, -1, 2, u"1,5"},
       "1-7", true, true, "1,5"},
      {"two independent claims", u"第<cin>の観点", {4, -1, 2, u"1,3"}, "1-2", true, false, ""},
      {"one independent claim", u"第<cin>の観点", {4, -1, 1, u"1"}, "1", true, false, ""},
      {"no independent claim", u"第<cin>の観点", {4, -1, 0, u""}, "1-", false, false, ""},
      {"figures up to 3", u"図<fn>", {5, 3}, "1-3", true, false, ""},
      {"a later placeholder replaces an earlier proposal", u"【請求項<n>】図<fn>", {5, 3}, "1-3", true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ExpandProposal p = ProposeExpandRange(c.body, c.facts);
    EXPECT_EQ(S(p.DefaultText), c.text);
    EXPECT_EQ(p.SelectAll, c.selectAll);
    EXPECT_EQ(p.OptionButton, c.option);
    EXPECT_EQ(S(p.OptionText), c.optionText);
    EXPECT_FALSE(p.ClaimsRepeated);
  }
}

TEST(ExpandText, IndependentClaimsCannotBeCountedWithARepeatedNumber) {
  // The last field names the heading that occurs twice, and the independent count is -2 instead of
  // a usable number. Only <cin> depends on that count, so <cn> still works below.
  ExpandDocFacts facts{5, -1, -2, u"", u"【請求項２】"};
  EXPECT_TRUE(ProposeExpandRange(u"第<cin>の観点", facts).ClaimsRepeated);
  EXPECT_FALSE(ProposeExpandRange(u"請求項<cn>", facts).ClaimsRepeated);
}

TEST(ExpandText, EveryPlaceholderBecomesTheNumberInFullWidthDigits) {
  EXPECT_EQ(S(ExpandBody(u"【請求項<n>】\r", {6, 7, 8})), "【請求項６】\r【請求項７】\r【請求項８】\r");
  // 10 becomes two full-width digits at each of the four placeholders, and the second copy follows
  // directly, with no separator added.
  EXPECT_EQ(S(ExpandBody(u"<n><cn><cin><fn>;", {10, 2})), "１０１０１０１０;２２２２;");
  // The numbers are used in the order given and are not sorted.
  EXPECT_EQ(S(ExpandBody(u"(<n>)", {1, 3, 2})), "(１)(３)(２)");
  // Without a placeholder the numbers decide only how many copies there are.
  EXPECT_EQ(S(ExpandBody(u"段落\r", {1, 2})), "段落\r段落\r");
}

// The pair is reported in a fixed order, not in the order of appearance: <fn><cn> gives <cn> and
// <fn>. With three kinds present, <cn> with <fn> is found before <cn> with <cin>. Repeating one
// kind is no clash, and both names are then empty.
TEST(ExpandText, TheEditorNamesTheFirstMixedPair) {
  const struct {
    const char16_t* body;
    const char* first;
    const char* second;
  } cases[] = {
      {u"<n><n>", "", ""},
      {u"no placeholder", "", ""},
      {u"<cin><cin>", "", ""},
      {u"<n>と<fn>", "<n>", "<fn>"},
      {u"<fn><cn>", "<cn>", "<fn>"},
      {u"<cn>と<n>", "<n>", "<cn>"},
      {u"<cn><cin><fn>", "<cn>", "<fn>"},
      {u"<cin><cn>", "<cn>", "<cin>"},
      {u"<cin><fn>", "<cin>", "<fn>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(S(c.body));
    const PlaceholderClash clash = FindPlaceholderClash(c.body);
    EXPECT_EQ(S(std::u16string(clash.First)), c.first);
    EXPECT_EQ(S(std::u16string(clash.Second)), c.second);
  }
}
