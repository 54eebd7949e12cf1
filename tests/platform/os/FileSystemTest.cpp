// Tests of the Windows-path boundary and atomic writes.
#include "platform/os/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os/AtomicFileWriter.h"
#include "platform/os/FolderLock.h"
#include "platform/os/Utf8.h"
#include "tests/support/TempRoot.h"

namespace {

// Checks how Windows paths map to host paths under a test root, and how whole files are read,
// replaced atomically, locked and cleaned up through that mapping. Most tests act through the
// platform calls with Windows paths and then look at the host folder directly, comparing content
// and counting entries so that a forgotten temporary file shows. Forked children play other
// programs that hold a lock or die in the middle of a write. Drive mappings and simulated write
// failures are global, so the tests that set them also undo them.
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
    // An empty host column means that no host path is expected at all, not even the bare root.
    const std::string expected = *c.host ? root_ + c.host : std::string();
    EXPECT_EQ(platform::HostPath(U(c.windows)), expected);
  }
  // The six units are C, colon, backslash, a, NUL and b. The path ends at the NUL, so the b is
  // dropped.
  EXPECT_EQ(platform::HostPath(std::u16string(u"C:\\a\0b", 6)), root_ + "/C/a");
}

TEST_F(FileSystemTest, ReadReportsMissingFailedAndOk) {
  EXPECT_EQ(platform::ReadFileBytes(u"C:\\dot\\none.txt").status, platform::ReadStatus::NotFound);
  EXPECT_EQ(platform::ReadFileBytes(u"C:\\dot").status, platform::ReadStatus::Failed);
  // An empty path has no host path, so there is nothing to find and the status is NotFound.
  EXPECT_EQ(platform::ReadFileBytes(u"").status, platform::ReadStatus::NotFound);
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\dot\\a.bin", std::string("x\0y", 3)));
  // DOT/.. is folded away in the text before the disk is touched, so no folder named DOT has to
  // exist, even where the host tells upper from lower case.
  const auto read = platform::ReadFileBytes(u"c:/DOT/../dot/a.bin");
  EXPECT_EQ(read.status, platform::ReadStatus::Ok);
  EXPECT_EQ(read.bytes, std::string("x\0y", 3));
}

TEST_F(FileSystemTest, AFileLargerThanTheReadersLimitIsFailedUnread) {
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\dot\\a.bin", "12345"));
  const struct {
    std::uint64_t limit;
    platform::ReadStatus status;
    bool tooLarge;
  } cases[] = {
      {platform::kNoReadLimit, platform::ReadStatus::Ok, false},
      {5, platform::ReadStatus::Ok, false},
      {4, platform::ReadStatus::Failed, true},
      {0, platform::ReadStatus::Failed, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    // The limit is inclusive: the five bytes pass with a limit of 5 and are refused with 4. A
    // refused file gives no bytes at all, not the part that would fit.
    const auto read = platform::ReadFileBytes(u"C:\\dot\\a.bin", c.limit);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.tooLarge, c.tooLarge);
    EXPECT_EQ(read.bytes, c.tooLarge ? "" : "12345");
  }
  // A missing file is not reported as too large, even with a limit of 0.
  EXPECT_FALSE(platform::ReadFileBytes(u"C:\\dot\\none.bin", 0).tooLarge);
}

TEST_F(FileSystemTest, FailedWriteLeavesTheOldFileWholeAndNoTemporary) {
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\dot\\s.ini", "old content"));
  // Four of the 19 new bytes are let through, so the write breaks off partway and not at its
  // start.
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
  // The write must not create the missing folder on the way to failing.
  EXPECT_FALSE(platform::PathExists(u"C:\\nofolder"));
  EXPECT_FALSE(platform::WriteFileAtomic(u"C:\\dot", "x"));
  EXPECT_TRUE(std::filesystem::is_directory(root_ + "/C/dot"));
  EXPECT_FALSE(platform::WriteFileAtomic(u"", "x"));
}

}  // namespace

