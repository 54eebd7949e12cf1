// The list the manager edits: every operation checks its row and the room left.
#include "formats/expand/ExpFmtEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/strings/Numbers.h"
#include "tests/support/TestText.h"

using testing_text::S;

namespace {

// Exercises the list operations with no dialog involved. This helper fills a list from names
// alone, deriving each body from its name, and Names() turns the result back into one string, so a
// test can compare order and count together. Operations report through their return value whether
// they were carried out, and a refused one must leave the list as it was.
ExpFmtEntries ListOf(std::vector<std::u16string> names, std::int64_t max = 99) {
  ExpFmtEntries list(max);
  for (const auto& n : names) list.Add({u"<n>" + n, u"", n});
  return list;
}

// Joins the names in list order with commas, so that "a,b,b,c" shows a copy, a move or a loss at
// once.
std::string Names(const ExpFmtEntries& list) {
  std::string out;
  for (const FormatEntry& e : list.Entries()) out += (out.empty() ? "" : ",") + S(e.Name);
  return out;
}

}  // namespace

TEST(ExpFmtEntries, OperationsChangeOnlyWhatTheyMay) {
  struct Case {
    const char* name;
    std::int64_t max;
    // A plain function pointer, so the lambdas cannot capture anything and work only on the list
    // handed to them.
    bool (*op)(ExpFmtEntries&);
    bool done;
    const char* after;
  };
  // Rows count from 0. With three entries the valid rows are 0 to 2, so 3, where the manager shows
  // its new-format row, and -1 are both refused. A maximum of 3 makes the list full from the
  // start, and Move() accepts a step of one row either way.
  const Case cases[] = {
      {"duplicating entry 2 of 3", 99, [](ExpFmtEntries& l) { return l.Duplicate(1); }, true, "a,b,b,c"},
      {"duplicating at the largest count", 3, [](ExpFmtEntries& l) { return l.Duplicate(1); }, false, "a,b,c"},
      {"adding at the largest count", 3, [](ExpFmtEntries& l) { return l.Add({u"x", u"", u"x"}); }, false, "a,b,c"},
      {"duplicating the new-format row", 99, [](ExpFmtEntries& l) { return l.Duplicate(3); }, false, "a,b,c"},
      {"moving the first entry up", 99, [](ExpFmtEntries& l) { return l.Move(0, -1); }, false, "a,b,c"},
      {"moving the last entry down", 99, [](ExpFmtEntries& l) { return l.Move(2, 1); }, false, "a,b,c"},
      {"moving the first entry down", 99, [](ExpFmtEntries& l) { return l.Move(0, 1); }, true, "b,a,c"},
      {"moving the last entry up", 99, [](ExpFmtEntries& l) { return l.Move(2, -1); }, true, "a,c,b"},
      {"moving by two", 99, [](ExpFmtEntries& l) { return l.Move(0, 2); }, false, "a,b,c"},
      {"deleting the middle entry", 99, [](ExpFmtEntries& l) { return l.Delete(1); }, true, "a,c"},
      {"deleting past the list", 99, [](ExpFmtEntries& l) { return l.Delete(3); }, false, "a,b,c"},
      {"replacing no entry", 99, [](ExpFmtEntries& l) { return l.Replace(-1, {u"x", u"", u"x"}); }, false, "a,b,c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpFmtEntries list = ListOf({u"a", u"b", u"c"}, c.max);
    // Runs the operation, so it has to stay ahead of the comparison of the names.
    EXPECT_EQ(c.op(list), c.done);
    EXPECT_EQ(Names(list), c.after);
  }
}

// Asks for 150 and gets 99. The loop fills all 99 places, numbered 0 to 98.
TEST(ExpFmtEntries, TheLargestCountIsCappedAt99) {
  ExpFmtEntries list(150);
  EXPECT_EQ(list.Max(), 99);
  for (int i = 0; i < 99; ++i) EXPECT_TRUE(list.Add({u"<n>", u"", IntToStr(i)}));
  EXPECT_TRUE(list.Full());
  // Row 98 exists, so the refusal can only come from the full list and not from a bad row.
  EXPECT_FALSE(list.Duplicate(98));
  EXPECT_EQ(list.Count(), 99);
}

// The proposal takes the lowest number not in use, not the one after the highest: with #1 and #3
// taken it is #2. A name with a trailing space, or #10, does not occupy #1.
TEST(ExpFmtEntries, ANewNameTakesTheFirstFreeNumber) {
  EXPECT_EQ(S(ListOf({}).ProposeNewName()), "新規フォーマット #1");
  EXPECT_EQ(S(ListOf({u"新規フォーマット #1", u"新規フォーマット #3"}).ProposeNewName()), "新規フォーマット #2");
  // Names are compared whole and with their case.
  EXPECT_EQ(S(ListOf({u"新規フォーマット #1 ", u"新規フォーマット #10"}).ProposeNewName()), "新規フォーマット #1");
}
