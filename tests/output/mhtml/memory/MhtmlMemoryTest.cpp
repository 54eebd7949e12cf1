// The archive is streamed: while it is written, memory holds one image block,
// never an image or the archive. This program counts every allocation (live
// bytes and their high-water mark) to show it.
#include <malloc.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/output/mhtml/MhtmlFixture.h"

namespace {

std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

void* Allocate(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  const std::size_t now = g_live += malloc_usable_size(p);
  std::size_t peak = g_peak.load();
  while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
  }
  return p;
}

void Release(void* p) noexcept {
  if (!p) return;
  g_live -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

using MhtmlMemoryTest = MhtmlFixture;

TEST_F(MhtmlMemoryTest, WritingBigImagesHoldsOneBlockAtATime) {
  constexpr std::size_t kImage = 12 * 1024 * 1024;
  Put(u"C:\\out\\big1.png", PatternBytes(kImage, 1));
  Put(u"C:\\out\\big2.png", PatternBytes(kImage, 2));
  MhtmlWriter w;
  w.SetHtmlText(u"<IMG SRC=\"big1.png\"><IMG SRC=\"big2.png\">");

  const std::size_t before = g_live.load();
  g_peak = before;
  ASSERT_EQ(w.Write(u"C:\\out\\x.mht", u"C:\\out\\x.mht", false, false), MhtmlWriteResult::Written);
  const std::size_t growth = g_peak.load() - before;
  // A block, its Base64 text, the file buffer and the headers: well under 1 MB,
  // where an archive built in memory would need more than 32 MB.
  EXPECT_LT(growth, 1024u * 1024u) << "peak growth " << growth << " bytes";

  const platform::FileBytes archive = platform::ReadFileBytes(u"C:\\out\\x.mht");
  EXPECT_GT(archive.bytes.size(), 2 * kImage * 4 / 3);
}

}  // namespace
