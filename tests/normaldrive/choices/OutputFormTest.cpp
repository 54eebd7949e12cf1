// The output form of a pair and the automatic demonstrative.
#include <gtest/gtest.h>

#include <set>

#include "normaldrive/choices/OutputForm.h"
#include "platform/os/LocalTime.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing_text::S;

namespace {

/// Fixes the clock for one test and lets it run again afterwards.
struct FixedClock {
  // Only the second varies and the rest of the date and time is constant, so a result that changes
  // between two of these clocks depends on the second alone.
  explicit FixedClock(std::uint16_t second) {
    SYSTEMTIME t;
    t.wYear = 2026;
    t.wMonth = 12;
    t.wDay = 17;
    t.wHour = 10;
    t.wMinute = 0;
    t.wSecond = second;
    platform::SetLocalTime(t);
  }
  ~FixedClock() { platform::SetLocalTime(std::nullopt); }
};

}  // namespace

// The numeral explanation puts the numeral first, then a wide space and the name, and drops the
// demonstrative. In a format set by the user the Latin capitals of the fixed text are lowered, so
// FIG. comes out as fig. while １２ stays full-width.
TEST(FormatElementFugou, WritesThePairInTheChosenForm) {
  struct Case {
    const char* name;
    const char16_t* format;  // nullptr: the defaults
    bool inSetsumei;
    const char16_t* demonstrative;
    const char16_t* expected;
  };
  const Case cases[] = {
      {"default", nullptr, false, u"", u"センサ１２"},
      {"default with demonstrative", nullptr, false, u"前記", u"前記センサ１２"},
      {"numeral explanation", nullptr, true, u"", u"１２　センサ"},
      {"numeral explanation ignores the demonstrative", nullptr, true, u"前記", u"１２　センサ"},
      {"Latin capitals are lowered", u"<要素名>(FIG.<符号>)", false, u"", u"センサ(fig.１２)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    if (c.format) h.SetSetting(u"Option", u"InputFormatDefault", c.format);
    EXPECT_EQ(S(FormatElementFugou(h.Api(), u"センサ", u"１２", c.inSetsumei, c.demonstrative)),
              S(c.expected));
  }
}

TEST(GetShijigoAutoAdd, AddsADemonstrativeOnlyWhereNoneStands) {
  struct Case {
    const char16_t* autoAdd;
    const char16_t* words;  // nullptr: default
    const char16_t* preceding;
    const char16_t* expected;
  };
  const Case cases[] = {
      {u"False", nullptr, u"、", u""},
      {u"True", nullptr, u"、", u"前記"},
      {u"True", nullptr, u"また前記", u""},
      {u"True", nullptr, u"上述の", u""},
      {u"True", nullptr, u"後述する", u""},
      {u"True", nullptr, u"その", u""},
      {u"True", nullptr, u"", u"前記"},
      {u"True", u"/前記", u"、", u""},  // an empty first alternative
      {u"True", u"上記", u"、", u"上記"},
  };
  // The clock runs freely here, so each expectation has to hold at whatever second its case runs.
  // The list /前記 is thus expected to add nothing at all, although its second alternative is not
  // empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.preceding) + " " + S(c.autoAdd));
    KernelHarness h;
    h.SetSetting(u"Option", u"ShijigoAutoAdd", c.autoAdd);
    if (c.words) h.SetSetting(u"Option", u"ShijigoAutoAddStr", c.words);
    EXPECT_EQ(S(GetShijigoAutoAdd(h.Api(), c.preceding)), S(c.expected));
  }
}

// Two calls within one fixed second must agree, so text built twice in a drive does not differ.
// Over the sixty seconds each of the three alternatives must turn up at least once; their order
// and share are not checked.
TEST(GetShijigoAutoAdd, PicksOneAlternativePerSecond) {
  KernelHarness h;
  h.SetSetting(u"Option", u"ShijigoAutoAdd", u"True");
  h.SetSetting(u"Option", u"ShijigoAutoAddStr", u"前記/上記/当該");
  std::set<std::u16string> seen;
  for (std::uint16_t second = 0; second < 60; ++second) {
    FixedClock clock(second);
    const std::u16string first = GetShijigoAutoAdd(h.Api(), u"、");
    EXPECT_EQ(GetShijigoAutoAdd(h.Api(), u"、"), first) << "second " << second;
    seen.insert(first);
  }
  EXPECT_EQ(seen, (std::set<std::u16string>{u"前記", u"上記", u"当該"}));
}
