// bench/strings/StringsBench.cpp - the string layer's hot operations on generated application texts.
//
// ReplaceAll and the width conversions run over whole selections and inside
// per-character loops; Mid is called per numeral with windows near the text's
// start. Inputs are fixed-seed generated descriptions of 200k and 1M code units.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"

namespace {

// A description-like text: headings, element names with numerals in both
// widths, figure references and paragraph marks.
std::u16string GeneratedText(std::size_t size) {
  static const std::u16string kPieces[] = {
      u"【０００１】", u"回転軸", u"１２", u"12", u"軸受", u"（１４）", u"を備え、", u"図１〜図３",
      u"に示すように", u"前記", u"支持部材", u"。\r", u"ＡＢＣ", u"　"};
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
  std::u16string text;
  text.reserve(size + 16);
  while (text.size() < size) text += kPieces[pick(random)];
  text.resize(size);
  return text;
}

void BM_ReplaceAll(benchmark::State& state) {
  const std::u16string source = GeneratedText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::u16string text = source;
    benchmark::DoNotOptimize(ReplaceAll(text, u"回転軸", u"回転シャフト"));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0) * 2);
}
BENCHMARK(BM_ReplaceAll)->Arg(200'000)->Arg(1'000'000);

void BM_ZenToHan(benchmark::State& state) {
  const std::u16string source = GeneratedText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ZenToHan(source));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0) * 2);
}
BENCHMARK(BM_ZenToHan)->Arg(200'000)->Arg(1'000'000);

void BM_HanToZen(benchmark::State& state) {
  const std::u16string source = GeneratedText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(HanToZen(source));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0) * 2);
}
BENCHMARK(BM_HanToZen)->Arg(200'000)->Arg(1'000'000);

// A window of 20 code units before every numeral-like position, as the
// recognisers take one per candidate.
void BM_MidWindows(benchmark::State& state) {
  const std::u16string text = GeneratedText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::size_t total = 0;
    for (std::int64_t p = 1; p <= static_cast<std::int64_t>(text.size()); p += 97) {
      total += Mid(text, p - 20, 21).size();
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0) / 97);
}
BENCHMARK(BM_MidWindows)->Arg(200'000)->Arg(1'000'000);

}  // namespace

BENCHMARK_MAIN();
