// Tests of the readers of outside files on what is not a regular file, and of
// the temporary files that killed writers leave.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/os/AtomicFileWriter.h"
#include "platform/os/FileBlockReader.h"
#include "platform/os/FileSystem.h"
#include "tests/support/Fifo.h"
#include "tests/support/TempRoot.h"

namespace {

class OutsideFilesTest : public TempRootTest {
 protected:
  std::vector<std::string> TemporariesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
      const std::string name = e.path().filename().string();
      if (name.find(".vntmp.") != std::string::npos) names.push_back(name);
    }
    return names;
  }
};

// Former fault: a FIFO where a file is read held the reader in its open for
// ever (the settings file, an option file, an image of the archive).
TEST_F(OutsideFilesTest, AFifoIsRefusedAtOnceAsAFileThatCannotBeRead) {
  const std::string fifo = root_ + "/C/dot/vnkt_reg.ini";
  ASSERT_TRUE(MakeFifo(fifo));
  platform::FileBytes whole;
  EXPECT_TRUE(ReturnsWithoutWaiting(fifo, [&] { whole = platform::ReadFileBytes(u"C:\\dot\\vnkt_reg.ini"); }));
  EXPECT_EQ(whole.status, platform::ReadStatus::Failed);
  EXPECT_TRUE(whole.bytes.empty());

  platform::ReadStatus opened = platform::ReadStatus::Ok;
  platform::FileBlockReader blocks;
  EXPECT_TRUE(ReturnsWithoutWaiting(fifo, [&] { opened = blocks.Open(u"C:\\dot\\vnkt_reg.ini"); }));
  EXPECT_EQ(opened, platform::ReadStatus::Failed);
  char buffer[8];
  EXPECT_EQ(blocks.Read(buffer, sizeof buffer), -1);  // nothing is open
}

TEST_F(OutsideFilesTest, OnlyARegularFileIsRead) {
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\dot\\a.txt", "abc"));
  ASSERT_TRUE(platform::MapDrive(u'Z', "/dev"));
  const struct {
    const char16_t* path;
    platform::ReadStatus status;
  } cases[] = {
      {u"C:\\dot\\a.txt", platform::ReadStatus::Ok},
      {u"C:\\dot\\missing.txt", platform::ReadStatus::NotFound},
      {u"C:\\dot\\a.txt\\below", platform::ReadStatus::NotFound},
      {u"C:\\dot", platform::ReadStatus::Failed},
      {u"Z:\\zero", platform::ReadStatus::Failed},  // a device: endless bytes
      {u"Z:\\null", platform::ReadStatus::Failed},
      {u"", platform::ReadStatus::NotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::HostPath(c.path));
    EXPECT_EQ(platform::ReadFileBytes(c.path).status, c.status);
    platform::FileBlockReader blocks;
    EXPECT_EQ(blocks.Open(c.path), c.status);
  }
  EXPECT_EQ(platform::ReadFileBytes(u"C:\\dot\\a.txt").bytes, "abc");
  platform::MapDrive(u'Z', "");
}

// A writer killed between its first bytes and the rename leaves its
// temporary file; the next writer of the same file removes it, but never the
// file of a writer that is still at work.
TEST_F(OutsideFilesTest, TheNextWriterRemovesWhatAKilledWriterLeft) {
  const std::string dot = root_ + "/C/dot";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::AtomicFileWriter out;
    bool ok = out.Open(u"C:\\dot\\spec.mht");
    for (int i = 0; ok && i < 40; ++i) ok = out.Write(std::string(4096, 'm'));  // on the disk already
    const char state = ok ? 'w' : 'n';
    (void)!::write(ready[1], &state, 1);
    for (;;) ::pause();  // killed here, mid-write
  }
  char state = 0;
  ASSERT_EQ(::read(ready[0], &state, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  ASSERT_EQ(state, 'w');
  ASSERT_EQ(TemporariesIn(dot).size(), 1u);

  // While the writer lives its file stays, whoever writes the same target.
  EXPECT_EQ(platform::RemoveStaleTemporaryFiles(u"C:\\dot\\spec.mht"), 0u);
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\dot\\spec.mht", "first"));
  EXPECT_EQ(TemporariesIn(dot).size(), 1u);

  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(TemporariesIn(dot).size(), 1u);  // what the killed writer left

  // Another file's writer leaves it alone; the next run of this file's writer
  // removes it.
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\dot\\other.mht", "x"));
  EXPECT_EQ(TemporariesIn(dot).size(), 1u);
  platform::AtomicFileWriter next;
  ASSERT_TRUE(next.Open(u"C:\\dot\\spec.mht"));
  EXPECT_EQ(TemporariesIn(dot).size(), 1u);  // only its own
  ASSERT_TRUE(next.Write("second"));
  ASSERT_TRUE(next.Commit());
  EXPECT_TRUE(TemporariesIn(dot).empty());
  std::ifstream in(dot + "/spec.mht");
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "second");
}

}  // namespace
