// bench/formats/FormatDriveBench.cpp - the format-drive step of an activation that finds no drive string, on generated applications of 200,000 and 1,000,000 characters.
//
// Every activation at the caret passes through the format drive before the
// completion drives: with the starting set of formats (seven claim and three
// figure drive strings) each drive string is searched before the caret. The
// caret stands near the end of the document (at the paragraph break closest
// to 95 % of its length) behind the beginning of an element name, so no
// drive string matches and the step answers 0, as in almost every
// activation. The settings file holds what the add-in installer writes. The
// kernel object is the real one; the format lists are loaded
// before timing (they are loaded once per kernel object). Reported beside one
// bare Oniguruma scan of the document for every numeral group:
//   median_ms      the median time of one format-drive step;
//   bare_scan_ms   the median time of the bare scan;
//   vs_bare_scan   median_ms / bare_scan_ms.
//
// Also the block search of the n-th independent claim (the drive strings
// with "<cin>") for the last independent claim of an application with 300
// claims, beside one parse of its claims model:
//   median_ms      the median time of FindClaimFigBlock(3, last);
//   parse_ms       the median time of one claims-model parse;
//   vs_one_parse   median_ms / parse_ms (near 1: the search parses once).
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/gen/PatentDocGenerator.h"
#include "bench/support/BareScan.h"
#include "bench/support/VsBareScan.h"
#include "claims/ClaimsDoc.h"
#include "claims/blocks/ClaimFigBlockSearch.h"
#include "claims/blocks/InitClaimsDoc.h"
#include "formats/drive/FormatDrive.h"
#include "foundation/store/IniFile.h"
#include "installers/shared/DefaultSettings.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/KernelHarness.h"

namespace {

void BM_FormatDriveNoMatch(benchmark::State& state) {
  vnbench::PatentDocOptions options;
  options.TargetChars = static_cast<std::size_t>(state.range(0));
  const vnbench::GeneratedApplication app = vnbench::GeneratePatentApplication(options);
  std::size_t caret = app.Text.rfind(u'\r', app.Text.size() * 95 / 100);
  if (caret == std::u16string::npos) caret = app.Text.size();
  const std::u16string typed = app.Elements[app.Elements.size() / 2].Name.substr(0, 2);

  KernelHarness h;
  {
    CIniFile ini(h.SettingsPath());
    for (const DefaultSetting& e : DefaultSettingsEntries()) ini.SetString(e.section, e.key, e.value);
  }
  testing_patterns::StorePreparedPatterns(h.Api().MPatternObject(), u"C:\\dot");
  h.SetCaretText(app.Text.substr(0, caret) + u"\r" + typed, app.Text.substr(caret));
  BareScan bare(u"[０-９0-9]+");
  if (!bare.ok()) {
    state.SkipWithError("the bare scan pattern did not compile");
    return;
  }
  int result = FormatDrive(h.Api());  // loads the lists, fills the compiled-pattern cache
  vnbench::TimeAgainstBareScan(state, bare, app.Text, [&] { result = FormatDrive(h.Api()); });
  if (result != 0) state.SkipWithError("a drive string matched");
}

void BM_FindIndependentClaimBlock(benchmark::State& state) {
  vnbench::PatentDocOptions options;
  options.TargetChars = 1'000'000;
  options.Claims = static_cast<int>(state.range(0));
  const vnbench::GeneratedApplication app = vnbench::GeneratePatentApplication(options);
  KernelHarness h;
  testing_patterns::StorePreparedPatterns(h.Api().MPatternObject(), u"C:\\dot");
  h.SetCaretText(app.Text, u"");
  std::int64_t last = 0;
  {
    ClaimsDoc doc;
    InitClaimsDoc(h.Api(), doc);
    doc.ParseClaims();
    last = doc.GetState();
  }
  using Clock = std::chrono::steady_clock;
  std::vector<double> searchMs, parseMs;
  std::int64_t index = -1;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    index = FindClaimFigBlock(h.Api(), 3, last);
    const auto t1 = Clock::now();
    ClaimsDoc doc;
    InitClaimsDoc(h.Api(), doc);
    doc.ParseClaims();
    benchmark::DoNotOptimize(doc.ClaimBlockCount);
    const auto t2 = Clock::now();
    searchMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    parseMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  if (index < 0) state.SkipWithError("the last independent claim was not found");
  const double median = vnbench::Median(searchMs), parse = vnbench::Median(parseMs);
  state.counters["median_ms"] = median;
  state.counters["parse_ms"] = parse;
  state.counters["vs_one_parse"] = parse > 0 ? median / parse : 0;
  state.counters["independent"] = static_cast<double>(last);
}

BENCHMARK(BM_FindIndependentClaimBlock)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatDriveNoMatch)->Arg(200'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
