// bench/store/StoreBench.cpp - settings store look-ups and Base64 encoding.
//
//   BM_IniOpenAndRead100Keys   opening a 1,000-line settings file and reading
//                              100 keys (the pattern of one operation)
//   BM_Base64Encode50MB        encoding 50 MB; the counter vs_coreutils is our
//                              time over the time of coreutils' `base64 -w0` on
//                              the same bytes (below 1 means faster)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "foundation/store/Base64.h"
#include "foundation/store/IniFile.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Utf8.h"

namespace {

// A root for the bench's files, removed at exit.
struct BenchRoot {
  std::filesystem::path path;
  BenchRoot() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vnbenchXXXXXX").string();
    path = ::mkdtemp(tmpl.data());
    platform::SetFileSystemRoot(path.string());
    platform::CreateFolders(u"C:\\dot");
  }
  ~BenchRoot() { std::filesystem::remove_all(path); }
};

BenchRoot& Root() {
  static BenchRoot root;
  return root;
}

std::u16string U(const std::string& s) { return platform::Utf8ToUtf16(s); }

const std::u16string kIni = u"C:\\dot\\vnkt_reg.ini";

void WriteSettings() {
  Root();
  std::string text = "\xEF\xBB\xBF";
  for (int i = 0; i < 1000; ++i) {
    if (i) text += "\r\n";
    text += "section" + std::to_string(i % 40) + "\\Key" + std::to_string(i) + "=value " +
            std::to_string(i * 7919) + " 要素名";
  }
  platform::WriteFileAtomic(kIni, text);
}

void BM_IniOpenAndRead100Keys(benchmark::State& state) {
  WriteSettings();
  std::vector<std::pair<std::u16string, std::u16string>> keys;
  for (int i = 0; i < 100; ++i) {
    const int k = (i * 37) % 1000;
    keys.emplace_back(U("Section" + std::to_string(k % 40)), U("KEY" + std::to_string(k)));
  }
  for (auto _ : state) {
    CIniFile ini(kIni);
    std::size_t total = 0;
    for (const auto& [section, key] : keys) total += ini.GetString(section, key, u"").size();
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_IniOpenAndRead100Keys)->Unit(benchmark::kMicrosecond);

constexpr std::size_t k50MB = 50u * 1024 * 1024;

const std::vector<std::uint8_t>& Bytes50MB() {
  static const std::vector<std::uint8_t> bytes = [] {
    std::vector<std::uint8_t> b(k50MB);
    std::mt19937 rng(20240305);
    for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    return b;
  }();
  return bytes;
}

// Seconds that coreutils' base64 takes on the same bytes (best of three), or 0
// when the program is not there.
double CoreutilsSeconds() {
  static const double seconds = [] {
    const auto file = Root().path / "input.bin";
    {
      std::ofstream out(file, std::ios::binary);
      out.write(reinterpret_cast<const char*>(Bytes50MB().data()),
                static_cast<std::streamsize>(Bytes50MB().size()));
    }
    const std::string command = "base64 -w0 '" + file.string() + "' > /dev/null";
    double best = 0;
    for (int i = 0; i < 3; ++i) {
      const auto start = std::chrono::steady_clock::now();
      if (std::system(command.c_str()) != 0) return 0.0;
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (best == 0 || s < best) best = s;
    }
    return best;
  }();
  return seconds;
}

void BM_Base64Encode50MB(benchmark::State& state) {
  const auto& bytes = Bytes50MB();
  const double reference = CoreutilsSeconds();
  CBase64 codec;
  double ours = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    codec.Encode(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(codec.GetText());
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (ours == 0 || s < ours) ours = s;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  if (reference > 0) state.counters["vs_coreutils"] = ours / reference;
}
BENCHMARK(BM_Base64Encode50MB)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
