// bench/claims/ClaimsBench.cpp - parsing the claims of a generated application.
//
// ParseClaims runs one block search and one title extraction per claim; the
// floor is a plain Oniguruma scan of the same text for the claim headings.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "claims/ClaimsDoc.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/Numbers.h"
#include "tests/support/DefaultPatterns.h"

namespace {

// A description of about 200k characters followed by `claims` claims, every
// fifth independent, the others citing earlier claims in the usual spellings.
std::u16string GenerateApplication(int64_t claims) {
  std::u16string text = u"【書類名】明細書\r【発明の名称】制御装置\r";
  for (int i = 1; i <= 2000; ++i) {
    text += u"【" + IntToZenStr(i) + u"】制御装置１０は、第１の部材２０と第２の部材３０とを備え、"
            u"部材２０は支持体４０により支持されている。\r";
  }
  text += u"【書類名】特許請求の範囲\r";
  for (int64_t n = 1; n <= claims; ++n) {
    text += u"【請求項" + IntToZenStr(n) + u"】\r";
    if (n % 5 == 1) {
      text += u"　第１の部材と、第２の部材と、前記第１の部材を支持する支持体とを備える制御装置。\r";
    } else {
      text += u"　請求項" + IntToZenStr(n - (n % 5) + 1) + u"ないし" + IntToZenStr(n - 1) +
              u"のいずれか一項に記載の制御装置であって、前記支持体は弾性体からなる制御装置。\r";
    }
  }
  text += u"【書類名】要約書\r【要約】\r【課題】制御装置を提供する。\r";
  return text;
}

void BM_ParseClaims300(benchmark::State& state) {
  const std::u16string text = GenerateApplication(300);
  TitleExtractSettings settings;
  settings.SetEde(testing_patterns::DefaultPatterns());
  for (auto _ : state) {
    ClaimsDoc doc;
    doc.SetText(text);
    doc.SetTitleSettings(settings);
    doc.ParseClaims();
    benchmark::DoNotOptimize(doc.GetIndependentClaimList());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size() * 2));
  state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_ParseClaims300)->Unit(benchmark::kMillisecond);

void BM_LookupsOnParsed300(benchmark::State& state) {
  ClaimsDoc doc;
  doc.SetText(GenerateApplication(300));
  doc.ParseClaims();
  for (auto _ : state) {
    for (int64_t n = 1; n <= 300; ++n) benchmark::DoNotOptimize(doc.GetIndependentOrdinal(n));
    benchmark::DoNotOptimize(doc.FindNthIndependentClaim(60));
    benchmark::DoNotOptimize(doc.GetIndependentClaimList());
  }
}
BENCHMARK(BM_LookupsOnParsed300)->Unit(benchmark::kMicrosecond);

// The floor: one Oniguruma scan of the same text for the claim blocks.
void BM_PlainHeadingScan(benchmark::State& state) {
  const std::u16string text = GenerateApplication(300);
  for (auto _ : state) {
    CRegex re;
    benchmark::DoNotOptimize(
        re.ExecuteGlobal(u"【請求項(?:[1-9][0-9]*|[１-９][０-９]*)】[^【]*", text));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size() * 2));
}
BENCHMARK(BM_PlainHeadingScan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
