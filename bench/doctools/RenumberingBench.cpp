// bench/doctools/RenumberingBench.cpp - renumbering a 2,000-paragraph application whose numbers are all wrong.
//
// A generated application is cut after its 2,000th paragraph number and every
// number is written in reverse order (the k-th becomes 2001 - k), so each one
// must be retyped. One call is menu action 2006 without its report, through
// the kernel object as the Word side makes it: one search of the whole text,
// then 2,000 SelectionExpand and TypeText events, each carried out on the
// host's gap-buffer document before the fire returns, the caret put back and
// the activation log counted. The document and the condition are set up
// again, untimed, before each call. Reported: median_ms of the calls,
// bare_scan_ms of one plain Oniguruma scan for the numbers, their ratio, and
// the numbers retyped in the last call.
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/gen/PatentDocGenerator.h"
#include "bench/support/BareScan.h"
#include "bench/support/VsBareScan.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/Width.h"
#include "tests/doctools/paragraphs/ToolRun.h"

namespace {

constexpr int kParagraphs = 2000;

// The application with exactly kParagraphs numbers, numbered backwards.
std::u16string AllNumbersWrong() {
  vnbench::PatentDocOptions options;
  options.TargetChars = 600'000;
  std::u16string text = vnbench::GeneratePatentApplication(options).Text;
  std::size_t at = 0;
  for (int k = 1; k <= kParagraphs + 1; ++k) {
    at = text.find(u"【", at);
    while (at != std::u16string::npos &&
           !(at + 5 < text.size() && text[at + 5] == u'】' && IsNumericText(text.substr(at + 1, 4))))
      at = text.find(u"【", at + 1);
    if (at == std::u16string::npos) return u"";
    if (k > kParagraphs) {
      // Cut in front of the next number's paragraph.
      text.erase(text.rfind(u'\r', at) + 1);
      break;
    }
    text.replace(at + 1, 4, HanToZen(IntToStr4(kParagraphs + 1 - k)));
    at += 6;
  }
  return text;
}

void BM_Renumber2000WrongParagraphNumbers(benchmark::State& state) {
  const std::u16string text = AllNumbersWrong();
  BareScan bare(u"【[０-９]{4}】");
  if (text.empty() || !bare.ok()) {
    state.SkipWithError("the application has too few paragraph numbers, or the scan did not compile");
    return;
  }
  ToolRun run(text, text.size() / 2);
  const platform::Bstr code(u"@||@Code=2006@||@");
  std::vector<double> callMs, bareMs;
  std::size_t retyped = 0;
  for (auto _ : state) {
    state.PauseTiming();
    run.word.documents.front() = Document(u"bench", text);
    run.word.Active().Select(text.size() / 2, text.size() / 2);
    run.Run([](KernelApi&) {});  // fills the condition
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    run.h.Object().Varnoke_HandleAfterSelect(code.Get());
    const auto t1 = std::chrono::steady_clock::now();
    state.PauseTiming();
    const long numbers = bare.Count(text);
    const auto t2 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(numbers);
    retyped = 0;
    for (const std::string& e : run.h.events) retyped += e.rfind("TypeText(", 0) == 0 ? 1 : 0;
    run.h.events.clear();
    callMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    bareMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    state.ResumeTiming();
  }
  const double median = vnbench::Median(callMs), bareMedian = vnbench::Median(bareMs);
  state.counters["median_ms"] = median;
  state.counters["bare_scan_ms"] = bareMedian;
  state.counters["vs_bare_scan"] = bareMedian > 0 ? median / bareMedian : 0;
  state.counters["retyped"] = static_cast<double>(retyped);
  state.counters["chars"] = static_cast<double>(text.size());
}
BENCHMARK(BM_Renumber2000WrongParagraphNumbers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
