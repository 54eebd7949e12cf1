// Tests of the streamed atomic writer and the block reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os/AtomicFileWriter.h"
#include "platform/os/FileBlockReader.h"
#include "platform/os/FileSystem.h"
#include "tests/support/TempRoot.h"

namespace {

// Checks the writer that gathers pieces and shows them under the target name only at Commit, and
// the reader that returns a file in blocks. Results are read back by host path through the
// standard library, so the code under test does not vouch for itself. Counting the entries of the
// dot folder shows whether a temporary file was left beside the target.
class FileStreamsTest : public TempRootTest {
 protected:
  std::string Slurp(const char* relative) {
    std::ifstream in(root_ + relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  size_t FilesInDot() {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(root_ + "/C/dot")) ++n;
    return n;
  }
};

TEST_F(FileStreamsTest, PiecesAppearWholeOnlyAtCommit) {
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\dot\\a.txt", "old"));
  platform::AtomicFileWriter out;
  ASSERT_TRUE(out.Open(u"C:\\dot\\a.txt"));
  std::string expected;
  for (int i = 0; i < 5000; ++i) {  // more than one buffer's worth
    const std::string piece = "line " + std::to_string(i) + "\r";
    EXPECT_TRUE(out.Write(piece));
    expected += piece;
  }
  EXPECT_EQ(Slurp("/C/dot/a.txt"), "old");  // untouched until the end
  EXPECT_TRUE(out.Commit());
  EXPECT_EQ(Slurp("/C/dot/a.txt"), expected);
  EXPECT_EQ(FilesInDot(), 1u);  // no temporary file left
  EXPECT_FALSE(out.Write("x"));  // closed after the commit
}

TEST_F(FileStreamsTest, FailureOrAbandonLeavesTheTargetAsItWas) {
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\dot\\a.txt", "old"));
  {
    platform::AtomicFileWriter out;  // destroyed without Commit
    ASSERT_TRUE(out.Open(u"C:\\dot\\a.txt"));
    out.Write("new");
  }
  EXPECT_EQ(Slurp("/C/dot/a.txt"), "old");

  // The loop below offers 2000 pieces of 100 bytes, 200000 in all, so the limit is reached about
  // halfway through.
  platform::SimulateWriteFailureAfter(100000);  // a full disk after 100 kB
  platform::AtomicFileWriter out;
  ASSERT_TRUE(out.Open(u"C:\\dot\\a.txt"));
  bool allWritten = true;
  // Write stands on the left of && so that it is still called after the first failure; the other
  // way round, the loop would stop writing there.
  for (int i = 0; i < 2000; ++i) allWritten = out.Write(std::string(100, 'x')) && allWritten;
  EXPECT_FALSE(allWritten);
  EXPECT_TRUE(out.Failed());
  EXPECT_FALSE(out.Commit());
  // The simulated failure is global and would hit later writes too, so it is switched off as soon
  // as it has served.
  platform::SimulateWriteFailureAfter(std::nullopt);
  EXPECT_EQ(Slurp("/C/dot/a.txt"), "old");
  // The writer is still in scope here, so its temporary file must be gone after the failed Commit,
  // not only after its destructor.
  EXPECT_EQ(FilesInDot(), 1u);

  platform::AtomicFileWriter none;
  EXPECT_FALSE(none.Open(u"C:\\missing\\a.txt"));
  EXPECT_FALSE(none.Open(u""));
  EXPECT_FALSE(none.Open(u"C:\\dot"));  // a folder is not replaced
}

TEST_F(FileStreamsTest, ReadsFullBlocksUntilTheEnd) {
  std::string bytes;
  // Since 7 and 256 share no factor, the bytes run through all 256 values, including NUL and both
  // line-end characters.
  for (int i = 0; i < 70001; ++i) bytes += static_cast<char>(i * 7);
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\dot\\b.bin", bytes));
  platform::FileBlockReader in;
  ASSERT_EQ(in.Open(u"C:\\dot\\b.bin"), platform::ReadStatus::Ok);
  std::string back;
  std::vector<std::ptrdiff_t> sizes;
  char block[30720];
  // Read gives the number of bytes, 0 at the end and -1 once closed. The 70001 bytes arrive as two
  // full blocks of 30720 and a rest of 8561.
  for (std::ptrdiff_t n; (n = in.Read(block, sizeof block)) > 0;) {
    sizes.push_back(n);
    back.append(block, static_cast<std::size_t>(n));
  }
  EXPECT_EQ(back, bytes);
  EXPECT_EQ(sizes, (std::vector<std::ptrdiff_t>{30720, 30720, 8561}));
  in.Close();
  EXPECT_EQ(in.Read(block, sizeof block), -1);

  EXPECT_EQ(in.Open(u"C:\\dot\\missing.bin"), platform::ReadStatus::NotFound);
  EXPECT_EQ(in.Open(u""), platform::ReadStatus::NotFound);
  // A folder exists but cannot be read as a file, so it is Failed and not NotFound.
  EXPECT_EQ(in.Open(u"C:\\dot"), platform::ReadStatus::Failed);
}

}  // namespace
