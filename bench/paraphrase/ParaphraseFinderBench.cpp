// bench/paraphrase/ParaphraseFinderBench.cpp - ParaphraseFinder::Detect over a whole generated application.
//
// The claim-term correspondence check ("fl") runs the paraphrase finder once
// per noun phrase of the claims over the whole text. This bench runs one
// search for an element name of a generated application of 200,000 and of
// 1,000,000 characters (the name occurs about once per 2,000 characters)
// and reports:
//   occurrences        how many times the term occurs in the text;
//   time_per_occurrence  the time of the search over the number of occurrences,
//                      which stays flat while the search grows linearly with
//                      the text.
// Compiled patterns come from the wrapper's cache; the first, untimed search
// fills it.
#include <algorithm>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/gen/PatentDocGenerator.h"
#include "recognition/ede/ParaphraseFinder.h"
#include "tests/support/DefaultPatterns.h"

namespace {

struct Workload {
  std::u16string text;
  std::u16string term;
  std::int64_t occurrences = 0;
};

Workload Make(std::size_t chars) {
  Workload w;
  vnbench::PatentDocOptions options;
  options.TargetChars = chars;
  const vnbench::GeneratedApplication doc = vnbench::GeneratePatentApplication(options);
  w.text = doc.Text;
  // The element name that occurs most often: the heaviest term of a real check.
  for (const vnbench::GeneratedElement& e : doc.Elements) {
    std::int64_t n = 0;
    for (std::size_t at = w.text.find(e.Name); at != std::u16string::npos; at = w.text.find(e.Name, at + e.Name.size()))
      ++n;
    if (n > w.occurrences) {
      w.occurrences = n;
      w.term = e.Name;
    }
  }
  return w;
}

void RunDetect(benchmark::State& state, const Workload& w) {
  if (w.occurrences == 0) {
    state.SkipWithError("the generated text holds no element name");
    return;
  }
  ParaphraseFinder finder;
  finder.SetPatterns(testing_patterns::DefaultPatterns());
  finder.Detect(w.term, w.text);  // fills the compiled-pattern cache
  for (auto _ : state) {
    finder.Detect(w.term, w.text);
    benchmark::DoNotOptimize(finder.GetResults());
  }
  state.counters["occurrences"] = static_cast<double>(w.occurrences);
  state.counters["time_per_occurrence"] = benchmark::Counter(
      static_cast<double>(w.occurrences), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ParaphraseDetect_200k(benchmark::State& state) {
  static const Workload w = Make(200'000);
  RunDetect(state, w);
}

void BM_ParaphraseDetect_1M(benchmark::State& state) {
  static const Workload w = Make(1'000'000);
  RunDetect(state, w);
}

}  // namespace

BENCHMARK(BM_ParaphraseDetect_200k)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ParaphraseDetect_1M)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
