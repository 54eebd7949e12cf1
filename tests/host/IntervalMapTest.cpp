// tests/host/IntervalMapTest.cpp - runs of values over a text.
#include "host/vnword/IntervalMap.h"

#include <gtest/gtest.h>

namespace {

using Span = IntervalMap<int>::Span;

TEST(IntervalMap, AssignSplitsAndMergesRuns) {
  struct Op {
    std::size_t begin, end;
    int value;
  };
  struct Case {
    const char* name;
    std::vector<Op> ops;
    std::vector<Span> spans;
  } cases[] = {
      {"one run", {{2, 5, 7}}, {{2, 5, 7}}},
      {"overwrite the middle", {{0, 10, 7}, {3, 5, 6}}, {{0, 3, 7}, {3, 5, 6}, {5, 10, 7}}},
      {"equal neighbours merge", {{0, 3, 7}, {3, 6, 7}}, {{0, 6, 7}}},
      {"clear a part", {{0, 10, 7}, {0, 4, 0}}, {{4, 10, 7}}},
      {"cover several runs", {{1, 2, 3}, {4, 5, 6}, {0, 8, 9}}, {{0, 8, 9}}},
      {"ending where a run starts keeps it", {{5, 8, 3}, {2, 5, 4}}, {{2, 5, 4}, {5, 8, 3}}},
      {"empty range changes nothing", {{4, 4, 7}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IntervalMap<int> map;
    for (const Op& op : c.ops) map.Assign(op.begin, op.end, op.value);
    EXPECT_EQ(map.Spans(10), c.spans);
  }
}

TEST(IntervalMap, EraseJoinsWhatWasAroundIt) {
  IntervalMap<int> map;
  map.Assign(2, 4, 7);
  map.Assign(6, 8, 7);
  map.Erase(3, 4);  // removes [3, 7): the two runs meet
  EXPECT_EQ(map.Spans(6), (std::vector<Span>{{2, 4, 7}}));
  EXPECT_EQ(map.At(1), 0);
  EXPECT_EQ(map.At(3), 7);
}

TEST(IntervalMap, InsertAtStartTakesTheFirstCharactersValue) {
  IntervalMap<int> map;
  map.Assign(0, 2, 5);
  map.Insert(0, 3);
  EXPECT_EQ(map.Spans(8), (std::vector<Span>{{0, 5, 5}}));
}

}  // namespace
