// bench/claims/ClaimTreeBench.cpp - the claim tree of a generated application.
//
// The report's whole claim-tree work on 300 claims with the generator's usual
// citations: the analysis (one wording expansion and one phrase search per
// claim), the reverse tree, the relations and the tree text. The generator's
// citations give some 460 000 combinations, so its drawings stop at the line
// bound; the grouped variant (every fifth claim independent, the others citing
// the earlier claims of their group) draws all of its 960 combinations.
#include <benchmark/benchmark.h>

#include "bench/gen/PatentDocGenerator.h"
#include "claims/tree/ClaimTree.h"
#include "foundation/strings/Numbers.h"
#include "tests/support/DefaultPatterns.h"

namespace {

std::u16string Generated() {
  vnbench::PatentDocOptions options;
  options.Claims = 300;
  return vnbench::GeneratePatentApplication(options).Text;
}

std::u16string Grouped() {
  std::u16string text = u"【書類名】特許請求の範囲\r";
  for (std::int64_t n = 1; n <= 300; ++n) {
    text += u"【請求項" + IntToZenStr(n) + u"】\r";
    if (n % 5 == 1) {
      text += u"　第１の部材と、第２の部材と、前記第１の部材を支持する支持体とを備える制御装置。\r";
    } else if (n % 5 == 2) {
      text += u"　請求項" + IntToZenStr(n - 1) + u"に記載の制御装置であって、前記支持体は弾性体からなる制御装置。\r";
    } else {
      text += u"　請求項" + IntToZenStr(n - (n % 5 == 0 ? 5 : n % 5) + 1) + u"ないし" + IntToZenStr(n - 1) +
              u"のいずれか一項に記載の制御装置であって、前記支持体は弾性体からなる制御装置。\r";
    }
  }
  return text;
}

void BM_ClaimTree300(benchmark::State& state, std::u16string (*generate)()) {
  const std::u16string text = generate();
  const EdePatternSet& patterns = testing_patterns::DefaultPatterns();
  for (auto _ : state) {
    ClaimTree tree;
    tree.Ede = patterns;
    tree.SetClaimPattern(u"【請求項([1-9][0-9]*|[１-９][０-９]*)】([^【]*)");
    tree.Analyse(text);
    tree.BuildReverseTree();
    tree.BuildRelations();
    if (!tree.IsAborted()) tree.BuildTreeText();
    benchmark::DoNotOptimize(tree.GetRelations().size());
    state.counters["combinations"] = static_cast<double>(tree.GetCombinations());
    state.counters["aborted"] = tree.IsAborted() ? 1 : 0;
  }
}
BENCHMARK_CAPTURE(BM_ClaimTree300, generated, &Generated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClaimTree300, grouped, &Grouped)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
