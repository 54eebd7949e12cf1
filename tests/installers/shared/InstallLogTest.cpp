// Tests of the install log's lines and file.
#include "installers/shared/InstallLog.h"

#include <gtest/gtest.h>

#include "platform/os/CodePage.h"
#include "platform/os/FileSystem.h"
#include "tests/support/TempRoot.h"

namespace {

// Builds the header and verdict lines of the install log and writes a log to a temporary drive,
// checking the exact bytes. The header and verdict texts come from pure calls, while
// WriteInstallLog joins finished lines and stores them in a folder that must already exist.
class InstallLogTest : public TempRootTest {};

TEST_F(InstallLogTest, HeaderLinesAndBitnessTexts) {
  // The bitness given here is a placeholder, as each row of the table sets its own before the
  // lines are built.
  InstallLogHeader h{u"[varnokeインストールログ]", u"20240305-090807.006", u"Version 1.0 Build 1", u"16.0", 0,
                     u"Wordから取得した、既定のテンプレートフォルダ（対象フォルダ）: ", u"C:\\T", u"C:\\kit\\material"};
  const struct {
    int bitness;
    const char16_t* line4;
  } cases[] = {
      {64, u"Wordから取得したWordのバージョン: 16.0 (64bit)"},
      {32, u"Wordから取得したWordのバージョン: 16.0 (32bit)"},
      {0, u"Wordから取得したWordのバージョン: 16.0 (64bitか32bitかは不明)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bitness);
    h.bitness = c.bitness;
    const BstrList lines = InstallLogHeaderLines(h);
    // The count is asserted first, because GetAt is then called for indexes 0 to 5.
    ASSERT_EQ(lines.Count(), 6);
    EXPECT_EQ(lines.GetAt(0), u"[varnokeインストールログ]");
    EXPECT_EQ(lines.GetAt(1), u"インストール作業日時: 20240305-090807.006");
    EXPECT_EQ(lines.GetAt(2), u"インストールプログラムのバージョン: Version 1.0 Build 1");
    EXPECT_EQ(lines.GetAt(3), c.line4);
    EXPECT_EQ(lines.GetAt(4), u"Wordから取得した、既定のテンプレートフォルダ（対象フォルダ）: C:\\T");
    EXPECT_EQ(lines.GetAt(5), u"ファイルコピー元のフォルダ: C:\\kit\\material");
  }
  EXPECT_EQ(VerdictLine(u"失敗"), u"(作業結果の判定) **失敗**");
}

TEST_F(InstallLogTest, WrittenInCodePage932WithLoneCarriageReturns) {
  BstrList lines;
  lines.Add(u"[ロルヴィクスインストールログ]");
  lines.Add(u"");
  lines.Add(u"(作業結果の判定) **成功**");
  platform::CreateFolders(u"C:\\bak");
  // The older file lets the test show that the log replaces what was there rather than adding to
  // it.
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\bak\\log.txt", "an older, longer log"));
  WriteInstallLog(lines, u"C:\\bak", u"log.txt");
  const auto file = platform::ReadFileBytes(u"C:\\bak\\log.txt");
  ASSERT_EQ(file.status, platform::ReadStatus::Ok);
  // CR stands between lines, not after the last one, so the empty middle line leaves two CRs in a
  // row.
  EXPECT_EQ(file.bytes, platform::Utf16ToAnsi(u"[ロルヴィクスインストールログ]\r\r(作業結果の判定) **成功**"));
  // No folder: nothing written, nothing reported.
  WriteInstallLog(lines, u"C:\\missing", u"log.txt");
  // The missing folder is not created on the way either.
  EXPECT_FALSE(platform::PathExists(u"C:\\missing"));
}

}  // namespace