namespace {

TEST_F(FileSystemTest, MappedDriveLiesInItsHostFolder) {
  const std::string folder = root_ + "/elsewhere/tpl";
  // The drive letter is taken in either case, and the slash at the end of the folder is dropped;
  // otherwise the paths below would hold two slashes.
  ASSERT_TRUE(platform::MapDrive(u't', folder + "/"));
  EXPECT_EQ(platform::HostPath(u"T:\\vnkt_reg.ini"), folder + "/vnkt_reg.ini");
  // The mapped folder is the top of the drive, so ".." stops there just as it stops at the drive
  // folder under the root.
  EXPECT_EQ(platform::HostPath(u"t:\\..\\..\\x"), folder + "/x");  // never out of the folder
  EXPECT_EQ(platform::HostPath(u"T:"), folder);
  EXPECT_EQ(platform::HostPath(u"U:\\a"), root_ + "/U/a");
  // Has to come before the write, because a write does not make missing folders.
  EXPECT_TRUE(platform::CreateFolders(u"T:"));
  EXPECT_TRUE(platform::WriteFileAtomic(u"T:\\a.txt", "x"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/a.txt"));
  EXPECT_FALSE(platform::MapDrive(u'1', folder));
  // An empty folder ends the mapping, and T: lies under the root again. This also keeps the
  // mapping from reaching later tests.
  ASSERT_TRUE(platform::MapDrive(u'T', ""));
  EXPECT_EQ(platform::HostPath(u"T:\\a"), root_ + "/T/a");
}

TEST_F(FileSystemTest, FolderLockHoldsOtherProcessesOff) {
  // The child sends its lock state through the pipe, so the parent tries the lock only after the
  // child has taken it.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // No destructor releases this lock, since the child leaves by _exit; it goes when the process
    // ends, which is what the longer wait below relies on.
    platform::FolderLock lock(u"C:\\dot\\vnkt_reg.ini");
    const char state = lock.Status() == platform::FolderLock::State::Held ? 'h' : 'n';
    (void)!::write(ready[1], &state, 1);
    ::usleep(600 * 1000);
    ::_exit(0);
  }
  char state = 0;
  ASSERT_EQ(::read(ready[0], &state, 1), 1);
  EXPECT_EQ(state, 'h');
  {
    // The child keeps the lock for 600 ms, so a wait of 50 runs out and one of 5000 outlasts it.
    // The other file name shows that the lock covers the folder and not one file.
    const platform::FolderLock busy(u"C:\\dot\\other.ini", 50);  // the folder's lock
    EXPECT_EQ(busy.Status(), platform::FolderLock::State::Busy);
  }
  {
    const platform::FolderLock waited(u"C:\\dot\\vnkt_reg.ini", 5000);
    EXPECT_EQ(waited.Status(), platform::FolderLock::State::Held);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  // Without a folder there is nothing to lock, and this is told apart from a lock that someone
  // else holds.
  EXPECT_EQ(platform::FolderLock(u"C:\\missing\\x.ini").Status(), platform::FolderLock::State::Unavailable);
}

TEST_F(FileSystemTest, StaleTemporaryFilesOfOneFileAreRemoved) {
  // Writers of two files killed before their renames: the child ends
  // without running a destructor.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::AtomicFileWriter settings, other;
    ::_exit(settings.Open(u"C:\\dot\\vnkt_reg.ini") && other.Open(u"C:\\dot\\other.ini") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Exit code 0 means that both Open calls succeeded, so both temporary files should now be on
  // disk.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::ofstream(root_ + "/C/dot/vnkt_reg.ini") << "x";
  // The three entries are the settings file just written and the two temporaries the child left.
  ASSERT_EQ(FilesIn(root_ + "/C/dot"), 3u);
  // Only temporaries of the named file may go, because another program could still be writing one
  // for other.ini. The second call finds nothing more to remove.
  EXPECT_EQ(platform::RemoveStaleTemporaryFiles(u"C:\\dot\\vnkt_reg.ini"), 1u);
  EXPECT_EQ(platform::RemoveStaleTemporaryFiles(u"C:\\dot\\vnkt_reg.ini"), 0u);
  EXPECT_EQ(FilesIn(root_ + "/C/dot"), 2u);  // the settings file and other.ini's temporary
  EXPECT_TRUE(std::filesystem::exists(root_ + "/C/dot/vnkt_reg.ini"));
  EXPECT_EQ(platform::RemoveStaleTemporaryFiles(u"C:\\dot\\other.ini"), 1u);
}

// Former fault: a target that was a symbolic link (a settings file kept by
// a dotfile manager) was replaced by a regular file, and the file it pointed
// to was never written again.
TEST_F(FileSystemTest, ALinkAsTheTargetWritesTheFileItPointsToAndStays) {
  namespace fs = std::filesystem;
  const fs::path dot = root_ + "/C/dot";
  const fs::path kept = root_ + "/kept";
  fs::create_directories(kept / "deeper");
  const struct {
    const char* label;
    std::string link;       // what C:\dot\s.ini points to
    fs::path written;       // the file that gets the bytes
    const char* before;     // its content first; null: missing
  } cases[] = {
      {"relative", "../../kept/a.ini", kept / "a.ini", "old"},
      {"absolute", (kept / "b.ini").string(), kept / "b.ini", "old"},
      {"a link to a link", "../../kept/chain.ini", kept / "deeper" / "c.ini", "old"},
      {"a link to nowhere", "../../kept/new.ini", kept / "new.ini", nullptr},
  };
  // A relative link is resolved from its own folder, so s.ini leads to kept/chain.ini and from
  // there to kept/deeper/c.ini.
  fs::create_symlink("deeper/c.ini", kept / "chain.ini");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.before) std::ofstream(c.written) << c.before;
    // Removes the link left by the previous case, not the file it points to.
    fs::remove(dot / "s.ini");
    fs::create_symlink(c.link, dot / "s.ini");
    // Two rounds, because for the link to nowhere the first write creates the file and only the
    // second replaces an existing one.
    for (const std::string bytes : {"first", "second"}) {
      ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\dot\\s.ini", bytes));
      // symlink_status looks at the link itself; status would follow it and describe the file
      // behind it.
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dot / "s.ini")));
      EXPECT_EQ(fs::read_symlink(dot / "s.ini").string(), c.link);
      EXPECT_EQ(Slurp(c.written.string()), bytes);
    }
  }
  EXPECT_EQ(FilesIn(dot.string()), 1u);  // the link, no temporary
  EXPECT_EQ(FilesIn(kept.string()), 5u);  // a, b, chain, new, deeper
  EXPECT_EQ(FilesIn((kept / "deeper").string()), 1u);
}

