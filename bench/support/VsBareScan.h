// bench/support/VsBareScan.h - a call timed against one bare scan of the same document, iteration by iteration.
//
// The benches of the drives and of string search report each call's median
// beside the median of a plain Oniguruma scan of the same text, measured in
// the same iterations so that both see the same machine load.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BareScan.h"

namespace vnbench {

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

/// For every iteration of `state`: times `call`, then one `bare.Count(text)`.
/// Sets the counters median_ms (of the calls), bare_scan_ms (of the scans)
/// and vs_bare_scan (their ratio), and the bytes processed (the text's
/// UTF-16 bytes per iteration). Returns the count of the last scan.
inline long TimeAgainstBareScan(benchmark::State& state, BareScan& bare, const std::u16string& text,
                                const std::function<void()>& call) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> callMs, bareMs;
  long count = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    call();
    const auto t1 = Clock::now();
    count = bare.Count(text);
    benchmark::DoNotOptimize(count);
    const auto t2 = Clock::now();
    callMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    bareMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  const double median = Median(callMs), bareMedian = Median(bareMs);
  state.counters["median_ms"] = median;
  state.counters["bare_scan_ms"] = bareMedian;
  state.counters["vs_bare_scan"] = bareMedian > 0 ? median / bareMedian : 0;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size() * 2));
  return count;
}

}  // namespace vnbench
