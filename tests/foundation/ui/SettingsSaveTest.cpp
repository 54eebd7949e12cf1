// Saving what a dialog confirmed, or telling the user that it was not saved.
#include "foundation/ui/SettingsSave.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempRoot.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SettingsSaveTest : public TempRootTest {
 protected:
  static constexpr char16_t kPath[] = u"C:\\dot\\vnkt_reg.ini";
  static std::string Bytes() { return platform::ReadFileBytes(kPath).bytes; }
};

TEST_F(SettingsSaveTest, ASavedChangeSaysNothing) {
  platform::ScriptedUi ui;
  CIniFile ini(kPath);
  CCustomMessageBox box;
  EXPECT_TRUE(SaveSettingsOrTell(ini, ini.SetString(u"Option", u"SBarOut", u"1"), box, u"基本オプション"));
  EXPECT_FALSE(ini.Modified());
  EXPECT_THAT(ui.TranscriptLines(), IsEmpty());
  EXPECT_EQ(Bytes(), "\xEF\xBB\xBFoption\\sbarout=1");
}

// The user is told, with the file's path, and the change is forgotten: the
// store must not write it later, when it goes, after the user was told it
// was not saved.
TEST_F(SettingsSaveTest, AFileThatCannotBeWrittenIsToldAndTheChangeForgotten) {
  ASSERT_TRUE(platform::WriteFileAtomic(kPath, "\xEF\xBB\xBFoption\\sbarout=2"));
  platform::ScriptedUi ui;
  ui.Answer(61000, u"OK");
  {
    CIniFile ini(kPath);
    CCustomMessageBox box;
    ini.SetString(u"Option", u"SBarOut", u"1");
    platform::SimulateWriteFailureAfter(0);
    EXPECT_FALSE(SaveSettingsOrTell(ini, box, u"基本オプション"));
    platform::SimulateWriteFailureAfter(std::nullopt);
    EXPECT_FALSE(ini.Modified());
  }
  EXPECT_EQ(Bytes(), "\xEF\xBB\xBFoption\\sbarout=2");
  EXPECT_THAT(ui.TranscriptLines(),
              ElementsAre("msgbox: 基本オプション | 次のファイルに書き込めなかったため、設定を保存できませんでした ; /  / "
                          "C:\\dot\\vnkt_reg.ini | OK* -> OK (1)"));
  EXPECT_THAT(ui.Errors(), IsEmpty());
}

TEST_F(SettingsSaveTest, ARefusedValueSavesNothingOfTheChoice) {
  platform::ScriptedUi ui;
  ui.Answer(61000, u"OK");
  {
    CIniFile ini(kPath);
    CCustomMessageBox box;
    const bool allSet = ini.SetString(u"Option", u"A", u"1") && ini.SetString(u"Option", u"B", u"x\ry");
    EXPECT_FALSE(SaveSettingsOrTell(ini, allSet, box, u"検索領域からの除外設定", u"除外の設定"));
  }
  EXPECT_EQ(Bytes(), "\xEF\xBB\xBF");  // not even A
  EXPECT_THAT(ui.TranscriptLines(),
              ElementsAre("msgbox: 検索領域からの除外設定 | 設定ファイルに保存できない文字が含まれているため、"
                          "除外の設定を保存できませんでした。 | OK* -> OK (1)"));
}

}  // namespace
