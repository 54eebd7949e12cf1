// Tests of lorvix_install's run: the add-in installer's procedure with the
// template's files, texts and fewer steps.
#include "installers/lorvix/TemplateInstaller.h"

#include <gtest/gtest.h>

#include "tests/installers/InstallerTest.h"

namespace {

// Runs the installer procedure with the Lorvix profile on the simulated machine of InstallerTest
// and checks files, log, message boxes and calls to Word. Each test first prepares the machine,
// then queues two answers, then calls Run, which itself checks that no answer is left over. The
// target is the startup folder, and administrator rights are switched off throughout. The log
// keeps the same sixteen lines in success and failure, so tests can pick lines by index.
class TemplateInstallerTest : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    // Must come after the base SetUp, which turns the rights on.
    platform::SetRunningAsAdministrator(false);  // not needed here
  }
  static const InstallerProfile& Lorvix() { return TemplateInstallerProfile(); }
  static std::u16string Target(std::u16string_view name) { return std::u16string(kStartup) + u"\\" + std::u16string(name); }
  // Counts the progress windows by their transcript lines, since the windows themselves are gone
  // when the run ends.
  int ModelessWindows() const {
    int n = 0;
    for (const auto& line : ui_.TranscriptLines()) n += line == "dialog: 62000 (modeless)" ? 1 : 0;
    return n;
  }
};

TEST_F(TemplateInstallerTest, FirstInstallationIntoTheStartupFolder) {
  // The first answer confirms the installation, the second closes the final report. Both must be
  // queued before Run.
  Answer(u"OK");
  Answer(u"OK");
  EXPECT_EQ(Run(Lorvix()), 0);

  EXPECT_EQ(Names(kStartup), std::vector<std::string>{"Lorvix.dotm"});
  // The templates folder, where the add-in installer works, stays untouched.
  EXPECT_EQ(Names(kTemplates), std::vector<std::string>{});
  // With nothing to replace, the backup folder holds just the log.
  EXPECT_EQ(Names(Backup(Lorvix())), std::vector<std::string>{"ロルヴィクスインストールログ.txt"});
  // Six header lines, the work done at 8 and 9, the checks at 12 and 13, and the verdict at 15,
  // with blank lines and headings between them.
  const std::vector<std::u16string> log = {
      u"[ロルヴィクスインストールログ]",
      u"インストール作業日時: 20240305-090807.006",
      u"インストールプログラムのバージョン: Version 1.0 Build 1",
      u"Wordから取得したWordのバージョン: 16.0 (64bit)",
      u"Wordから取得したスタートアップフォルダ（対象フォルダ）: C:\\Users\\u\\STARTUP",
      u"ファイルコピー元のフォルダ: C:\\kit\\material",
      u"",
      u"(インストール作業の内容)",
      u"対象フォルダに Lorvix.dotm をコピーしました。",
      u"サポートが終了している古いファイル Lorvix.dot は見つかりませんでした。",
      u"",
      u"(確認結果)",
      u"Lorvix.dotm が対象フォルダに存在していることを確認しました。",
      u"Lorvix.dot が、対象フォルダに存在しないことを確認しました。",
      u"",
      u"(作業結果の判定) **成功**",
  };
  EXPECT_EQ(LogLines(Lorvix()), log);
  // Boxes() turns each CR into " / ", so " /  / " is an empty line in the message.
  const std::vector<std::string> boxes = {
      "ロルヴィクス(Lorvix.dotm)のインストール Version 1.0 Build 1 | このプログラムは、ロルヴィクス Lorvix.dotm を、"
      "Wordのスタートアップフォルダにインストールします。 /  / [ロルヴィクスは、作者が作成した補助プログラムです。] /  / "
      "確認して、OKをクリックしてください。 /  / (OKをクリックすると、Wordのスタートアップフォルダの場所を判定するため、"
      "Wordが自動的に起動されます。) /  / ",
      "ロルヴィクス(Lorvix.dotm)のインストール | Wordのスタートアップフォルダ C:\\Users\\u\\STARTUP に対し、"
      "インストール作業が以下のとおり完了しました。 /  / 対象フォルダに Lorvix.dotm をコピーしました。 / "
      "サポートが終了している古いファイル Lorvix.dot は見つかりませんでした。 /  / 作業結果の判定: 成功 / ",
  };
  EXPECT_EQ(Boxes(), boxes);
  // Only Word's query has a progress window; nothing is registered.
  EXPECT_EQ(ModelessWindows(), 1);
  // Registry() reads a file that was never created as an empty string.
  EXPECT_EQ(Registry(), "");
  // The startup folder is asked for directly, without the Options and DefaultFilePath calls, and
  // Quit comes last so that Word does not stay open.
  const std::vector<std::u16string> calls = {u"Create", u"Visible=True", u"ScreenUpdating=True", u"Version",
                                             u"StartupPath", u"Quit"};
  EXPECT_EQ(platform::WordCallLog(), calls);
}

