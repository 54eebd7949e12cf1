/*
 * Pins the sort key derived from a numeral and the order it gives a list of term pairs. The first
 * test checks key strings directly; SortedFirsts then runs pairs through key setting and sorting,
 * so the order tests depend on those same keys.
 */
#include "recognition/ede/ClaimTermPairList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "recognition/patterns/MPatternDefaults.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

const std::u16string kDash(kDefaultDashPtn);

TEST(NumeralSortKey, PadsTheLeadingNumberAndCodesTheDash) {
  struct Case {
    const char* numeral;
    const char* key;
  };
  // A key is the number padded to five places, any text after it, then two places for the dash:
  // １０’ gives ０００１０ and 07. Without leading digits, ９００００ stands in for the number.
  const Case cases[] = {
      {"１０", "０００１０００"},
      {"１０’", "０００１０07"},
      {"１０'", "０００１０01"},
      {"Ａ", "９００００Ａ００"},
      {"２", "００００２００"},
      {"１２３４５６", "２３４５６００"},  // only the last five digits are kept
      {"9", "００００9００"},            // half-width digits padded with full-width zeros
      {"１０ａ", "０００１０ａ００"},
      {"", "９００００００"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numeral);
    EXPECT_EQ(S(NumeralSortKey(U(c.numeral), kDash)), c.key);
  }
}

// Keys are set once all pairs are in and before Sort, which orders by them.
std::vector<std::string> SortedFirsts(const std::vector<const char*>& numerals) {
  TermPairList list;
  for (const char* n : numerals) list.Add({U(n), u""});
  list.SetNumeralSortKeys(kDash);
  list.Sort();
  std::vector<std::string> out;
  for (std::int64_t i = 0; i < list.Count(); ++i) out.push_back(S(list.GetAt(i).First));
  return out;
}

TEST(TermPairList, SortsByNumeralKey) {
  struct Case {
    const char* note;
    std::vector<const char*> in;
    std::vector<std::string> out;
  };
  // Half-width digits have lower code units than full-width ones. So 07 sorts before ００, putting
  // １０’ ahead of １０, and 12 precedes 9 because the fourth place compares half-width 1 with
  // full-width ０.
  const std::vector<Case> cases = {
      {"dash before plain, letters last", {"Ａ", "１０", "２", "１０’"}, {"２", "１０’", "１０", "Ａ"}},
      {"already sorted", {"１", "２", "３"}, {"１", "２", "３"}},
      {"reversed", {"３０", "２０", "１０", "５"}, {"５", "１０", "２０", "３０"}},
      {"equal keys only", {"１０", "１０", "１０"}, {"１０", "１０", "１０"}},
      {"duplicates among others", {"２", "１", "２", "１"}, {"１", "１", "２", "２"}},
      {"half-width numbers of different lengths", {"9", "12"}, {"12", "9"}},
      {"one pair", {"７"}, {"７"}},
      {"empty", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(SortedFirsts(c.in), c.out);
  }
}

// With one pair, index 1 equals the count and is already outside.
TEST(TermPairList, IndexOutsideTheListThrows) {
  TermPairList list;
  list.Add({u"a", u"b"});
  EXPECT_THROW((void)list.GetAt(1), std::out_of_range);
  EXPECT_THROW(list.SetAt(1, {u"c", u"d"}), std::out_of_range);
  EXPECT_THROW((void)list.GetAt(-1), std::out_of_range);
  EXPECT_TRUE(list.ContainsFirst(u"a"));
  EXPECT_FALSE(list.ContainsFirst(u"b"));
}

}  // namespace
