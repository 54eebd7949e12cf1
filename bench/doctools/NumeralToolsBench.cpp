// bench/doctools/NumeralToolsBench.cpp - a numeral slide replacement over a generated application, and the range preview of 1 to 9999.
//
// SlideReplacement runs FugouReplaceRun on the real kernel object (its
// pattern object prepared as the Word side prepares it) over a generated
// application of state.range(0) characters: every element numeral from 10
// to 200 moves up by 5, numerals out of range are marked grey and
// conflicting ones red. Every event is carried out by the host's document
// model through its event sink, as vnword does; the conflict
// question and the report take their default button. Each iteration opens a
// fresh copy of the document (not timed) and times the run alone, beside one
// bare Oniguruma scan of the text for the numeral groups (the floor no
// recogniser can beat). Reported: median_ms, bare_scan_ms, vs_bare_scan,
// and what the run did (numeral groups found, each certified by the
// element-name engine; numerals retyped; events fired).
//
// RangePreview builds the preview of dialog 220 for the range 1 to 9999,
// which the dialog rebuilds on every keystroke: 9999 lines with two
// examples each.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/gen/PatentDocGenerator.h"
#include "bench/support/BareScan.h"
#include "bench/support/VsBareScan.h"
#include "comserver/com/CMPatternObject.h"
#include "doctools/numerals/FugouReplace.h"
#include "doctools/numerals/NumeralContext.h"
#include "doctools/numerals/RangeDialogTexts.h"
#include "recognition/ede/EdeFugouGroups.h"
#include "tests/doctools/paragraphs/ToolRun.h"
#include "tests/support/DefaultPatterns.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_SlideReplacement(benchmark::State& state) {
  vnbench::PatentDocOptions options;
  options.TargetChars = static_cast<std::size_t>(state.range(0));
  const std::u16string text = vnbench::GeneratePatentApplication(options).Text;
  ToolRun run(text);
  run.ui.TakeDefaultWhenUnscripted(true);
  testing_patterns::PrepareAsWordSide(static_cast<CMPatternObject&>(run.h.Api().MPatternObject()).Patterns(),
                                      u"C:\\dot");
  BareScan bare(testing_patterns::DefaultPatterns().GetFugouGMatchPtn());
  auto slide = [](KernelApi& k) { FugouReplaceRun(k, false, false, 10, 200, 5, true, 2); };

  run.Run(slide);  // fills the compiled-pattern cache
  std::int64_t retyped = 0;
  for (const auto& span : run.word.Active().Highlights().Spans(run.word.Active().Length()))
    retyped += span.value == 7 ? 1 : 0;

  std::vector<double> runMs, bareMs;
  std::int64_t events = 0;
  for (auto _ : state) {
    state.PauseTiming();
    run.word.documents.front() = Document(u"bench", text);
    run.Run([](KernelApi&) {});  // fills the condition, clears the recorded events
    state.ResumeTiming();
    const auto t0 = Clock::now();
    slide(run.h.Api());
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(bare.Count(text));
    const auto t2 = Clock::now();
    runMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    bareMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    events = static_cast<std::int64_t>(run.h.events.size());
  }
  const double median = vnbench::Median(runMs), bareMedian = vnbench::Median(bareMs);
  state.counters["median_ms"] = median;
  state.counters["bare_scan_ms"] = bareMedian;
  state.counters["vs_bare_scan"] = bareMedian > 0 ? median / bareMedian : 0;
  state.counters["hits"] = static_cast<double>(
      EdeFindFugouGroupsForward(testing_patterns::DefaultPatterns(), FrameNumeralText(text)).Count());
  state.counters["retyped"] = static_cast<double>(retyped);
  state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_SlideReplacement)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RangePreview_1To9999(benchmark::State& state) {
  const RangeDialogWording wording{u"○", true, false, false};
  const RangeTexts texts{false, u"1", u"9999", u"5"};
  std::vector<double> ms;
  std::size_t length = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const RangePreview p = BuildRangePreview(wording, texts);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    length = p.Text.size();
    benchmark::DoNotOptimize(p.Text.data());
  }
  state.counters["median_ms"] = vnbench::Median(ms);
  state.counters["characters"] = static_cast<double>(length);
}
BENCHMARK(BM_RangePreview_1To9999)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
