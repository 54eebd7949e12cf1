/*
 * Checks the daily usage counters kept in the settings file: counting, ageing, encoding and
 * display. A row is 25 digits, five counters of five digits each. Row "00" is today's, a higher
 * number is that many days older, and LastDriveDay records the day to which "00" belongs. A count
 * first shifts the rows by the days passed since then and adds to "00" afterwards. The tests
 * therefore fix the clock before they count, and plant old rows together with a matching
 * LastDriveDay.
 */
#include <gmock/gmock.h>

#include "kernel/frame/DriveLog.h"
#include "foundation/ui/DialogControls.h"
#include "foundation/store/DayNumber.h"
#include "foundation/strings/Numbers.h"
#include "platform/os/LocalTime.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Fixes the clock at a day of May 2026 for the life of the object.
class SetClock {
 public:
  explicit SetClock(int day) { At(day); }
  ~SetClock() { platform::SetLocalTime(std::nullopt); }
  // Days above 31 run on into June, so 40 is 9 June (40 - 31). Tests can thus cross the end of a
  // month by plain addition.
  void At(int day) {
    SYSTEMTIME t;
    t.wYear = 2026;
    t.wMonth = day > 31 ? 6 : 5;
    t.wDay = static_cast<std::uint16_t>(day > 31 ? day - 31 : day);
    t.wHour = 10;
    platform::SetLocalTime(t);
  }
};

// Reads through a newly opened store, so the result is what was saved. "(none)" stands for an
// absent row.
std::string Row(KernelHarness& h, const char* key) {
  CIniFile ini(h.SettingsPath());
  return S(ini.GetString(u"DriveLog", U(key), u"(none)"));
}

void Put(KernelHarness& h, const char* key, const char* value) { h.SetSetting(u"DriveLog", U(key), U(value)); }

}  // namespace

TEST(DriveLog, CountsIntoTodaysRow) {
  SetClock clock(10);
  KernelHarness h;
  DriveLogCount(h.Api(), 1, 0, 3, 0, 0);
  EXPECT_EQ(Row(h, "LastDriveDay"), S(IntToStr(TodayDayNumber())));
  // Read in fives: 00001 00000 00003 00000 00000, in the order of the arguments.
  EXPECT_EQ(Row(h, "00"), "0000100000000030000000000");
  DriveLogCount(h.Api(), 0, 5, 0, 0, 7);
  EXPECT_EQ(Row(h, "00"), "0000100005000030000000007");
  // The second counter becomes 5 + 99990 = 99995; the third would be 3 - 9 = -6 and stops at 0.
  // The next call takes the second to 100015, which is held at 99999 so that it can't spill into
  // its neighbour's digits.
  DriveLogCount(h.Api(), 0, 99990, -9, 0, 0);
  DriveLogCount(h.Api(), 0, 20, 0, 0, 0);
  EXPECT_EQ(Row(h, "00"), "0000199999000000000000007");
}

TEST(DriveLog, RowsShiftByTheDaysPassed) {
  const std::string r0 = "0000100000000000000000000", r1 = "0000200000000000000000000";
  struct Case {
    // After 3 days row 00 becomes 03 and 01 becomes 04. After 2 days 97 becomes 99, while 98 would
    // become 100 and is dropped. With 0 or -1 nothing moves.
    int daysLater;
    std::vector<std::pair<const char*, std::string>> before, after;  // "(none)": absent
  } cases[] = {
      {3, {{"00", r0}, {"01", r1}}, {{"03", r0}, {"04", r1}, {"01", "(none)"}, {"02", "(none)"}}},
      {2, {{"97", r0}, {"98", r1}}, {{"99", r0}, {"97", "(none)"}, {"98", "(none)"}}},
      {100, {{"00", r0}, {"01", r1}}, {{"01", "(none)"}, {"02", "(none)"}, {"99", "(none)"}}},
      {0, {{"00", r0}, {"01", r1}}, {{"01", r1}}},
      {-1, {{"00", r0}, {"01", r1}}, {{"01", r1}}},  // the clock set back
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.daysLater);
    SetClock clock(40);
    KernelHarness h;
    const std::int64_t last = TodayDayNumber();
    // The stored day is what the next count measures the gap from.
    Put(h, "LastDriveDay", S(IntToStr(last)).c_str());
    for (const auto& [key, row] : c.before) Put(h, key, row.c_str());
    // The same clock object is moved on, standing for a program used again some days later.
    clock.At(40 + c.daysLater);
    DriveLogCount(h.Api(), 0, 0, 1, 0, 0);
    for (const auto& [key, row] : c.after) EXPECT_EQ(Row(h, key), row) << key;
    const bool newDay = c.daysLater >= 1;
    // On a new day "00" holds only the new count, its former content having moved away. On the
    // same day, or with the clock set back, the count is added to the old row.
    EXPECT_EQ(Row(h, "00"), newDay ? "0000000000000010000000000" : "0000100000000010000000000");
    // With the clock set back the later day stays recorded; storing the earlier one would make the
    // same days pass twice and shift the rows again.
    EXPECT_EQ(Row(h, "LastDriveDay"), S(IntToStr(newDay ? last + c.daysLater : last)));
  }
}

