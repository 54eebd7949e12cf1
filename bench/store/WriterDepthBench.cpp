// bench/store/WriterDepthBench.cpp - one save of a small file, shallow and deep.
//
//   BM_SaveAtDepth/1      the writer's open, write and commit of 100 bytes in
//                         a folder one below the bench's root
//   BM_SaveAtDepth/1900   the same 1,900 folders deep (a path of some 3,800
//                         bytes): the walk of the path is linear in its
//                         names, so this costs about what the shallow one does
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/os/AtomicFileWriter.h"

namespace {

// Makes "a/a/..." `depth` deep below `root`, a folder at a time.
void MakeChain(const std::string& root, int depth) {
  std::string path = root;
  for (int i = 0; i < depth; ++i) {
    path += "/a";
    ::mkdir(path.c_str(), 0755);
  }
}

// Removes what MakeChain made and the file saved at its bottom.
void RemoveChain(const std::string& root, int depth) {
  std::string path = root;
  for (int i = 0; i < depth; ++i) path += "/a";
  ::unlink((path + "/out.txt").c_str());
  for (int i = 0; i < depth; ++i, path.resize(path.size() - 2)) ::rmdir(path.c_str());
  ::rmdir(root.c_str());
}

void BM_SaveAtDepth(benchmark::State& state) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vnbenchXXXXXX").string();
  const std::string root = ::mkdtemp(tmpl.data());
  const int depth = static_cast<int>(state.range(0));
  MakeChain(root, depth);
  std::string target = root;
  for (int i = 0; i < depth; ++i) target += "/a";
  target += "/out.txt";
  const std::string bytes(100, 'x');
  for (auto _ : state) {
    platform::AtomicFileWriter out;
    if (!out.OpenHostPath(target) || !out.Write(bytes) || !out.Commit()) {
      state.SkipWithError("the save failed");
      break;
    }
  }
  RemoveChain(root, depth);
}
BENCHMARK(BM_SaveAtDepth)->Arg(1)->Arg(1900)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
