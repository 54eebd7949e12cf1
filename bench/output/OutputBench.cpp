// bench/output/OutputBench.cpp - the archive writer on large figures, and the decoration of many headings.
//
//   BM_WriteArchive100Figures1MB   an archive of an HTML page that names 100
//                                  figures of 1 MB each (random bytes). The
//                                  counter vs_coreutils is coreutils'
//                                  `base64 -w 76` time on the same 100 MB
//                                  (one file, written beside ours) over our
//                                  time: above 1 means we are faster. The
//                                  counter peak_rss_mb is the process's peak
//                                  resident memory after the runs: the
//                                  figures are never held whole, so it stays
//                                  far below their 100 MB.
//   BM_DecorationOfHeadings/N      the open decoration at the start and end of
//                                  every figure heading of a brief description
//                                  of N headings (the drawings section's
//                                  loop): linear in N.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <random>
#include <string>

#include "foundation/regex/Regex.h"
#include "output/mhtml/MhtmlWriter.h"
#include "output/text/DecorationTagIndex.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Utf8.h"
#include "tests/support/TempRoot.h"

namespace {

constexpr int kFigures = 100;
constexpr std::size_t kFigureBytes = 1024 * 1024;

TempRoot& Root() {
  static TempRoot root("bench-output");
  return root;
}

std::u16string FigurePath(int i) { return u"C:\\out\\fig\\" + platform::Utf8ToUtf16(std::to_string(i)) + u".png"; }

// The figures on disk (made once, 1 MB at a time) and the HTML naming them.
const std::u16string& Html() {
  static const std::u16string html = [] {
    Root();
    platform::CreateFolders(u"C:\\out\\fig");
    std::mt19937_64 rng(11);
    std::string bytes(kFigureBytes, '\0');
    std::u16string page = u"<HTML><BODY>【書類名】図面<BR>\r";
    for (int i = 1; i <= kFigures; ++i) {
      for (std::size_t k = 0; k + 8 <= bytes.size(); k += 8) {
        const std::uint64_t v = rng();
        std::memcpy(&bytes[k], &v, 8);
      }
      platform::WriteFileAtomic(FigurePath(i), bytes);
      page += u"【図" + platform::Utf8ToUtf16(std::to_string(i)) + u"】<BR>\r<IMG SRC=\"fig\\" +
              platform::Utf8ToUtf16(std::to_string(i)) + u".png\"><BR>\r";
    }
    return page + u"</BODY></HTML>";
  }();
  return html;
}

// coreutils' time for the same bytes: the figures joined into one file (made
// once), encoded by `base64 -w 76` into a file beside the archive; the median
// of five runs.
double CoreutilsSeconds() {
  static const double seconds = [] {
    Html();
    const std::string folder = platform::HostPath(u"C:\\out");
    std::string join = "cat";
    for (int i = 1; i <= kFigures; ++i) join += " " + platform::HostPath(FigurePath(i));
    if (std::system((join + " > " + folder + "/all.bin").c_str()) != 0) return 0.0;
    std::vector<double> runs;
    for (int r = 0; r < 5; ++r) {
      const auto t0 = std::chrono::steady_clock::now();
      if (std::system(("base64 -w 76 " + folder + "/all.bin > " + folder + "/all.b64").c_str()) != 0) return 0.0;
      runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(runs.begin(), runs.end());
    std::remove((folder + "/all.bin").c_str());
    std::remove((folder + "/all.b64").c_str());
    return runs[runs.size() / 2];
  }();
  return seconds;
}

void BM_WriteArchive100Figures1MB(benchmark::State& state) {
  const std::u16string& html = Html();
  const double coreutils = CoreutilsSeconds();
  double total = 0;
  for (auto _ : state) {
    MhtmlWriter w;
    w.SetVersionText(u"1.0");
    w.SetHtmlText(html);
    const auto t0 = std::chrono::steady_clock::now();
    const MhtmlWriteResult result = w.Write(u"C:\\out\\spec_html.mht", u"C:\\out\\spec_html.mht", false, false);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (result != MhtmlWriteResult::Written) state.SkipWithError("the archive was not written");
    state.SetIterationTime(seconds);
    total += seconds;
  }
  const double ours = total / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFigures *
                          static_cast<std::int64_t>(kFigureBytes));
  state.counters["coreutils_s"] = coreutils;
  state.counters["vs_coreutils"] = ours > 0 ? coreutils / ours : 0;
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_WriteArchive100Figures1MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DecorationOfHeadings(benchmark::State& state) {
  std::u16string text = u"【図面の簡単な説明】<BR>\r";
  for (std::int64_t i = 1; i <= state.range(0); ++i) {
    text += u"<U>【図" + platform::Utf8ToUtf16(std::to_string(i)) + u"】</U>本発明の<I>斜視図</I>である。<BR>\r";
  }
  CRegex re;
  re.ExecuteGlobal(u"【(?:<[^>]+>)*図[^】]+?】", text);
  for (auto _ : state) {
    const DecorationTagIndex tags(text);
    std::size_t size = 0;
    for (std::size_t i = 0; i < re.Matches().size(); ++i) {
      size += tags.OpenAt(re.MatchFirstIndex(static_cast<std::int64_t>(i))).size();
      size += tags.OpenAt(re.MatchFirstIndex(static_cast<std::int64_t>(i)) + re.MatchLength(static_cast<std::int64_t>(i))).size();
    }
    benchmark::DoNotOptimize(size);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DecorationOfHeadings)->RangeMultiplier(4)->Range(256, 65536)->Complexity();

}  // namespace

BENCHMARK_MAIN();
