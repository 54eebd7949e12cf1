// The filing-date menu of the field 【提出日】.
#include "normaldrive/activation/FilingDateInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/store/DayNumber.h"
#include "platform/os/LocalTime.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::HasSubstr;
using testing::Not;
using testing_text::S;
using testing_text::U;

namespace {

// Fixes the clock at 5 March 2025, which is 令和７年３月５日 since 2025 is the seventh year of Reiwa. The
// expected captions are written for that day and would fail on any other.
class FilingDateInputTest : public testing::Test {
 protected:
  void SetUp() override {
    // The braces set the remaining members to zero, so no undefined time of day gets into the
    // fixed clock.
    SYSTEMTIME t{};
    t.wYear = 2025;
    t.wMonth = 3;
    t.wDay = 5;
    platform::SetLocalTime(t);
  }
  // Takes the fixed time away again, so that it does not carry over into other tests of the same
  // program.
  void TearDown() override { platform::SetLocalTime(std::nullopt); }
};

}  // namespace

TEST_F(FilingDateInputTest, DateTextsOfToday) {
  EXPECT_EQ(S(FilingDateText(TodayDayNumber())), "令和７年３月５日");
}

// The menu offers today's date in full, with the day left open, and with month and day left open.
// It is published in each row, even where no date is found at the caret and nothing is selected.
TEST_F(FilingDateInputTest, SelectsTheDateAtTheCaretAndOffersThreeForms) {
  struct Case {
    const char* left;
    const char* right;
    // The first number is the length of the selection and the second how far its end lies behind
    // the caret. In 令和７年■月 and ■日 there are 6 + 2 = 8 characters, 2 of them behind it, hence (8,
    // 2).
    const char* expand;      // "" when nothing is selected
    // An item is disabled when the text already has exactly that form. The half-width 令和7年3月5日 is
    // the same day but another text, so its row expects no disabled item.
    const char* disabled;    // caption part of the disabled item, "" for none
  } cases[] = {
      {"【提出日】令和６年１２月１日", "\r", "SelectionExpand(9, 0)", ""},
      {"【提出日】令和７年■月", "■日\r", "SelectionExpand(8, 2)", "令和７年■月■日"},
      {"【提出日】令和7年3月5日", "", "SelectionExpand(8, 0)", ""},
      {"【提出日】令和６年１２月１日 ", "", "", ""},  // one blank behind the date
      {"【提出日】令和７年３月５日", "", "SelectionExpand(8, 0)", "令和７年３月５日"},
      {"【提出日】昭和６０年１月１日", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    KernelHarness h;
    h.SetCaretText(U(c.left), U(c.right));
    InputFilingDate(h.Api());
    if (*c.expand) {
      EXPECT_THAT(h.events, testing::ElementsAre(c.expand));
    } else {
      EXPECT_TRUE(h.events.empty());
    }
    const std::string menu = S(h.Api().MenuString());
    EXPECT_THAT(menu, HasSubstr("Caption=令和７年３月５日  (&J)\r"));
    EXPECT_THAT(menu, HasSubstr("Caption=令和７年３月■日  (&K)\r"));
    EXPECT_THAT(menu, HasSubstr("Caption=令和７年■月■日  (&L)\r"));
    EXPECT_THAT(menu, HasSubstr("Caption=キャンセル(&A)\rToDo=VNHdl_InputCancel\r"));
    EXPECT_THAT(menu, HasSubstr("Parameter=@||@Code=2002@||@InputString=令和７年３月５日@||@SBar=@^~\\#|^@tplsuc=165"));
    const std::size_t disabledItems = [&] {
      std::size_t n = 0;
      // The next search starts one character after the last hit; starting at the hit itself would
      // find it again without end.
      for (std::size_t at = menu.find("Enabled=0"); at != std::string::npos; at = menu.find("Enabled=0", at + 1)) ++n;
      return n;
    }();
    EXPECT_EQ(disabledItems, *c.disabled ? 1u : 0u);
  }
}
