// bench/host/DocumentEditBench.cpp - edits of the Word side's document model.
//
// 20,000 SelectionExpand + TypeText pairs spread over a 1,000,000-character
// document, carried out through ApplyEvent as the sink does: once walking
// through the text in order (as the whole-document tools fire them) and once
// at scattered positions (the gap moves far for every edit). Items are edit
// pairs, so the time per item is the time per edit.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "host/vnword/WordSide.h"

namespace {

constexpr std::size_t kDocumentLength = 1'000'000;
constexpr int kEdits = 20'000;

std::u16string MakeDocument() {
  const std::u16string paragraph =
      u"【０００１】本発明の装置１０は、本体１２と、本体１２に取り付けられた蓋部材１４とを備える。\r";
  std::u16string text;
  text.reserve(kDocumentLength + paragraph.size());
  while (text.size() + paragraph.size() < kDocumentLength) text += paragraph;
  text.append(kDocumentLength - text.size() - 1, u'あ');
  return text + u"\r";
}

HostEvent Expand(int startExpand, int endPosition) {
  return HostEvent{1, {startExpand, endPosition}};
}

void BM_ExpandAndTypeInTextOrder_1M(benchmark::State& state) {
  const std::u16string text = MakeDocument();
  const HostEvent type{3, {std::u16string(u"要素１")}};
  const int stride = static_cast<int>(kDocumentLength / kEdits) - 2;
  for (auto _ : state) {
    state.PauseTiming();
    WordSide word;
    word.documents.emplace_back(u"bench", text);
    state.ResumeTiming();
    for (int i = 0; i < kEdits; ++i) {
      ApplyEvent(word, Expand(2, stride));
      ApplyEvent(word, type);
    }
    benchmark::DoNotOptimize(word.Active().SelEnd());
  }
  state.SetItemsProcessed(state.iterations() * kEdits);
}
BENCHMARK(BM_ExpandAndTypeInTextOrder_1M)->Unit(benchmark::kMillisecond);

void BM_ExpandAndTypeScattered_1M(benchmark::State& state) {
  const std::u16string text = MakeDocument();
  const HostEvent type{3, {std::u16string(u"要素１")}};
  std::mt19937 rng(42);
  std::vector<int> targets(kEdits);
  for (int& t : targets) t = static_cast<int>(rng() % (kDocumentLength - 10)) + 3;
  for (auto _ : state) {
    state.PauseTiming();
    WordSide word;
    word.documents.emplace_back(u"bench", text);
    state.ResumeTiming();
    for (int target : targets) {
      const int caret = static_cast<int>(word.Active().SelEnd());
      ApplyEvent(word, Expand(2, target - caret));
      ApplyEvent(word, type);
    }
    benchmark::DoNotOptimize(word.Active().SelEnd());
  }
  state.SetItemsProcessed(state.iterations() * kEdits);
}
BENCHMARK(BM_ExpandAndTypeScattered_1M)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
