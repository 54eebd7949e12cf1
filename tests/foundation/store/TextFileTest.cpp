// Tests of the text-file readers and writers.
#include "foundation/store/TextFile.h"

#include <gtest/gtest.h>

#include "StoreTestSupport.h"

namespace {

using store_test::S;
using store_test::U;

const std::u16string kFile = u"C:\\dot\\t.txt";
const std::string kBom = "\xEF\xBB\xBF";

class TextFileTest : public store_test::TempDrive {};

// The count is needed because the joined text alone cannot tell an empty list ("#0") from a list
// of one empty line ("#1").
std::string Joined(const BstrList& lines) { return S(lines.Join(u"|")) + "#" + std::to_string(lines.Count()); }

// CR LF counts as one line end, and a lone CR or LF as one each. A line end at the very end of the
// file opens no further line, so "a", "", "b", "c" make 4 lines.
TEST_F(TextFileTest, SplitsLinesAtEveryLineEnd) {
  const struct {
    std::string bytes;
    const char* lines;  // joined with "|", then "#" and the count
  } cases[] = {
      {kBom + "a\r\n\r\nb\rc\n", "a||b|c#4"},
      {kBom, "#0"},
      {kBom + "\r\n", "#1"},
      {kBom + "x", "x#1"},
      {kBom + "a\n\nb", "a||b#3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    Put(kFile, c.bytes);
    EXPECT_EQ(Joined(ReadTextFileLines(kFile)), c.lines);
    EXPECT_EQ(Bytes(kFile), c.bytes);  // a file with mark is left as it is
  }
}

// Reading a file without the mark also rewrites it as UTF-8 with the mark, but only when nothing
// would be lost. The text read stops at a NUL, and a byte that cannot be decoded reads as "・"; in
// both cases the file keeps its bytes.
TEST_F(TextFileTest, ConvertsFilesWithoutMarkOnce) {
  const struct {
    const char* name;
    std::string bytes;
    const char* text;
    bool rewritten;
  } cases[] = {
      {"code page 932", "\x97\x76\x91\x66\r\n\x96\xBC", "要素\r\n名", true},
      // Valid UTF-8 without mark from another program stays what it says.
      {"UTF-8 without mark", "要素\r\n名", "要素\r\n名", true},
      {"ascii", "a\\k=1", "a\\k=1", true},
      {"empty", "", "", true},
      // A NUL or an undecodable byte would be lost in a rewrite: left alone.
      {"NUL inside", std::string("ab\0cd", 5), "ab", false},
      {"invalid byte", "a\xA0", "a・", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Put(kFile, c.bytes);
    const BstrList lines = ReadTextFileLines(kFile);
    std::u16string expected = U(c.text);
    EXPECT_EQ(S(lines.Join(u"\r\n")), S(expected));
    // An empty file is rewritten too and then holds just the three bytes of the mark.
    EXPECT_EQ(Bytes(kFile), c.rewritten ? kBom + S(expected) : c.bytes);
  }
}

TEST_F(TextFileTest, ReadingAsIsNeverChangesTheFile) {
  // The same two lines in three forms: code page 932 with CR LF, UTF-8 without mark with LF, and
  // UTF-8 with mark and CR.
  for (const std::string& bytes : {std::string("\x97\x76\x91\x66\r\nb"), std::string("要素\nb"), kBom + "要素\rb"}) {
    SCOPED_TRACE(bytes);
    Put(kFile, bytes);
    EXPECT_EQ(Joined(ReadTextFileLinesAsIs(kFile)), "要素|b#2");
    EXPECT_EQ(Bytes(kFile), bytes);
  }
  EXPECT_EQ(ReadTextFileLinesAsIs(u"C:\\dot\\none.txt").Count(), 0);
  EXPECT_FALSE(platform::PathExists(u"C:\\dot\\none.txt"));
}

TEST_F(TextFileTest, MissingFileReadsEmptyAndIsNotCreated) {
  EXPECT_EQ(ReadTextFileLines(u"C:\\dot\\none.txt").Count(), 0);
  EXPECT_FALSE(platform::PathExists(u"C:\\dot\\none.txt"));
  // Starts as true so that the check below proves the call sets the flag even when there is no
  // file.
  bool isUtf8 = true;
  EXPECT_EQ(S(ReadTextFile(u"C:\\dot\\none.txt", isUtf8)), "");
  EXPECT_FALSE(isUtf8);
}

TEST_F(TextFileTest, ReadsWholeTextWithFlag) {
  bool isUtf8 = false;
  Put(kFile, kBom + "要\r\nx");
  EXPECT_EQ(S(ReadTextFile(kFile, isUtf8)), "要\r\nx");
  EXPECT_TRUE(isUtf8);
  // The length is given because a plain literal would end at the NUL and lose the "z" behind it.
  Put(kFile, std::string("\x97\x76\0z", 4));
  EXPECT_EQ(S(ReadTextFile(kFile, isUtf8)), "要");  // cut at NUL
  EXPECT_FALSE(isUtf8);
  // A file with nothing but the mark reads as empty text, yet the flag is true, which sets it
  // apart from a missing file.
  Put(kFile, kBom);
  EXPECT_EQ(S(ReadTextFile(kFile, isUtf8)), "");
  EXPECT_TRUE(isUtf8);
}

TEST_F(TextFileTest, WritesUtf8AndAnsi) {
  // Longer than the texts written next, so any old bytes left behind by a write would show.
  Put(kFile, std::string(100, 'o'));
  EXPECT_TRUE(WriteTextFileUtf8(kFile, u"a\r\nb"));
  EXPECT_EQ(Bytes(kFile), kBom + "a\r\nb");
  EXPECT_TRUE(WriteTextFileUtf8(kFile, u""));
  EXPECT_EQ(Bytes(kFile), kBom);
  EXPECT_TRUE(WriteTextFileUtf8(kFile, std::u16string(u"a\0b", 3)));
  EXPECT_EQ(Bytes(kFile), kBom + "a");

  // The ANSI writer turns each LF into CR LF even when a CR already stands before it, so CR LF
  // comes out as CR CR LF. A character outside the code page, here é, becomes "?".
  EXPECT_TRUE(WriteTextFileAnsi(kFile, U("要\r\nb\né")));
  EXPECT_EQ(Bytes(kFile), "\x97\x76\r\r\nb\r\n?");

  EXPECT_FALSE(WriteTextFileUtf8(u"C:\\missing\\t.txt", u"x"));
  EXPECT_FALSE(WriteTextFileAnsi(u"C:\\missing\\t.txt", u"x"));
}

}  // namespace
