// bench/drives/LongParagraphBench.cpp - each completion drive behind a paragraph of 1,000, 8,000 and 64,000 characters without a break.
//
// A draft can hold one very long paragraph: pasted text without line ends, a
// table flattened into one line, a run of digits. The activation must stay
// linear in the length of that paragraph. Two shapes of paragraph, each run
// for every drive:
//   kana    a run of kana that are no cut character of the element-name
//           engine (あおえこそ…), so the engine finds no place where a name
//           could begin;
//   digits  a run of full-width digits, one reference numeral as long as
//           the paragraph.
// The document holds ケース１０と制御部１２を備える。 in the paragraph before, so each drive
// has a pair to find. The caret stands behind the run and what the user has
// just typed: 制御 (normal drive), １０ (numeral drive; in the digit shape
// the run itself is the numeral) or は、当該 (demonstrative drive).
// Reported:
//   median_ms         the median time of one drive call;
//   us_per_char       median_ms * 1000 / paragraph length: flat when the
//                     work is linear;
//   candidates        what the drive returned.
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "normaldrive/drives/FugouDrive.h"
#include "normaldrive/drives/NormalDrive.h"
#include "normaldrive/drives/ShijigoDrive.h"
#include "tests/normaldrive/drives/DriveHarness.h"

namespace {

enum Shape { kKana = 0, kDigits = 1 };

std::u16string Run(Shape shape, std::size_t chars) {
  const std::u16string_view cycle = shape == kKana ? std::u16string_view(u"あおえこそ")
                                                   : std::u16string_view(u"１２３４５６７８９０");
  std::u16string run;
  run.reserve(chars);
  for (std::size_t i = 0; i < chars; ++i) run += cycle[i % cycle.size()];
  return run;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void RunDrive(benchmark::State& state, const std::u16string& typed,
              const std::function<std::int64_t(KernelApi&)>& drive) {
  const Shape shape = static_cast<Shape>(state.range(0));
  const std::size_t chars = static_cast<std::size_t>(state.range(1));
  drive_test::DriveHarness h;
  h.SetCaretText(u"ケース１０と制御部１２を備える。\r" + Run(shape, chars) + typed, u"\r");
  std::int64_t result = drive(h.Api());  // fills the compiled-pattern cache
  using Clock = std::chrono::steady_clock;
  std::vector<double> ms;
  for (auto _ : state) {
    h.events.clear();
    const auto t0 = Clock::now();
    result = drive(h.Api());
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  const double median = Median(ms);
  state.counters["median_ms"] = median;
  state.counters["us_per_char"] = median * 1000.0 / static_cast<double>(chars);
  state.counters["candidates"] = static_cast<double>(result);
  state.SetLabel(shape == kKana ? "kana" : "digits");
}

void BM_NormalDriveLongParagraph(benchmark::State& state) {
  RunDrive(state, u"制御", [](KernelApi& k) {
    std::u16string word;
    return NormalDrive(k, word, u"", BstrList(), false);
  });
}

void BM_FugouDriveLongParagraph(benchmark::State& state) {
  // In the digit shape the run and the typed numeral make one numeral.
  RunDrive(state, u"１０", [](KernelApi& k) {
    std::u16string numeral;
    return FugouDrive(k, numeral);
  });
}

void BM_ShijigoDriveLongParagraph(benchmark::State& state) {
  RunDrive(state, u"は、当該", [](KernelApi& k) { return ShijigoDrive(k, u"当該", false); });
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (const int shape : {kKana, kDigits})
    for (const int chars : {1'000, 8'000, 64'000}) b->Args({shape, chars});
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_NormalDriveLongParagraph)->Apply(Sizes);
BENCHMARK(BM_FugouDriveLongParagraph)->Apply(Sizes);
BENCHMARK(BM_ShijigoDriveLongParagraph)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
