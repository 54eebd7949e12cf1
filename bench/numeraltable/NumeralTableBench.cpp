// bench/numeraltable/NumeralTableBench.cpp - pair detection and line order of the numeral table on a generated application.
//
// One numeral-table build detects every element name + numeral pair of the
// document (two passes, one recognition per hit) and sorts its lines. This
// bench runs DetectPairs, BuildSortKeys and QuickSort on a generated
// application of the given size, with the pauses between passes at zero
// (platform::SetTickCount), and reports:
//   entries, lines     what the build found;
//   bare_scan_ms       the time of one bare Oniguruma scan of the same text
//                      with the numeral-group pattern (the floor no
//                      recogniser can beat);
//   vs_bare_scan       the time of the build over the time of one bare
//                      scan, both measured in the same iterations.
// Compiled patterns come from the wrapper's cache; the first, untimed build
// fills it. Run with --benchmark_repetitions=N for medians.
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/gen/PatentDocGenerator.h"
#include "bench/support/BareScan.h"
#include "numeraltable/FugouTableBuilder.h"
#include "platform/os/TickCount.h"
#include "tests/support/DefaultPatterns.h"

namespace {

void Build(const std::u16string& text, FugouTableBuilder& builder) {
  builder.Patterns = testing_patterns::DefaultPatterns();
  builder.SetKakkoDel(true);
  builder.DetectPairs(text);
  builder.BuildSortKeys();
  builder.QuickSort(0, builder.GetLines().Count() - 1);
}

void BM_NumeralTable_DetectAndSort(benchmark::State& state) {
  platform::SetTickCount(0);
  vnbench::PatentDocOptions options;
  options.TargetChars = static_cast<std::size_t>(state.range(0));
  const std::u16string text = vnbench::GeneratePatentApplication(options).Text;
  BareScan bare(testing_patterns::DefaultPatterns().GetFugouGMatchPtn());
  FugouTableBuilder warm;
  Build(text, warm);  // fills the compiled-pattern cache
  if (!bare.ok() || warm.GetEntryCount() == 0) {
    state.SkipWithError("numeral pattern did not compile or the build found nothing");
    return;
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration buildTime{}, bareTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    FugouTableBuilder builder;
    Build(text, builder);
    benchmark::DoNotOptimize(builder.GetEntryCount());
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(bare.Count(text));
    const auto t2 = Clock::now();
    buildTime += t1 - t0;
    bareTime += t2 - t1;
  }
  const double bareNs = std::chrono::duration<double, std::nano>(bareTime).count();
  state.counters["entries"] = static_cast<double>(warm.GetEntryCount());
  state.counters["lines"] = static_cast<double>(warm.GetLines().Count());
  state.counters["bare_scan_ms"] = bareNs / 1e6 / static_cast<double>(state.iterations());
  state.counters["vs_bare_scan"] =
      bareNs > 0 ? std::chrono::duration<double, std::nano>(buildTime).count() / bareNs : 0;
  state.SetComplexityN(state.range(0));
  platform::SetTickCount(std::nullopt);
}
BENCHMARK(BM_NumeralTable_DetectAndSort)
    ->Arg(200'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
