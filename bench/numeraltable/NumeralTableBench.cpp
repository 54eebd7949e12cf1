// bench/numeraltable/NumeralTableBench.cpp - the numeral-table build on a generated application.
//
// One numeral-table build detects every element name + numeral pair of the
// document (two passes, one recognition per hit), marks and checks its
// entries and sorts its lines. DetectAndSort runs DetectPairs, BuildSortKeys
// and QuickSort alone; Build runs the whole build with the numeral-variant
// and demonstrative checks on (the numeral-only range is not asked: it waits
// on the user). Both run on a generated application of the given size with
// the pauses between passes at zero (platform::SetTickCount), against one
// bare Oniguruma scan of the same text with the numeral-group pattern (the
// floor no recogniser can beat), and report median_ms, bare_scan_ms and
// vs_bare_scan (bench/support/VsBareScan.h) and what the build found.
// Compiled patterns come from the wrapper's cache; the first, untimed build
// fills it.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/gen/PatentDocGenerator.h"
#include "bench/support/BareScan.h"
#include "bench/support/VsBareScan.h"
#include "numeraltable/FugouTableBuilder.h"
#include "platform/os/TickCount.h"
#include "tests/support/DefaultPatterns.h"

namespace {

void DetectAndSort(const std::u16string& text, FugouTableBuilder& builder) {
  builder.Patterns = testing_patterns::DefaultPatterns();
  builder.SetKakkoDel(true);
  builder.DetectPairs(text);
  builder.BuildSortKeys();
  builder.QuickSort(0, builder.GetLines().Count() - 1);
}

void BuildWithChecks(const std::u16string& text, FugouTableBuilder& builder) {
  builder.Patterns = testing_patterns::DefaultPatterns();
  builder.SetKakkoDel(true);
  builder.SetDisUniteCheckFugou(true);
  builder.SetShijigoCheck(true);
  builder.Build(text);
}

/// Times `run` on a new builder per iteration against the bare scan, on a
/// generated application of state.range(0) characters, pauses at zero.
/// Reports what the untimed first run found: entries, lines, switched-off
/// entries, variant groups and marked demonstratives.
void TimeRuns(benchmark::State& state,
              void (*run)(const std::u16string&, FugouTableBuilder&)) {
  platform::SetTickCount(0);
  vnbench::PatentDocOptions options;
  options.TargetChars = static_cast<std::size_t>(state.range(0));
  const std::u16string text = vnbench::GeneratePatentApplication(options).Text;
  BareScan bare(testing_patterns::DefaultPatterns().GetFugouGMatchPtn());
  FugouTableBuilder warm;
  run(text, warm);  // fills the compiled-pattern cache
  if (!bare.ok() || warm.GetEntryCount() == 0) {
    state.SkipWithError("numeral pattern did not compile or the build found nothing");
    platform::SetTickCount(std::nullopt);
    return;
  }
  vnbench::TimeAgainstBareScan(state, bare, text, [&text, run] {
    FugouTableBuilder builder;
    run(text, builder);
    benchmark::DoNotOptimize(builder.GetEntryCount());
  });
  std::int64_t disabled = 0;
  std::int64_t marked = 0;
  for (const FugouEntry& e : warm.GetEntries()) {
    disabled += e.Disabled ? 1 : 0;
    marked += e.ShijigoCheckHighLightLen > 0 ? 1 : 0;
  }
  state.counters["entries"] = static_cast<double>(warm.GetEntryCount());
  state.counters["lines"] = static_cast<double>(warm.GetLines().Count());
  state.counters["disabled"] = static_cast<double>(disabled);
  state.counters["variant_groups"] = static_cast<double>(warm.GetFugouVariantCount());
  state.counters["demonstratives"] = static_cast<double>(marked);
  platform::SetTickCount(std::nullopt);
}

void BM_NumeralTable_DetectAndSort(benchmark::State& state) { TimeRuns(state, DetectAndSort); }
BENCHMARK(BM_NumeralTable_DetectAndSort)
    ->Arg(200'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_NumeralTable_Build(benchmark::State& state) { TimeRuns(state, BuildWithChecks); }
BENCHMARK(BM_NumeralTable_Build)
    ->Arg(200'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