TEST_F(FileSystemTest, ALinkTargetKeepsTheModeOfItsFileAndLinksInACircleFail) {
  namespace fs = std::filesystem;
  const fs::path dot = root_ + "/C/dot";
  std::ofstream(dot / "real.ini") << "old";
  // Replacing a file by a rename brings in a new file with its own mode, so the writer has to
  // carry the old one over. Reading and writing for the owner alone would show a fallback to wider
  // defaults.
  fs::permissions(dot / "real.ini", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("real.ini", dot / "link.ini");
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\dot\\link.ini", "new"));
  EXPECT_EQ(fs::status(dot / "real.ini").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Slurp((dot / "real.ini").string()), "new");

  // Each link names the other, so following them never reaches a file. Open must give up with
  // ELOOP and leave both links in place.
  fs::create_symlink("loop2.ini", dot / "loop1.ini");
  fs::create_symlink("loop1.ini", dot / "loop2.ini");
  platform::AtomicFileWriter out;
  EXPECT_FALSE(out.Open(u"C:\\dot\\loop1.ini"));
  EXPECT_EQ(out.Error(), ELOOP);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dot / "loop1.ini")));
  // The four entries are real.ini, link.ini and the two looping links, so the failed Open left no
  // temporary file.
  EXPECT_EQ(FilesIn(dot.string()), 4u);
}

}  // namespace