TEST(DriveLog, RowsEncodeAndDecode) {
  // 123456 has six digits and is cut to 99999, since a longer field would break the fixed width. A
  // negative counter is written as 0.
  EXPECT_EQ(DriveLogEncodeRow({1, 0, 3, 0, 123456}), u"0000100000000030000099999");
  EXPECT_EQ(DriveLogEncodeRow({-4, 0, 0, 0, 0}), u"0000000000000000000000000");
  EXPECT_EQ(DriveLogDecodeRow(u"0000100005000030000000007"), (DriveLogCounters{1, 5, 3, 0, 7}));
  // 24 characters instead of 25: the fields can't be located, so the whole row reads as zeros. In
  // the next line the length is right and only the field with the x becomes 0.
  EXPECT_EQ(DriveLogDecodeRow(u"000010000500003000000007"), (DriveLogCounters{}));
  EXPECT_EQ(DriveLogDecodeRow(u"x000100005000030000000007"), (DriveLogCounters{0, 5, 3, 0, 7}));
  struct {
    std::int64_t v;
    const char* text;
  } sep[] = {{0, "0"}, {100, "100"}, {999, "999"}, {1000, "1,000"}, {1234, "1,234"}, {12345678, "12,345,678"}};
  for (const auto& s : sep) EXPECT_EQ(S(WithThousandsSeparators(s.v)), s.text);
}

// A store opened before a count and saved after it must not undo the count.
TEST(DriveLog, CountSurvivesAnotherStoreSavedLater) {
  SetClock clock(10);
  KernelHarness h;
  {
    CIniFile other(h.SettingsPath());
    // `other` was opened before this count and knows nothing of it. Its Save must write its own
    // change without putting the old state back.
    DriveLogCount(h.Api(), 1, 0, 1, 0, 0);
    other.SetString(u"Option", u"SBarOut", u"1");
    ASSERT_TRUE(other.Save());
  }
  EXPECT_EQ(Row(h, "00"), "0000100000000010000000000");
  // Counting again gives 2 and not 1, so the preserved row is also the one the next count builds
  // on.
  DriveLogCount(h.Api(), 1, 0, 0, 0, 0);
  EXPECT_EQ(Row(h, "00"), "0000200000000010000000000");
}

TEST(DriveLog, ViewColumns) {
  // The counters are 1, 2, 3, 0 and 4. The differing values show which counter ends up in which
  // field.
  const std::string one = "0000100002000030000000004";
  struct Case {
    std::vector<const char*> oldRows;  // rows besides "00", each holding `one`
    std::vector<std::string> headers;
    // Row 37 is 38 days back with today included, hence its header. The ten-day sum covers rows 00
    // to 09, so it takes 00, 03 and 09 and gives 3; the total also takes 37 and gives 4. A column
    // without older rows shows "-".
    std::string tenDayActivations, allActivations;
  } cases[] = {
      {{}, {"今日", "-", "-"}, "-", "-"},
      {{"04"}, {"今日", "5日累計", "-"}, "2", "-"},
      {{"03", "09", "37"}, {"今日", "10日累計", "38日累計"}, "3", "4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headers[1]);
    SetClock clock(10);
    KernelHarness h;
    // Dates the planted rows: "00" belongs to the fixed today.
    Put(h, "LastDriveDay", S(IntToStr(TodayDayNumber())).c_str());
    Put(h, "00", one.c_str());
    for (const char* key : c.oldRows) Put(h, key, one.c_str());
    platform::ScriptedUi ui;
    std::vector<std::string> texts;
    ui.Answer(211, {platform::InspectDialog([&](platform::DialogWindow& d) {
                      // The order matters to the checks below: three headers, four counters of
                      // today, then the first counter's ten-day and total sums.
                      for (int id : {228, 233, 238, 229, 230, 231, 244, 234, 239})
                        texts.push_back(S(GetDlgItemTextBstr(d, id)));
                    }),
                    platform::ClickId(IDOK)});
    DriveLogView(h.Api());
    EXPECT_TRUE(ui.Errors().empty());
    // Stops the test if the dialog was never inspected, before the fixed offsets are used.
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3), c.headers);
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 3, texts.begin() + 7),
              (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(texts[7], c.tenDayActivations);
    EXPECT_EQ(texts[8], c.allActivations);
  }
}

TEST(DriveLog, ViewHelpButton) {
  SetClock clock(10);
  KernelHarness h;
  platform::ScriptedUi ui;
  // Help is pressed first and OK afterwards, so the dialog must still be open after the help call.
  ui.Answer(211, u"help|OK");
  DriveLogView(h.Api());
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_THAT(ui.TranscriptLines(), testing::Contains("help: C:\\dot\\vnktHelp.chm#10255"));
}
