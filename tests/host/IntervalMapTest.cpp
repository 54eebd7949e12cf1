// tests/host/IntervalMapTest.cpp - runs of values over a text.
#include "host/vnword/IntervalMap.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Span = IntervalMap<int>::Span;

// Each case runs its edits in order on a new map and compares the complete run list for a text of
// ten. Ranges are half-open, so {2, 5, 7} covers positions 2, 3 and 4. Value 0 is the unset state:
// assigning it clears, and no run is listed for it.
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
    // Comparing whole runs catches a missed merge, which reading single characters would not show.
    EXPECT_EQ(map.Spans(10), c.spans);
  }
}

TEST(IntervalMap, EraseJoinsWhatWasAroundIt) {
  IntervalMap<int> map;
  map.Assign(2, 4, 7);
  map.Assign(6, 8, 7);
  map.Erase(3, 4);  // removes [3, 7): the two runs meet
  // Position 2 stays and old position 7 moves to 3, so [2, 3) and [3, 4) become one run.
  EXPECT_EQ(map.Spans(6), (std::vector<Span>{{2, 4, 7}}));
  EXPECT_EQ(map.At(1), 0);
  EXPECT_EQ(map.At(3), 7);
}

// At position 0 there is no character on the left to copy from, so the run [0, 2) grows by three
// to [0, 5).
TEST(IntervalMap, InsertAtStartTakesTheFirstCharactersValue) {
  IntervalMap<int> map;
  map.Assign(0, 2, 5);
  map.Insert(0, 3);
  EXPECT_EQ(map.Spans(8), (std::vector<Span>{{0, 5, 5}}));
}

// Many random edits against a plain value per character: the runs stay
// merged (no two neighbours with one value) and every character reads right.
TEST(IntervalMap, RandomEditsAgreeWithOneValuePerCharacter) {
  // The fixed seed repeats the same edits on each run, so a failing step can be reproduced.
  std::mt19937 rng(7);
  IntervalMap<int> map;
  std::vector<int> plain(200, 0);
  // Yields 0 to n inclusive: the end of the text is a valid position, and an empty text gives 0.
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % (n + 1)); };
  for (int step = 0; step < 3000; ++step) {
    SCOPED_TRACE(step);
    const std::size_t a = pick(plain.size()), b = pick(plain.size());
    const std::size_t lo = std::min(a, b), hi = std::max(a, b);
    switch (rng() % 3) {
      case 0: {
        // With just three values, 0 among them, clears and equal neighbours come up often.
        const int value = static_cast<int>(rng() % 3);
        map.Assign(lo, hi, value);
        std::fill(plain.begin() + static_cast<long>(lo), plain.begin() + static_cast<long>(hi), value);
        break;
      }
      case 1: {
        const std::size_t count = std::min<std::size_t>(hi - lo, 5);
        map.Erase(lo, count);
        plain.erase(plain.begin() + static_cast<long>(lo), plain.begin() + static_cast<long>(lo + count));
        break;
      }
      default: {
        const std::size_t count = rng() % 4;
        map.Insert(lo, count);
        // Inserted characters copy the one on their left, or the first one at the start, or 0 in
        // an empty text. This is read before the insertion shifts positions.
        const int value = plain.empty() ? 0 : lo > 0 ? plain[lo - 1] : plain[0];
        plain.insert(plain.begin() + static_cast<long>(lo), count, value);
        break;
      }
    }
    std::vector<Span> expected;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      if (plain[i] == 0) continue;
      // A run grows only if it reaches i with the same value; 5, 5, 0, 5 gives {0, 2, 5} and {3,
      // 4, 5}.
      if (!expected.empty() && expected.back().end == i && expected.back().value == plain[i]) {
        ++expected.back().end;
      } else {
        expected.push_back({i, i + 1, plain[i]});
      }
    }
    ASSERT_EQ(map.Spans(plain.size()), expected);
  }
}

}  // namespace
