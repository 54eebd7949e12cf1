// bench/store/StoreBench.cpp - settings store look-ups and Base64 encoding.
//
//   BM_IniOpenAndRead100Keys   opening a 1,000-line settings file and reading
//                              100 keys (the pattern of one operation)
//   BM_Base64Encode50MB        encoding 50 MB of random bytes with one codec
//                              (as the archive writer reuses its encoder),
//                              each iteration followed by one run of coreutils'
//                              `base64 -w0` on a file of the same bytes (its
//                              output to /dev/null): median_ms (ours),
//                              coreutils_ms (the whole program's run) and
//                              vs_coreutils, their ratio (below 1: faster);
//                              cpu_ms, coreutils_cpu_ms and cpu_vs_coreutils
//                              the same in processor time (our thread's; the
//                              program's user and system time, its reading
//                              of the file included).
//                              Stops with an error when the two texts differ.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The file that holds the bytes, written once.
const std::filesystem::path& InputFile() {
  static const std::filesystem::path file = [] {
    const auto path = Root().path / "input.bin";
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(Bytes50MB().data()), static_cast<std::streamsize>(Bytes50MB().size()));
    return path;
  }();
  return file;
}

struct Run {
  double wall = -1;  // seconds; negative when the program could not be run
  double cpu = 0;    // user and system seconds of the program
};

// Runs coreutils' base64 -w0 on the file (no shell in between), its output
// going to `output`.
Run RunCoreutils(const std::string& output) {
  Run run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string input = InputFile().string();
  char program[] = "base64";
  char wrap[] = "-w0";
  std::vector<char> file(input.begin(), input.end());
  file.push_back('\0');
  char* argv[] = {program, wrap, file.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
  run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  return run;
}

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void BM_Base64Encode50MB(benchmark::State& state) {
  const auto& bytes = Bytes50MB();
  CBase64 codec;
  codec.Encode(bytes.data(), bytes.size());  // the buffers, as a reused encoder has them
  // The same text as coreutils gives, byte for byte.
  const std::string theirs = (Root().path / "theirs.b64").string();
  if (RunCoreutils(theirs).wall < 0) {
    state.SkipWithError("coreutils' base64 could not be run");
    return;
  }
  {
    std::ifstream in(theirs, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text != std::string_view(codec.GetText(), codec.GetTextLength())) {
      state.SkipWithError("the text differs from coreutils' base64");
      return;
    }
  }
  std::vector<double> ours, oursCpu, reference, referenceCpu;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu = ThreadCpuSeconds();
    codec.Encode(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(codec.GetText());
    oursCpu.push_back(ThreadCpuSeconds() - cpu);
    ours.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    const Run run = RunCoreutils("/dev/null");
    reference.push_back(run.wall);
    referenceCpu.push_back(run.cpu);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["median_ms"] = Median(ours) * 1e3;
  state.counters["coreutils_ms"] = Median(reference) * 1e3;
  state.counters["vs_coreutils"] = Median(ours) / Median(reference);
  state.counters["cpu_ms"] = Median(oursCpu) * 1e3;
  state.counters["coreutils_cpu_ms"] = Median(referenceCpu) * 1e3;
  state.counters["cpu_vs_coreutils"] = Median(oursCpu) / Median(referenceCpu);
}
BENCHMARK(BM_Base64Encode50MB)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

BENCHMARK_MAIN();
