// The jump to a claim or figure heading.
#include "claims/commands/SelectClaimFigSection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "claims/blocks/ClaimFigHeadings.h"
#include "kernel/frame/Messages.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

namespace {

using testing::ElementsAre;
using testing_text::S;
using testing_text::U;

// What the Word side selects for SelectionExpand(start, end) fired with the
// caret at `caret` of `whole`: the end moves, then `start` characters before it.
std::u16string Selected(const std::u16string& whole, std::size_t caret, const std::string& event) {
  int start = 0, end = 0;
  // A question mark equals no expected heading, so an event of another form makes the comparison
  // fail.
  if (std::sscanf(event.c_str(), "SelectionExpand(%d, %d)", &start, &end) != 2) return u"?";
  // For caret 0 and SelectionExpand(6, 8) the end lands at 8 and the selection starts at 8 - 6 =
  // 2, just behind the two code units of the leading pair.
  const long long last = static_cast<long long>(caret) + end;
  // Without this check a start before the text would wrap in the cast to size_t and make substr
  // throw.
  if (last < start || last > static_cast<long long>(whole.size())) return u"?";
  return whole.substr(static_cast<std::size_t>(last - start), static_cast<std::size_t>(start));
}

// The second number of the event is the distance from the caret to the end of the heading,
// negative when the heading lies before the caret. The heading of claim 2 ends at 17: from caret 9
// that gives 8, from the end of the text at 27 it gives -10.
TEST(SelectClaimFigSection, SelectsExactlyTheHeadingOnEitherSideOfTheCaret) {
  // A surrogate pair in front of the headings: positions are UTF-16 code units.
  const std::u16string whole = U("𠮷【請求項１】Ａ。\r【請求項２】Ｂ。\r【図１】Ｃ。\r");
  struct Case {
    std::size_t caret;
    std::int64_t kind;
    std::int64_t index;
    const char* event;
    const char* heading;
  };
  const Case cases[] = {
      {0, 1, 0, "SelectionExpand(6, 8)", "【請求項１】"},
      {0, 2, 0, "SelectionExpand(4, 24)", "【図１】"},
      {whole.size(), 1, 1, "SelectionExpand(6, -10)", "【請求項２】"},
      {whole.size(), 2, 0, "SelectionExpand(4, -3)", "【図１】"},
      {9, 1, 1, "SelectionExpand(6, 8)", "【請求項２】"},  // caret inside claim 1's text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.caret) + " " + std::to_string(c.kind) + " " + std::to_string(c.index));
    KernelHarness h;
    h.SetCaretText(whole.substr(0, c.caret), whole.substr(c.caret));
    SelectClaimFigSection(h.Api(), c.kind, c.index, u"j");
    // This has to be an assertion, because the next line reads events[0].
    ASSERT_THAT(h.events, ElementsAre(c.event));
    EXPECT_EQ(S(Selected(whole, c.caret, h.events[0])), c.heading);
    EXPECT_EQ(S(h.Status()), S(LoadMessage(114, u"j", U(c.heading))));
  }
}

// The selection ends at 8 and the heading of claim 1 ends at 6, hence -2. Measuring from the start
// of the selection at 7 would give -1.
TEST(SelectClaimFigSection, MeasuresFromTheEndOfASelection) {
  KernelHarness h;
  h.SetSelection(u"【請求項１】Ａ", u"Ｂ", u"。\r【請求項２】Ｃ。");
  SelectClaimFigSection(h.Api(), 1, 0, u"j");
  EXPECT_THAT(h.DocumentEvents(), ElementsAre("SelectionExpand(6, -2)"));
}

// Indexes count from 0 among the blocks of the chosen kind. An index outside them, -1 included,
// leaves the document alone and reports message 122 with the placeholder of that kind's field.
TEST(SelectClaimFigSection, AnIndexThatNamesNoBlockSelectsNothing) {
  struct Case {
    const char* document;
    std::int64_t kind;
    std::int64_t index;
    const char* field;
  };
  const Case cases[] = {
      {"【請求項１】Ａ。\r", 2, 0, "【図○】"},       // no figure at all
      {"【請求項１】Ａ。\r", 1, 1, "【請求項○】"},   // beyond the last claim
      {"【請求項１】Ａ。\r", 1, -1, "【請求項○】"},  // below the first
      {"", 1, 0, "【請求項○】"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.document) + " " + std::to_string(c.index));
    KernelHarness h;
    h.SetCaretText(U(c.document), u"");
    SelectClaimFigSection(h.Api(), c.kind, c.index, u"j");
    EXPECT_TRUE(h.DocumentEvents().empty());
    EXPECT_EQ(S(h.Status()), S(LoadMessage(122, u"j", U(c.field))));
  }
}

TEST(ClaimFigHeadings, WordsAndBlocksOfEachKind) {
  EXPECT_EQ(ChooseClaimFigWord(1), u"請求項");
  EXPECT_EQ(ChooseClaimFigWord(3), u"請求項");
  EXPECT_EQ(ChooseClaimFigWord(2), u"図");
  EXPECT_EQ(ChooseClaimFigWord(0), u"");
  EXPECT_EQ(ChooseClaimFigWord(4), u"");
  // A bracket of another kind ends a block, so the first text stops before 【化１】. 【図０２】 has a
  // leading zero and makes no block, which leaves 【図２】 as the second one at 5 + 5 + 5 = 15.
  const auto blocks = FindClaimFigBlocks(U("【図１】Ａ【化１】Ｂ【図０２】【図２】"), 2);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].Position, 0);
  EXPECT_EQ(S(blocks[0].Text), "【図１】Ａ");
  EXPECT_EQ(blocks[1].Position, 15);
  EXPECT_EQ(S(blocks[1].Heading()), "【図２】");
}

}  // namespace
