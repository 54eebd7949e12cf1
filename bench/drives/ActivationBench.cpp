// bench/drives/ActivationBench.cpp - one whole activation (drive code 101) as the user meets it, on generated applications of 200,000 and 1,000,000 characters.
//
// Unlike the drive benches, which call a drive function alone, every
// iteration here is the Word side's whole call: the host fills the Condition
// object from its document, resets the result, calls VarnokeKernel(101)
// through automation, carries out the events the kernel fires and reads the
// menu back. The kernel object is the real one, created through COM, its
// patterns prepared as the template does at start-up; the settings file is
// one in use (the installer's defaults and about a thousand lines of stored
// formats). The caret stands near the end of the document (at the paragraph
// break closest to 95 % of its length), behind what the user has just typed:
// the beginning of an element name (normal drive), a reference numeral
// (numeral drive) or 前記 (demonstrative drive). Each iteration times the
// call and, separately, one bare Oniguruma scan of [０-９0-9]+ over the same
// document. Reported:
//   median_ms      the median time of one activation;
//   bare_scan_ms   the median time of the bare scan;
//   vs_bare_scan   median_ms / bare_scan_ms;
//   cpu_ms, bare_cpu_ms, cpu_vs_bare
//                  the same in the thread's processor time, which other
//                  programs on a busy machine disturb less than the clock;
//   menu_items     the items of the menu the activation published;
//   settings_writes, settings_parses
//                  files put in place (the settings file's saves) and
//                  parses of the settings file, per activation.
#include <time.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/drives/ActivationFixture.h"
#include "bench/support/BareScan.h"
#include "bench/support/VsBareScan.h"
#include "comserver/com/CVarnoke.h"
#include "comserver/com/ServerRegistration.h"
#include "foundation/store/IniParse.h"
#include "host/vnword/VnwordSession.h"
#include "host/vnword/WordSide.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ComRuntime.h"
#include "platform/os/AtomicFileWriter.h"
#include "tests/support/TempRoot.h"

namespace {

using vnbench::Typed;

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A stream that drops what the session prints.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

void RunActivation(benchmark::State& state, Typed typed) {
  const std::size_t chars = static_cast<std::size_t>(state.range(0));
  TempRoot root("bench-activation");
  if (!root.Ready()) {
    state.SkipWithError("no temporary root");
    return;
  }
  vnbench::WriteSettingsInUse(u"C:\\dot\\vnkt_reg.ini");
  std::vector<DWORD> cookies;
  for (const auto& c : ServerClasses()) {
    platform::ComPtr<IUnknown> factory;
    c.createFactory(IID_IUnknown, reinterpret_cast<void**>(factory.Out()));
    DWORD cookie = 0;
    CoRegisterClassObject(*c.clsid, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
    cookies.push_back(cookie);
  }
  {
    const vnbench::ActivationDocument app = vnbench::MakeActivationDocument(chars, typed);
    WordSide word;
    word.documents.emplace_back(u"bench.docx", app.text);
    NullBuffer sink;
    std::ostream out(&sink);
    VnwordSession session(word, out);
    platform::ComPtr<IDispatch> object;
    std::string error;
    if (CoCreateInstance(CLSID_Varnoke, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                         reinterpret_cast<void**>(object.Out())) != S_OK ||
        !session.Connect(std::move(object), error) ||
        !session.SetEnvironment({u"C:\\dot", u"C:\\docs", u"bench.docx", 2016}, error)) {
      state.SkipWithError(("no kernel object: " + error).c_str());
    } else {
      BareScan bare(u"[０-９0-9]+");
      const std::size_t length = word.Active().Length();
      auto restore = [&] {
        // An activation may type a sole candidate or move the selection:
        // every call starts from the same document and caret.
        if (word.Active().Length() != length) word.documents.front() = Document(u"bench.docx", app.text);
        word.Active().Select(app.caret, app.caret);
      };
      restore();
      if (!session.Drive(101, error)) state.SkipWithError(error.c_str());  // fills the pattern cache
      using Clock = std::chrono::steady_clock;
      std::vector<double> callMs, bareMs, callCpu, bareCpu;
      const std::uint64_t renames = platform::AtomicRenameCount();
      const std::uint64_t parses = IniParseCount();
      for (auto _ : state) {
        restore();
        const auto t0 = Clock::now();
        const double c0 = ThreadCpuMs();
        if (!session.Drive(101, error)) state.SkipWithError(error.c_str());
        const auto t1 = Clock::now();
        const double c1 = ThreadCpuMs();
        benchmark::DoNotOptimize(bare.Count(app.text));
        const auto t2 = Clock::now();
        const double c2 = ThreadCpuMs();
        callMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        bareMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        callCpu.push_back(c1 - c0);
        bareCpu.push_back(c2 - c1);
      }
      const double median = vnbench::Median(callMs), bareMedian = vnbench::Median(bareMs);
      const double cpu = vnbench::Median(callCpu), bareCpuMedian = vnbench::Median(bareCpu);
      state.counters["median_ms"] = median;
      state.counters["bare_scan_ms"] = bareMedian;
      state.counters["vs_bare_scan"] = bareMedian > 0 ? median / bareMedian : 0;
      state.counters["cpu_ms"] = cpu;
      state.counters["bare_cpu_ms"] = bareCpuMedian;
      state.counters["cpu_vs_bare"] = bareCpuMedian > 0 ? cpu / bareCpuMedian : 0;
      state.counters["menu_items"] = static_cast<double>(session.Menu().size());
      const double calls = static_cast<double>(state.iterations());
      state.counters["settings_writes"] = static_cast<double>(platform::AtomicRenameCount() - renames) / calls;
      state.counters["settings_parses"] = static_cast<double>(IniParseCount() - parses) / calls;
    }
  }
  for (DWORD c : cookies) CoRevokeClassObject(c);
}

void BM_ActivateNormal(benchmark::State& state) { RunActivation(state, Typed::kNamePrefix); }
void BM_ActivateNumeral(benchmark::State& state) { RunActivation(state, Typed::kNumeral); }
void BM_ActivateDemonstrative(benchmark::State& state) { RunActivation(state, Typed::kDemonstrative); }

BENCHMARK(BM_ActivateNormal)->Arg(200'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActivateNumeral)->Arg(200'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActivateDemonstrative)->Arg(200'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
