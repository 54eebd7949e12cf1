// bench/ede/EdeCandidatesBench.cpp - EdeFindCandidates for every numeral occurrence of a generated application.
//
// The drives and the numeral tools call EdeFindCandidates once per numeral
// occurrence of the document. This bench runs it for every occurrence of a
// generated 200,000-character application (search text padded with 40
// blanks at either end, as the drives build it) and reports:
//   ns_per_occurrence  the time of one EdeFindCandidates call;
//   vs_bare_scan       the time of all calls over the time of one bare
//                      Oniguruma scan of the text with the numeral-group
//                      pattern (the floor no recogniser can beat), both
//                      measured in the same iterations.
// Compiled patterns come from the wrapper's cache and the engine's prepared
// patterns are kept with the pattern set; the first, untimed pass fills
// both. BM_EdeEnginePatterns_Prepare times that preparation itself, which an
// operation pays once for a pattern set it has not met.
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/gen/PatentDocGenerator.h"
#include "bench/support/BareScan.h"
#include "foundation/regex/Regex.h"
#include "recognition/ede/EdeCandidates.h"
#include "recognition/ede/EdeEnginePatterns.h"
#include "tests/support/DefaultPatterns.h"

namespace {

struct Occurrence {
  std::u16string text;  // the character in front of the numeral + the numeral
  int64_t position = 0;
};

struct Workload {
  EdePatternSet patterns;
  std::u16string searchText;
  std::vector<Occurrence> occurrences;
};

const Workload& Load(std::size_t chars) {
  static Workload w = [chars] {
    Workload out;
    out.patterns = testing_patterns::DefaultPatterns();
    vnbench::PatentDocOptions options;
    options.TargetChars = chars;
    const std::u16string pad(40, u' ');
    out.searchText = pad + vnbench::GeneratePatentApplication(options).Text + pad;
    CRegex re;
    const int64_t count = re.ExecuteGlobal(out.patterns.GetFugouGMatchPtn(), out.searchText);
    for (int64_t i = 0; i < count; ++i) {
      const int64_t at = re.MatchFirstIndex(i) - 1;
      out.occurrences.push_back(
          {out.searchText.substr(static_cast<size_t>(at), static_cast<size_t>(re.MatchLength(i) + 1)),
           at});
    }
    return out;
  }();
  return w;
}

void BM_EdeFindCandidates_AllOccurrences_200k(benchmark::State& state) {
  const Workload& w = Load(200'000);
  BareScan bare(w.patterns.GetFugouGMatchPtn());
  if (!bare.ok() || w.occurrences.empty()) {
    state.SkipWithError("numeral pattern did not compile or found nothing");
    return;
  }
  BstrTriplePair pair;
  for (const Occurrence& o : w.occurrences) {  // fills the compiled-pattern cache
    EdeFindCandidates(w.patterns, pair, w.searchText, o.text, o.position,
                      static_cast<int64_t>(o.text.size()));
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration candidatesTime{}, bareTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (const Occurrence& o : w.occurrences) {
      EdeFindCandidates(w.patterns, pair, w.searchText, o.text, o.position,
                        static_cast<int64_t>(o.text.size()));
      benchmark::DoNotOptimize(pair);
    }
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(bare.Count(w.searchText));
    const auto t2 = Clock::now();
    candidatesTime += t1 - t0;
    bareTime += t2 - t1;
  }
  const double occurrences = static_cast<double>(w.occurrences.size());
  const double candidatesNs = std::chrono::duration<double, std::nano>(candidatesTime).count();
  const double bareNs = std::chrono::duration<double, std::nano>(bareTime).count();
  state.counters["occurrences"] = occurrences;
  state.counters["ns_per_occurrence"] =
      candidatesNs / (occurrences * static_cast<double>(state.iterations()));
  state.counters["vs_bare_scan"] = bareNs > 0 ? candidatesNs / bareNs : 0;
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(w.occurrences.size()));
}
BENCHMARK(BM_EdeFindCandidates_AllOccurrences_200k)->Unit(benchmark::kMillisecond);

// What the engine does once per pattern set: every pattern it asks built
// and compiled (the compiles come from the module's cache after the first),
// the shapes of the cut, quantity, guard and numeral patterns read.
void BM_EdeEnginePatterns_Prepare(benchmark::State& state) {
  const EdePatternSet& patterns = testing_patterns::DefaultPatterns();
  for (auto _ : state) {
    EdeEnginePatterns prepared(patterns);
    benchmark::DoNotOptimize(&prepared);
  }
}
BENCHMARK(BM_EdeEnginePatterns_Prepare)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
