// bench/drives/DrivesBench.cpp - one activation of each completion drive on generated applications of 200,000 and 1,000,000 characters.
//
// The caret stands near the end of the document (at the paragraph break
// closest to 95 % of its length), behind what the user has just typed: the
// beginning of an element name (normal drive), a reference numeral (numeral
// drive) or 前記 (demonstrative drive). The kernel object is the real one, its
// MPattern object prepared as the Word side prepares it. Each iteration times
// the drive and, separately, one bare Oniguruma scan of the same document
// for every numeral group (the floor no recogniser can beat). Reported:
//   median_ms      the median time of one drive call;
//   bare_scan_ms   the median time of the bare scan;
//   vs_bare_scan   median_ms / bare_scan_ms;
//   candidates     what the drive returned.
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BareScan.h"
#include "bench/support/VsBareScan.h"
#include "bench/gen/PatentDocGenerator.h"
#include "normaldrive/drives/FugouDrive.h"
#include "normaldrive/drives/NormalDrive.h"
#include "normaldrive/drives/ShijigoDrive.h"
#include "tests/normaldrive/drives/DriveHarness.h"

namespace {

struct Document {
  std::u16string before;  // text before the caret, without what the user typed
  std::u16string after;   // text after the caret
  std::u16string whole;
  std::u16string namePrefix;  // the first two characters of an element name
  std::u16string numeral;     // a reference numeral of the document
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
  std::size_t caret = app.Text.rfind(u'\r', app.Text.size() * 95 / 100);
  if (caret == std::u16string::npos) caret = app.Text.size();
  d.before = app.Text.substr(0, caret);
  d.after = app.Text.substr(caret);
  const vnbench::GeneratedElement& e = app.Elements[app.Elements.size() / 2];
  d.namePrefix = e.Name.substr(0, 2);
  d.numeral = e.Numeral;
  cache.emplace_back(chars, d);
  return cache.back().second;
}

void RunDrive(benchmark::State& state, std::size_t chars, const std::u16string& typed,
              const std::function<std::int64_t(KernelApi&)>& drive) {
  const Document& doc = Load(chars);
  drive_test::DriveHarness h;
  h.SetCaretText(doc.before + u"\r" + typed, doc.after);
  BareScan bare(u"[０-９0-9]+");
  if (!bare.ok()) {
    state.SkipWithError("the bare scan pattern did not compile");
    return;
  }
  std::int64_t result = drive(h.Api());  // fills the compiled-pattern cache
  vnbench::TimeAgainstBareScan(state, bare, doc.whole, [&] {
    h.events.clear();
    result = drive(h.Api());
  });
  state.counters["candidates"] = static_cast<double>(result);
}

void BM_NormalDrive(benchmark::State& state) {
  const std::size_t chars = static_cast<std::size_t>(state.range(0));
  RunDrive(state, chars, Load(chars).namePrefix, [](KernelApi& k) {
    std::u16string word;
    return NormalDrive(k, word, u"", BstrList(), false);
  });
}

void BM_FugouDrive(benchmark::State& state) {
  const std::size_t chars = static_cast<std::size_t>(state.range(0));
  RunDrive(state, chars, Load(chars).numeral, [](KernelApi& k) {
    std::u16string numeral;
    return FugouDrive(k, numeral);
  });
}

void BM_ShijigoDrive(benchmark::State& state) {
  RunDrive(state, static_cast<std::size_t>(state.range(0)), u"前記",
           [](KernelApi& k) { return ShijigoDrive(k, u"前記", false); });
}

BENCHMARK(BM_NormalDrive)->Arg(200'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FugouDrive)->Arg(200'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShijigoDrive)->Arg(200'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
