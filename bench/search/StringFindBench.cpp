// bench/search/StringFindBench.cpp - string search (drive code 106) for a frequent word on generated applications of 200,000 and 1,000,000 characters.
//
// The kernel object is the real one; the search dialog is answered with the
// word (plain) or a one-character class around it (regular expression), so
// each call runs the whole drive: the dialog, the history, the count of
// every hit and the hit menu of the first 100. The caret stands
// at the paragraph break closest to the middle of the document. Each
// iteration times the drive and, separately, one bare Oniguruma scan of the
// same document for the same word (the floor of any search). Reported:
//   median_ms      the median time of one drive call;
//   bare_scan_ms   the median time of the bare scan;
//   vs_bare_scan   median_ms / bare_scan_ms;
//   hits           the hits counted by the bare scan.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/gen/PatentDocGenerator.h"
#include "bench/support/BareScan.h"
#include "bench/support/VsBareScan.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"

namespace {

// Frequent in every generated application (the passive of the embodiment
// sentences): about 20,000 hits in 1,000,000 characters.
constexpr char16_t kWord[] = u"され";

struct Document {
  std::u16string before, after, whole;
};

const Document& Load(std::size_t chars) {
  static std::vector<std::pair<std::size_t, Document>> cache;
  for (const auto& [size, doc] : cache)
    if (size == chars) return doc;
  vnbench::PatentDocOptions options;
  options.TargetChars = chars;
  const vnbench::GeneratedApplication app = vnbench::GeneratePatentApplication(options);
  Document d;
  d.whole = app.Text;
  std::size_t caret = app.Text.rfind(u'\r', app.Text.size() / 2);
  if (caret == std::u16string::npos) caret = 0;
  d.before = app.Text.substr(0, caret);
  d.after = app.Text.substr(caret);
  cache.emplace_back(chars, d);
  return cache.back().second;
}

// `answers` are given in turn, one per call; `barePattern` is what the bare
// scan looks for.
void RunStringFind(benchmark::State& state, const std::vector<std::u16string>& answers,
                   const std::u16string& barePattern) {
  const Document& doc = Load(static_cast<std::size_t>(state.range(0)));
  KernelHarness h;
  h.SetCaretText(doc.before, doc.after);
  platform::ScriptedUi ui;
  BareScan bare(barePattern);
  if (!bare.ok()) {
    state.SkipWithError("the bare scan pattern did not compile");
    return;
  }
  std::size_t turn = 0;
  ui.Answer(247, answers[turn++ % answers.size()]);
  h.Object().VarnokeKernel(106);  // compiles the pattern, creates the settings file
  if (h.Api().MenuString().empty()) {
    state.SkipWithError("the drive published no menu");
    return;
  }
  const long hits = vnbench::TimeAgainstBareScan(state, bare, doc.whole, [&] {
    ui.Answer(247, answers[turn++ % answers.size()]);
    h.Object().VarnokeKernel(106);
  });
  state.counters["hits"] = static_cast<double>(hits);
}

// The same search again: the history already starts with it, so the
// settings file is not written.
void BM_StringFindPlain(benchmark::State& state) {
  RunStringFind(state, {u"321=" + std::u16string(kWord) + u"|#1"}, kWord);
}

void BM_StringFindRegex(benchmark::State& state) {
  // The same hits through the regular-expression road.
  RunStringFind(state, {u"321=さ[れ]|check:322|#1"}, u"さ[れ]");
}

// Two words in turn (され, then れて with about as many hits): every call
// moves the history and writes the settings file, flushed to the disk.
void BM_StringFindNewText(benchmark::State& state) {
  RunStringFind(state, {u"321=" + std::u16string(kWord) + u"|#1", u"321=れて|#1"}, kWord);
}

BENCHMARK(BM_StringFindPlain)->Arg(200'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StringFindRegex)->Arg(200'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StringFindNewText)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
