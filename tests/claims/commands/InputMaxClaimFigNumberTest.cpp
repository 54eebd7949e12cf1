// The commands "cc" and "fc": the largest heading number typed at the caret.
#include "claims/commands/InputMaxClaimFigNumber.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kernel/frame/Messages.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

namespace {

using testing::ElementsAreArray;
using testing_text::S;
using testing_text::U;

// Runs the command on a fresh kernel per row and compares the recorded document events and the
// status text with that row. Kind 1 reads claim headings and kind 2 figure headings, and the
// highest number found is typed in full width whatever width its heading had. If that number
// already stands before the caret, the selection is collapsed instead, so a second run does not
// double it.
TEST(InputMaxClaimFigNumber, TypesTheLargestNumberOrReportsTheMissingField) {
  // Claim 12 comes first and claim 9 last, so a search that kept the latest heading would type ９
  // instead of １２.
  const std::string claims =
      "【請求項１２】\rＡ。\r【請求項１】\rＢ。\r【請求項２】\r【請求項３】\r【請求項４】\r"
      "【請求項５】\r【請求項６】\r【請求項７】\r【請求項８】\r【請求項９】\r";
  struct Case {
    const char* name;
    std::string left;
    std::string right;
    std::int64_t kind;
    std::vector<std::string> events;
    int message;
    const char* command;
    const char* number;
    const char* field;
  };
  const Case cases[] = {
      {"cc types the largest claim number in full width, whatever the order",
       claims + "【発明の詳細な説明】\r請求項", "", 1,
       {"UndoRecordStart(vn補完(１２))", "TypeText(１２)", "UndoRecordEnd()"}, 116, "cc", "１２",
       "【請求項○】"},
      {"half-width headings count as well; the largest wins even with gaps",
       "【請求項1】\r【請求項12】\r【図３】\r", "", 1,
       {"UndoRecordStart(vn補完(１２))", "TypeText(１２)", "UndoRecordEnd()"}, 116, "cc", "１２",
       "【請求項○】"},
      {"fc reads the figure headings only", "【請求項９】\r【図１】\r【図３】\r【図２】\r図", "", 2,
       {"UndoRecordStart(vn補完(３))", "TypeText(３)", "UndoRecordEnd()"}, 116, "fc", "３", "【図○】"},
      {"a number already before the caret is not typed again", claims + "請求項１２", "", 1,
       {"SelectionExpand(0, 0)"}, 117, "cc", "１２", "【請求項○】"},
      {"no figure heading: nothing typed", "【請求項１】\r図", "", 2, {}, 122, "fc", "【図○】", ""},
      {"a leading zero or mixed widths make no heading", "【図０３】\r【図１0】\r", "", 2, {}, 122,
       "fc", "【図○】", ""},
      {"an empty document", "", "", 1, {}, 122, "cc", "【請求項○】", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    h.SetCaretText(U(c.left), U(c.right));
    InputMaxClaimFigNumber(h.Api(), c.kind);
    EXPECT_THAT(h.DocumentEvents(), ElementsAreArray(c.events));
    // Message 122 takes the missing field as its second value, so those rows hold 【請求項○】 or 【図○】
    // in number and leave field empty.
    EXPECT_EQ(S(h.Status()), S(LoadMessage(c.message, U(c.command), U(c.number), U(c.field))));
  }
}

// Kind 3 leaves even the status empty, unlike a valid kind without a heading, which reports
// message 122.
TEST(InputMaxClaimFigNumber, OtherKindsDoNothing) {
  KernelHarness h;
  h.SetCaretText(u"【請求項１】\r【図１】\r", u"");
  InputMaxClaimFigNumber(h.Api(), 3);
  EXPECT_TRUE(h.DocumentEvents().empty());
  EXPECT_EQ(h.Status(), u"");
}

}  // namespace
