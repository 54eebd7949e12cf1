// bench/regex/ExecuteGlobalBench.cpp - CRegex::ExecuteGlobal against a bare onig_search loop.
//
// The bare loop is the floor: the same compiled pattern, the same text, one
// region reused, no copies. ExecuteGlobal adds the cache lookup, the retry
// limits and one MatchSet per match. "vs_bare" reports the ratio of the two
// times measured side by side in the same iterations (target: within 1.2).
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/gen/PatentDocGenerator.h"
#include "bench/support/BareScan.h"
#include "foundation/regex/Regex.h"
#include "recognition/patterns/MPattern.h"

namespace {

const std::u16string& Document(std::size_t chars) {
  static std::u16string million;
  static std::u16string small;
  std::u16string& doc = chars >= 1'000'000 ? million : small;
  if (doc.empty()) {
    vnbench::PatentDocOptions options;
    options.TargetChars = chars;
    doc = vnbench::GeneratePatentApplication(options).Text;
  }
  return doc;
}

// The numeral-group pattern the recognisers search with.
const std::u16string& NumeralPattern() {
  static const std::u16string pattern = [] {
    CMPattern p;
    p.PatternInit();
    return p.get_FugouGMatchPtn();
  }();
  return pattern;
}

void BM_BareOnigSearch(benchmark::State& state) {
  const std::u16string& text = Document(static_cast<std::size_t>(state.range(0)));
  BareScan bare(NumeralPattern());
  if (!bare.ok()) return state.SkipWithError("pattern does not compile");
  long matches = 0;
  for (auto _ : state) benchmark::DoNotOptimize(matches = bare.Count(text));
  state.counters["matches"] = static_cast<double>(matches);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size() * 2));
}

void BM_ExecuteGlobal(benchmark::State& state) {
  const std::u16string& text = Document(static_cast<std::size_t>(state.range(0)));
  int64_t matches = 0;
  for (auto _ : state) {
    CRegex re;
    benchmark::DoNotOptimize(matches = re.ExecuteGlobal(NumeralPattern(), text));
  }
  state.counters["matches"] = static_cast<double>(matches);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size() * 2));
}

// Both in the same iterations, so the ratio is not skewed by machine noise
// between two separate runs.
void BM_ExecuteGlobalVsBare(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::u16string& text = Document(static_cast<std::size_t>(state.range(0)));
  BareScan bare(NumeralPattern());
  if (!bare.ok()) return state.SkipWithError("pattern does not compile");
  Clock::duration wrapped{}, floor{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    CRegex re;
    const int64_t a = re.ExecuteGlobal(NumeralPattern(), text);
    auto t1 = Clock::now();
    const long b = bare.Count(text);
    auto t2 = Clock::now();
    wrapped += t1 - t0;
    floor += t2 - t1;
    if (a != b) return state.SkipWithError("match counts differ");
  }
  state.counters["vs_bare"] =
      std::chrono::duration<double>(wrapped).count() / std::chrono::duration<double>(floor).count();
}

}  // namespace

BENCHMARK(BM_BareOnigSearch)->Arg(200'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecuteGlobal)->Arg(200'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecuteGlobalVsBare)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
