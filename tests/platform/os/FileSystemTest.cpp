// Tests of the Windows-path boundary and atomic writes.
#include "platform/os/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os/Utf8.h"
#include "tests/support/TempRoot.h"

namespace {

std::u16string U(const std::string& s) { return platform::Utf8ToUtf16(s); }

class FileSystemTest : public TempRootTest {
 protected:
  static std::string Slurp(const std::string& host) {
    std::ifstream in(host, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static size_t FilesIn(const std::string& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
  }
};

TEST_F(FileSystemTest, TranslatesWindowsPathsUnderTheRoot) {
  const struct {
    const char* windows;
    const char* host;  // after the root; "" for no host path
  } cases[] = {
      {"C:\\dot\\vnkt_reg.ini", "/C/dot/vnkt_reg.ini"},
      {"d:/Docs/a.txt", "/D/Docs/a.txt"},
      {"E:rel\\x", "/E/rel/x"},
      {"\\vnkt_reg.ini", "/C/vnkt_reg.ini"},
      {"rel\\x", "/C/rel/x"},
      {"C:\\a\\.\\b\\\\c", "/C/a/b/c"},
      {"C:\\a\\b\\..\\c", "/C/a/c"},
      // ".." never climbs out of the drive, and so never out of the root.
      {"C:\\..\\..\\etc\\passwd", "/C/etc/passwd"},
      {"..\\..\\x", "/C/x"},
      {"\\\\server\\share\\a\\..\\..\\b", "/UNC/server/share/b"},
      {"\\\\..\\..\\x", "/UNC/x"},
      {"C:\\文書\\図1.png", "/C/文書/図1.png"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.windows);
    const std::string expected = *c.host ? root_ + c.host : std::string();
    EXPECT_EQ(platform::HostPath(U(c.windows)), expected);
  }
  EXPECT_EQ(platform::HostPath(std::u16string(u"C:\\a\0b", 6)), root_ + "/C/a");
}

TEST_F(FileSystemTest, ReadReportsMissingFailedAndOk) {
  EXPECT_EQ(platform::ReadFileBytes(u"C:\\dot\\none.txt").status, platform::ReadStatus::NotFound);
  EXPECT_EQ(platform::ReadFileBytes(u"C:\\dot").status, platform::ReadStatus::Failed);
  EXPECT_EQ(platform::ReadFileBytes(u"").status, platform::ReadStatus::NotFound);
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\dot\\a.bin", std::string("x\0y", 3)));
  const auto read = platform::ReadFileBytes(u"c:/DOT/../dot/a.bin");
  EXPECT_EQ(read.status, platform::ReadStatus::Ok);
  EXPECT_EQ(read.bytes, std::string("x\0y", 3));
}

TEST_F(FileSystemTest, FailedWriteLeavesTheOldFileWholeAndNoTemporary) {
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\dot\\s.ini", "old content"));
  platform::SimulateWriteFailureAfter(4);
  EXPECT_FALSE(platform::WriteFileAtomic(u"C:\\dot\\s.ini", "new content, longer"));
  platform::SimulateWriteFailureAfter(std::nullopt);
  EXPECT_EQ(Slurp(root_ + "/C/dot/s.ini"), "old content");
  EXPECT_EQ(FilesIn(root_ + "/C/dot"), 1u);

  // A write that completes replaces the file whole, shorter or not.
  EXPECT_TRUE(platform::WriteFileAtomic(u"C:\\dot\\s.ini", "new"));
  EXPECT_EQ(Slurp(root_ + "/C/dot/s.ini"), "new");
  EXPECT_EQ(FilesIn(root_ + "/C/dot"), 1u);
}

TEST_F(FileSystemTest, WriteIntoMissingFolderOrOverFolderFails) {
  EXPECT_FALSE(platform::WriteFileAtomic(u"C:\\nofolder\\a.txt", "x"));
  EXPECT_FALSE(platform::PathExists(u"C:\\nofolder"));
  EXPECT_FALSE(platform::WriteFileAtomic(u"C:\\dot", "x"));
  EXPECT_TRUE(std::filesystem::is_directory(root_ + "/C/dot"));
  EXPECT_FALSE(platform::WriteFileAtomic(u"", "x"));
}

}  // namespace