TEST_F(TemplateInstallerTest, OldTemplatesGoIntoTheBackupFolder) {
  // Both files differ in content from the material, so the checks below can tell the old bytes
  // from the new.
  Put(Target(u"Lorvix.dotm"), "old");
  Put(Target(u"Lorvix.dot"), "obsolete");
  Answer(u"OK");
  Answer(u"OK");
  EXPECT_EQ(Run(Lorvix()), 0);

  EXPECT_EQ(Names(kStartup), std::vector<std::string>{"Lorvix.dotm"});
  EXPECT_EQ(Get(Target(u"Lorvix.dotm")), "lorvix");
  // The old bytes must be in the backup, which shows they were saved before the new template took
  // their name.
  EXPECT_EQ(Get(Backup(Lorvix()) + u"\\Lorvix.dotm"), "old");
  EXPECT_EQ(Get(Backup(Lorvix()) + u"\\Lorvix.dot"), "obsolete");
  const auto log = LogLines(Lorvix());
  // Asserted, not just expected, because the indexes below would run past the end of a shorter
  // log.
  ASSERT_EQ(log.size(), 16u);
  EXPECT_EQ(log[8], u"対象フォルダに Lorvix.dotm が既に存在したので、削除し、上書きコピーしました。削除したファイルはバックアップ済です。");
  EXPECT_EQ(log[9], u"サポートが終了している古いファイル Lorvix.dot の削除に成功しました。削除したファイルはバックアップ済です。");
  EXPECT_EQ(log[13], u"Lorvix.dot が、対象フォルダに存在しないことを確認しました。");
  EXPECT_EQ(log[15], u"(作業結果の判定) **成功**");
}

TEST_F(TemplateInstallerTest, Word14IsRefusedWithTheInformationIcon) {
  // SetWord changes a copy of the current answers, so the folders set up before stay valid and the
  // version alone causes the refusal.
  SetWord([](platform::WordAnswers& w) { w.version = u"14.0"; });
  Answer(u"OK");
  Answer(u"OK");
  EXPECT_EQ(Run(Lorvix()), 0);
  EXPECT_EQ(Names(kStartup), std::vector<std::string>{});
  // The refusal comes before the backup folder is made, so there is no log either.
  EXPECT_EQ(Names(u"C:\\kit\\setup"), std::vector<std::string>{});
  EXPECT_TRUE(Boxes().back().starts_with(
      "ロルヴィクス(Lorvix.dotm)のインストール Version 1.0 Build 1 | このプログラムでインストールされるWordテンプレートは、"))
      << Boxes().back();
  // One icon for the confirmation and one for the refusal, both the information sign: an old Word
  // is not shown as an error.
  EXPECT_EQ(icons_, (std::vector<int>{61101, 61101}));
  // Word was started to ask its version and must be closed again on this path too.
  EXPECT_FALSE(WordRuns());
}

// Former fault: an empty StartupPath put the template at the root of C:.
TEST_F(TemplateInstallerTest, AnEmptyStartupPathIsRefused) {
  SetWord([](platform::WordAnswers& w) { w.startupPath = u""; });
  Answer(u"OK");
  Answer(u"OK");
  EXPECT_EQ(Run(Lorvix()), 0);
  // An empty folder joined with "\" and the file name would point at the root of the drive, so the
  // listing must not show Lorvix.dotm.
  EXPECT_EQ(Names(u"C:\\"), (std::vector<std::string>{"Users", "dot", "kit"}));
  EXPECT_EQ(Names(u"C:\\kit\\setup"), std::vector<std::string>{});
  EXPECT_TRUE(Boxes().back().starts_with("ロルヴィクス(Lorvix.dotm)のインストール Version 1.0 Build 1 | "
                                         "Wordから取得したインストール先のフォルダ(StartupPath)が空でした。"))
      << Boxes().back();
  EXPECT_EQ(icons_.back(), 61103);  // the hand
  EXPECT_FALSE(WordRuns());
}

TEST_F(TemplateInstallerTest, AMissingTemplateFails) {
  // The removal is asserted, since otherwise a leftover template would let the installation
  // succeed.
  ASSERT_EQ(std::remove(platform::HostPath(u"C:\\kit\\material\\Lorvix.dotm").c_str()), 0);
  Answer(u"OK");
  Answer(u"OK");
  // The procedure returns 0 even for a failed installation; the log and the last box carry the
  // result.
  EXPECT_EQ(Run(Lorvix()), 0);
  const auto log = LogLines(Lorvix());
  ASSERT_EQ(log.size(), 16u);
  EXPECT_EQ(log[8], u"(失敗)コピー元のフォルダに Lorvix.dotm がありませんので、コピーすることができません。");
  // The check looks at the target folder itself and so reports the missing file a second time,
  // apart from the failed copy.
  EXPECT_EQ(log[12], u"(エラー)Lorvix.dotm が、対象フォルダに存在していません。");
  EXPECT_EQ(log[15], u"(作業結果の判定) **失敗**");
  EXPECT_TRUE(Boxes().back().ends_with("※作業内容の詳細については、ロルヴィクスインストールログを参照してください。 / "));
}

}  // namespace
