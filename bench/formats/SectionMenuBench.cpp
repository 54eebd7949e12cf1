// bench/formats/SectionMenuBench.cpp - the menu of "c" on an application with many claims.
//
// "c" lists every claim with its item menu, and under each the preview of
// every claim format: 300 claims and 10 formats give 4,500 items. The menu
// must come from one reading of the document, not one per claim; the
// figure beside it is one parse of the claims model of the same text.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/gen/PatentDocGenerator.h"
#include "bench/support/VsBareScan.h"
#include "claims/ClaimsDoc.h"
#include "claims/blocks/InitClaimsDoc.h"
#include "formats/FormatStore.h"
#include "formats/sections/SectionCommand.h"
#include "formats/sections/SectionItemMenu.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/KernelHarness.h"

namespace {

// A kernel on a generated application with `claims` claims and ten claim
// formats, the caret at its end; false when the formats could not be stored.
bool PrepareApplication(KernelHarness& h, int claims) {
  vnbench::PatentDocOptions options;
  options.TargetChars = 1'000'000;
  options.Claims = claims;
  const vnbench::GeneratedApplication app = vnbench::GeneratePatentApplication(options);
  testing_patterns::StorePreparedPatterns(h.Api().MPatternObject(), u"C:\\dot");
  CIniFile ini(h.SettingsPath());
  std::vector<FormatEntry> formats;
  for (int i = 0; i < 10; ++i)
    formats.push_back({u"第<cin>の観点の<hms>は、請求項<cn>に示すように<～した>もの" + std::u16string(1, u'Ａ' + i), u"", u""});
  h.SetCaretText(app.Text, u"");
  return WriteFormatList(ini, FormatSection::Claim, formats);
}

void BM_SectionMenuOfAllClaims(benchmark::State& state) {
  KernelHarness h;
  if (!PrepareApplication(h, static_cast<int>(state.range(0)))) {
    state.SkipWithError("the formats could not be stored");
    return;
  }
  const ClaimFigRequest c{u"c", 1, -1, u"WhatToDoUnknown", -1};
  using Clock = std::chrono::steady_clock;
  std::vector<double> menuMs, parseMs;
  std::size_t menuChars = 0;
  for (auto _ : state) {
    h.Api().MenuStringReset();
    const auto t0 = Clock::now();
    SectionCommand(h.Api(), c);
    const auto t1 = Clock::now();
    ClaimsDoc doc;
    InitClaimsDoc(h.Api(), doc);
    doc.ParseClaims();
    benchmark::DoNotOptimize(doc.ClaimBlockCount);
    const auto t2 = Clock::now();
    menuMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    parseMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    menuChars = h.Api().MenuString().size();
  }
  if (menuChars == 0) state.SkipWithError("no menu was published");
  const double median = vnbench::Median(menuMs), parse = vnbench::Median(parseMs);
  state.counters["median_ms"] = median;
  state.counters["parse_ms"] = parse;
  state.counters["vs_one_parse"] = parse > 0 ? median / parse : 0;
}

// The same menu when every section reads the document again (its item menu
// through the one-call form, which scans for itself): what one scan saves.
void BM_SectionMenuRescanningPerSection(benchmark::State& state) {
  KernelHarness h;
  if (!PrepareApplication(h, static_cast<int>(state.range(0)))) {
    state.SkipWithError("the formats could not be stored");
    return;
  }
  const auto sections = static_cast<std::int64_t>(ScanSections(h.Api(), 1).Count());
  std::vector<double> menuMs;
  for (auto _ : state) {
    h.Api().MenuStringReset();
    const auto t0 = std::chrono::steady_clock::now();
    std::int64_t counter = 0;
    for (std::int64_t i = 0; i < sections; ++i) SectionItemMenu(h.Api(), 1, u"c" + IntToStr(i + 1), counter, 0, i);
    menuMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["median_ms"] = vnbench::Median(menuMs);
}

BENCHMARK(BM_SectionMenuOfAllClaims)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionMenuRescanningPerSection)->Arg(300)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
