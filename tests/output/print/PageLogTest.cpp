// The page log and its ranges text.
#include "output/print/PageLog.h"

#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "doctools/RevisionTrace.h"
#include "output/print/PageRanges.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

// A run is joined only from three consecutive pages on: "5,6,7" becomes "5-7", while "1,2" stays.
// Only rising steps of one count, so "7,6" stays too, and nothing is sorted.
TEST(PageListToRanges, RunsKeepTheOrderOfTheInput) {
  const struct {
    const char* pages;
    const char* ranges;
  } cases[] = {
      {"1,2,3,5", "1-3,5"}, {"3,5,6,7,10", "3,5-7,10"}, {"1,2,4,5", "1,2,4,5"}, {"5,6,7,2,3", "5-7,2,3"},
      {"7,6", "7,6"},       {"7", "7"},                 {"", ""},               {"3,5,6,7", "3,5-7"},
      {"1,2", "1,2"},       {"8,9,10,11", "8-11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pages);
    EXPECT_EQ(S(PageListToRanges(U(c.pages))), c.ranges);
  }
}

// A started log has a comma at both ends and between pages, so an empty one is a single comma. In
// the first case 3 to 5 gives ",3,4,5," and 4 to 6 then adds only the 6. The call with -1 and 0 is
// no reset, because both values must be -1.
TEST(PageLog, EachPageOnceInTheOrderLogged) {
  using Calls = std::function<void(KernelApi&)>;
  const struct {
    const char* name;
    Calls calls;
    const char* list;
  } cases[] = {
      {"overlapping runs", [](KernelApi& k) { PageLog(k, -1, -1); PageLog(k, 3, 5); PageLog(k, 4, 6); },
       ",3,4,5,6,"},
      {"out of order", [](KernelApi& k) { PageLog(k, -1, -1); PageLog(k, 5, 7); PageLog(k, 2, 3); },
       ",5,6,7,2,3,"},
      {"a range given backwards changes nothing",
       [](KernelApi& k) { PageLog(k, -1, -1); PageLog(k, 2, 2); PageLog(k, 5, 3); }, ",2,"},
      {"pages below 1 are left out",
       [](KernelApi& k) { PageLog(k, -1, -1); PageLog(k, -3, 2); PageLog(k, 0, 0); PageLog(k, -1, 0); }, ",1,2,"},
      {"only both -1 reset", [](KernelApi& k) { PageLog(k, -1, -1); PageLog(k, 4, 4); PageLog(k, -1, -1); },
       ","},
      {"a log never started is not written", [](KernelApi& k) { PageLog(k, 3, 5); }, ""},
      {"a revision trace is not written into", [](KernelApi& k) { RevTraceReset(k); PageLog(k, 3, 5); }, "@||@"},
      {"a reset discards a revision trace",
       [](KernelApi& k) { RevTraceReset(k); RevTrace(k, 1, 10, 20); PageLog(k, -1, -1); PageLog(k, 1, 1); },
       ",1,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new harness for each case leaves the list empty, which is the state of a log that was
    // never started.
    KernelHarness h;
    c.calls(h.Api());
    EXPECT_EQ(S(h.Api().State().PageRevisionList), c.list);
  }
}

// The upper end is cut to kMaxLoggedPage, so a loop up to INT_MAX neither runs nor overflows. A
// list of n pages has n + 1 commas, and any page added twice by the second call would raise that
// count.
TEST(PageLog, AHugeRangeIsBounded) {
  KernelHarness h;
  PageLog(h.Api(), -1, -1);
  PageLog(h.Api(), 1, INT_MAX);
  PageLog(h.Api(), 2, INT_MAX);  // every page already there
  const std::u16string& list = h.Api().State().PageRevisionList;
  EXPECT_TRUE(list.starts_with(u",1,2,3,"));
  EXPECT_TRUE(list.ends_with(u",99998,99999,"));
  EXPECT_EQ(std::count(list.begin(), list.end(), u','), kMaxLoggedPage + 1);
}
