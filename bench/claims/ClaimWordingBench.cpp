// bench/claims/ClaimWordingBench.cpp - the claim wording engine on claims of growing length.
//
// The first-sentence split counts brackets in one pass; the floor it is
// compared with is the naive form that folds and counts the whole prefix
// again at every "。", quadratic in the claim's length. The expansion of the
// claim tree report's format shows the cost of one claim as the report pays it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "foundation/strings/Width.h"
#include "claims/wording/ClaimContent.h"
#include "claims/wording/ClaimWording.h"
#include "tests/support/DefaultPatterns.h"

namespace {

// A claim whose first bracket never closes: every "。" must be examined.
std::u16string UnclosedClaim(int64_t sentences) {
  std::u16string body = u"Ａ（";
  for (int64_t i = 0; i < sentences; ++i) body += u"第１の部材が第２の部材を支持する。";
  return body;
}

// The split as it reads when the prefix is folded and counted again per "。".
std::u16string NaiveFirstSentence(const std::u16string& body) {
  for (std::size_t i = 1; i < body.size(); ++i) {
    if (body[i] != u'。') continue;
    const std::u16string prefix = ZenToHan(std::u16string_view(body).substr(0, i + 1));
    int64_t open = 0;
    int64_t close = 0;
    for (char16_t c : prefix) {
      open += c == u'(';
      close += c == u')';
    }
    if (open == close) return body.substr(0, i + 1);
  }
  return body;
}

void BM_FirstSentence(benchmark::State& state) {
  const std::u16string body = UnclosedClaim(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(SplitFirstSentence(body));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FirstSentence)->RangeMultiplier(4)->Range(64, 4096)->Complexity(benchmark::oN);

void BM_FirstSentenceNaive(benchmark::State& state) {
  const std::u16string body = UnclosedClaim(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(NaiveFirstSentence(body));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FirstSentenceNaive)->RangeMultiplier(4)->Range(64, 4096)->Complexity(benchmark::oNSquared);

void BM_ClaimTreeFormat(benchmark::State& state) {
  ClaimWording engine;
  engine.Ede = testing_patterns::DefaultPatterns();
  const std::u16string body =
      u"請求項１ないし３のいずれか一項に記載の制御装置であって、前記支持体は、第１の部材と、第２の部材と、"
      u"前記第１の部材を支持する弾性体とを備えることを特徴とする制御装置。";
  for (auto _ : state) benchmark::DoNotOptimize(engine.ExpandClaimFormat(body, u"", u"<claimcont jd sr>"));
}
BENCHMARK(BM_ClaimTreeFormat)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
