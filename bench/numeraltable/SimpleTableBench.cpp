// bench/numeraltable/SimpleTableBench.cpp - the command "ft" on a generated application, end to end.
//
// One run of the simple numeral table on the real kernel object: the guard,
// the excluded regions, the masks, the word-guard patterns, the build and
// the report written through the FT events to a recording sink, then the
// summary (answered by its default button). Timed per iteration against
// one bare Oniguruma scan of the same text with the numeral-group pattern
// (bench/support/VsBareScan.h): median_ms, bare_scan_ms and vs_bare_scan,
// and the events one run fires. BM_SimpleNumeralTable runs on a fixed tick
// count, so that any pause costs nothing; BM_SimpleNumeralTableAsTheUserWaits
// on the real clock, with the pauses the platform makes for the progress
// window to repaint: the time the user waits for the table.
#include <cstdint>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/gen/PatentDocGenerator.h"
#include "bench/support/BareScan.h"
#include "bench/support/VsBareScan.h"
#include "numeraltable/commands/SimpleFugouhyou.h"
#include "platform/os/TickCount.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/KernelHarness.h"

namespace {

void RunSimpleNumeralTable(benchmark::State& state, bool realClock) {
  if (!realClock) platform::SetTickCount(0);
  vnbench::PatentDocOptions options;
  options.TargetChars = static_cast<std::size_t>(state.range(0));
  const std::u16string text = vnbench::GeneratePatentApplication(options).Text;
  platform::ScriptedUi ui;
  ui.TakeDefaultWhenUnscripted(true);  // the summary's OK
  KernelHarness h;
  h.Object().put_DelTextHidden(-1);
  testing_patterns::StorePreparedPatterns(h.Api().MPatternObject(), u"C:\\dot");
  h.SetSelection(u"", u"", text);
  BareScan bare(testing_patterns::DefaultPatterns().GetFugouGMatchPtn());
  CreateSimpleFugouhyou(h.Api());  // fills the compiled-pattern cache
  const std::size_t events = h.events.size();
  if (!bare.ok() || events < 10) {
    state.SkipWithError("numeral pattern did not compile or the table came out empty");
    platform::SetTickCount(std::nullopt);
    return;
  }
  vnbench::TimeAgainstBareScan(state, bare, text, [&h] {
    h.events.clear();
    CreateSimpleFugouhyou(h.Api());
  });
  state.counters["events"] = static_cast<double>(events);
  platform::SetTickCount(std::nullopt);
}

void BM_SimpleNumeralTable(benchmark::State& state) { RunSimpleNumeralTable(state, false); }
void BM_SimpleNumeralTableAsTheUserWaits(benchmark::State& state) { RunSimpleNumeralTable(state, true); }

BENCHMARK(BM_SimpleNumeralTable)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SimpleNumeralTableAsTheUserWaits)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
