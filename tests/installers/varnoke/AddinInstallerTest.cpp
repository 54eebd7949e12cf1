// Tests of varnoke_install's procedure on a sandboxed machine: the real
// module is copied, the real registration tool registers it.
#include "installers/varnoke/AddinInstaller.h"

#include <gtest/gtest.h>

#include "installers/varnoke/BackupFolder.h"
#include "tests/installers/InstallerTest.h"

namespace {

// These are compared with icons_, which holds the icons of the boxes in the order they were shown.
constexpr int kHand = 61103;
constexpr int kExclamation = 61102;
constexpr int kInformation = 61101;

// Every test queues the user's answers, calls Run with the add-in's profile and then looks at what
// is left: files, log, boxes, registry text and the calls Word received. Answers are used in
// order, so their number must match the boxes expected.
class AddinInstallerTest : public InstallerTest {
 protected:
  static const InstallerProfile& Addin() { return AddinInstallerProfile(); }
  static std::u16string Target(std::u16string_view name) { return std::u16string(kTemplates) + u"\\" + std::u16string(name); }
  // The log is read again at each call, so a test may use it only for what Run has already
  // written.
  std::vector<std::u16string> Log() const { return LogLines(Addin()); }
  /// The log's lines between a heading and the next empty line.
  std::vector<std::u16string> Section(std::u16string_view heading) const {
    // Held in a local so that both iterators belong to the same vector; two calls of Log() would
    // give iterators of different ones.
    const auto log = Log();
    std::vector<std::u16string> part;
    auto it = std::find(log.begin(), log.end(), heading);
    // An absent heading gives an empty list, so a comparison with expected lines fails instead of
    // reading past the end.
    if (it == log.end()) return part;
    // The heading itself is skipped. The end of the log closes a section just as an empty line
    // does.
    for (++it; it != log.end() && !it->empty(); ++it) part.push_back(*it);
    return part;
  }
  std::vector<std::u16string> Actions() const { return Section(u"(インストール作業の内容)"); }
  std::vector<std::u16string> Checks() const { return Section(u"(確認結果)"); }
  /// Nothing was changed on disk: Word's folder as `before`, no backup
  /// folder, no settings file made, nothing registered, no Word left.
  void ExpectNothingChanged(const std::vector<std::string>& before) {
    EXPECT_EQ(Names(kTemplates), before);
    // The backup folder is made under setup and also holds the log, so an empty setup folder
    // proves that neither was created.
    EXPECT_EQ(Names(u"C:\\kit\\setup"), std::vector<std::string>{});
    // A normal run without a prepared settings file makes one in the material folder. Its absence
    // shows that the run stopped before that step.
    EXPECT_EQ(Get(u"C:\\kit\\material\\vnkt_reg.ini"), "<missing>");
    EXPECT_EQ(Registry(), "");
  }
};

TEST_F(AddinInstallerTest, FirstInstallationOnA64BitWord) {
  // Answers are queued before Run because the boxes open while it is running.
  Answer(u"OK");  // the confirmation
  Answer(u"OK");  // the final report
  EXPECT_EQ(Run(Addin()), 0);

  EXPECT_EQ(Names(kTemplates), (std::vector<std::string>{"vndll.dll", "vnkt.dotm", "vnktHelp.chm", "vnkt_reg.ini"}));
  // Word is 64-bit here, so vndll64.dll is the module chosen, and it must be installed under the
  // neutral name vndll.dll.
  EXPECT_EQ(Get(Target(u"vndll.dll")), Get(u"C:\\kit\\material\\vndll64.dll"));
  EXPECT_EQ(Get(Target(u"vnkt_reg.ini")), Get(u"C:\\kit\\material\\vnkt_reg.ini"));  // made in the material folder
  // Nothing was replaced on an empty target, so the backup folder holds the log and no old files.
  EXPECT_EQ(Names(Backup(Addin())), std::vector<std::string>{"varnokeインストールログ.txt"});
  const std::vector<std::u16string> log = {
      u"[varnokeインストールログ]",
      u"インストール作業日時: 20240305-090807.006",
      u"インストールプログラムのバージョン: Version 1.0 Build 1",
      u"Wordから取得したWordのバージョン: 16.0 (64bit)",
      u"Wordから取得した、既定のテンプレートフォルダ（対象フォルダ）: C:\\Users\\u\\Templates",
      u"ファイルコピー元のフォルダ: C:\\kit\\material",
      u"",
      u"(インストール作業の内容)",
      u"対象フォルダに vnkt.dotm をコピーしました。",
      u"対象フォルダに vnktHelp.chm をコピーしました。",
      u"対象フォルダに vndll64.dll をvndll.dll の名前でコピーしました。",
      u"対象フォルダに vnkt_reg.ini をコピーしました。",
      u"サポートが終了している古いファイル vnkt.dot は見つかりませんでした。",
      u"vndll.dll のレジストリ登録に成功しました[regsvr32の戻り値；0]。",
      u"",
      u"(確認結果)",
      u"vnkt.dotm が対象フォルダに存在していることを確認しました。",
      u"vnktHelp.chm が対象フォルダに存在していることを確認しました。",
      u"vndll.dll が対象フォルダに存在していることを確認しました。",
      u"vnkt_reg.ini が対象フォルダに存在していることを確認しました。",
      u"vnkt.dot が、対象フォルダに存在しないことを確認しました。",
      u"vndll.dll のレジストリ登録に成功しています。",
      u"",
      u"(作業結果の判定) **成功**",
  };
  // The whole log is compared, so order counts too: the module is copied before it is registered,
  // and the checks follow all actions.
  EXPECT_EQ(Log(), log);

  // Registered by the real tool, at the installed file.
  EXPECT_NE(Registry().find("VNDLL.Varnoke]"), std::string::npos);
  // The registration tool is a real program outside the sandbox's path names, so the registry text
  // holds the host path of the installed file and not the C: path.
  EXPECT_NE(Registry().find(platform::HostPath(Target(u"vndll.dll"))), std::string::npos);

  // The final report lists the log's action lines, the folder put in.
  std::string actions;
  for (std::size_t i = 8; i < 14; ++i) actions += " / " + platform::Utf16ToUtf8(log[i]);
  const std::vector<std::string> boxes = {
      "varnoke インストール Version 1.0 Build 1 | このプログラムは、「varnoke」を、Wordの既定のテンプレートフォルダにインストールします。 /  / "
      "確認して、OKをクリックしてください。 /  / (OKをクリックすると、Wordの既定のテンプレートフォルダの場所を判定するため、Wordが自動的に起動されます。) / ",
      "varnoke インストール | Wordの既定のテンプレートフォルダ C:\\Users\\u\\Templates に対し、インストール作業が以下のとおり完了しました。 / " +
          actions + " /  / 作業結果の判定: 成功 / ",
  };
  EXPECT_EQ(Boxes(), boxes);
  // Two information icons: neither the confirmation nor a successful report is shown as a warning
  // or an error.
  EXPECT_EQ(icons_, (std::vector<int>{kInformation, kInformation}));

  // Word was asked and quit before anything was copied.
  const std::vector<std::u16string> calls = {u"Create", u"Visible=True", u"ScreenUpdating=True", u"Version",
                                             u"Options", u"DefaultFilePath(2)", u"Quit"};
  // The list must match exactly, so an additional call to Word or a missing Quit fails the test.
  EXPECT_EQ(platform::WordCallLog(), calls);
  EXPECT_FALSE(WordRuns());
  // The second progress window ran to its end.
  const platform::Control* bar = progress_.GetDlgItem(62001);
  // Checked with ASSERT because the next lines read through the pointer.
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->rangeHigh, 800);
  // The last recorded position equals the upper end of the range, so the bar wasn't abandoned part
  // of the way.
  EXPECT_EQ(bar->posHistory.back(), 800);
}

TEST_F(AddinInstallerTest, ReplacedAndObsoleteFilesGoIntoTheBackupFolder) {
  // Each old file has its own content, so the checks below can tell an old file from a new one and
  // notice two files being swapped in the backup.
  Put(Target(u"vnkt.dotm"), "old template");
  Put(Target(u"vndll.dll"), "old module");
  Put(Target(u"vnkt_reg.ini"), "the user's settings");
  Put(Target(u"vnkt.dot"), "obsolete");
  // With this file in the material folder the installer has no need to make its own, unlike in the
  // first-installation test.
  Put(u"C:\\kit\\material\\vnkt_reg.ini", "prepared settings");
  Answer(u"OK");
  Answer(u"OK");
  EXPECT_EQ(Run(Addin()), 0);

  // The obsolete vnkt.dot is gone from the target, while the four current names are the same as
  // after a first installation.
  EXPECT_EQ(Names(kTemplates), (std::vector<std::string>{"vndll.dll", "vnkt.dotm", "vnktHelp.chm", "vnkt_reg.ini"}));
  EXPECT_EQ(Get(Target(u"vnkt.dotm")), "template");
  EXPECT_EQ(Get(Target(u"vnkt_reg.ini")), "prepared settings");  // an existing one is copied as found
  const std::u16string backup = Backup(Addin());
  EXPECT_EQ(Get(backup + u"\\vnkt.dotm"), "old template");
  EXPECT_EQ(Get(backup + u"\\vndll.dll"), "old module");
  // The user's settings aren't merged into the new file; after the run they exist only in the
  // backup.
  EXPECT_EQ(Get(backup + u"\\vnkt_reg.ini"), "the user's settings");
  EXPECT_EQ(Get(backup + u"\\vnkt.dot"), "obsolete");
  const std::vector<std::u16string> actions = {
      u"対象フォルダに vnkt.dotm が既に存在したので、削除し、上書きコピーしました。削除したファイルはバックアップ済です。",
      u"対象フォルダに vnktHelp.chm をコピーしました。",
      u"対象フォルダに vndll.dll が既に存在したので、削除し、vndll64.dll の名前を vndll.dll に変更して上書きコピーしました。削除したファイルはバックアップ済です。",
      u"対象フォルダに vnkt_reg.ini が既に存在したので、削除し、上書きコピーしました。削除したファイルはバックアップ済です。",
      u"サポートが終了している古いファイル vnkt.dot の削除に成功しました。削除したファイルはバックアップ済です。",
      u"vndll.dll のレジストリ登録に成功しました[regsvr32の戻り値；0]。",
  };
  // The wording differs from a first installation: each replaced file is reported as deleted and
  // backed up, while the help file, which had no predecessor, is reported as simply copied.
  EXPECT_EQ(Actions(), actions);
  EXPECT_EQ(Log().back(), u"(作業結果の判定) **成功**");
}

TEST_F(AddinInstallerTest, GoingOnWhileWordRunsTakesTheBitnessOfTheLastWord) {
  // A 32-bit Word is open; the Word the installer starts comes later in the
  // snapshot and decides the bitness.
  platform::SetProcesses({{0, u"explorer.exe"}, {0, u"WINWORD.EXE", true}});
  // One answer more than in a first installation, since the warning about the running Word comes
  // between the confirmation and the report.
  Answer(u"OK");  // the confirmation
  Answer(u"OK");  // the warning about the running Word
  Answer(u"OK");  // the final report
  EXPECT_EQ(Run(Addin()), 0);
  EXPECT_TRUE(Boxes()[1].starts_with("varnoke インストール Version 1.0 Build 1 | 閉じられていないWord(winword.exe)を検出したため、作業を中断しました。"))
      << Boxes()[1];
  // The snapshot then holds the 32-bit Word first and the started 64-bit one after it. Taking the
  // first would log 32bit and choose the other module.
  EXPECT_EQ(Log()[3], u"Wordから取得したWordのバージョン: 16.0 (64bit)");
  // Index 2 is the module's line, after the template and the help file.
  EXPECT_EQ(Actions()[2], u"対象フォルダに vndll64.dll をvndll.dll の名前でコピーしました。");
  EXPECT_EQ(Log().back(), u"(作業結果の判定) **成功**");
}

// Each case stops the run at a different point, before or after Word is started, and must leave
// the machine as it was. Run still returns 0, so a refusal can be told only from the boxes, the
// icons and the disk, not from the exit code.
TEST_F(AddinInstallerTest, RefusalsChangeNothing) {
  const struct {
    const char* name;
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*setUp)();
    std::vector<std::u16string> answers;
    // One icon for each box in order; kHand at the end separates an unsuitable Word from a
    // cancelled installation, which ends with kInformation.
    std::vector<int> icons;
    const char* lastBox;  // the start of the last box shown
    // False where the run ends before Word is started: missing rights, a cancelled confirmation or
    // a cancelled warning.
    bool wordAsked;
  } cases[] = {
      {"no administrator rights", [] { platform::SetRunningAsAdministrator(false); }, {u"OK", u"OK"},
       {kExclamation, kInformation}, "varnoke インストール | インストールはキャンセルされました。", false},
      {"confirmation cancelled", [] {}, {u"キャンセル", u"OK"}, {kInformation, kInformation},
       "varnoke インストール | インストールはキャンセルされました。", false},
      {"Word running, warning cancelled",
       [] { platform::SetProcesses({{0, u"explorer.exe"}, {0, u"WINWORD.EXE"}}); },
       {u"OK", u"キャンセル", u"OK"}, {kInformation, kInformation, kInformation},
       "varnoke インストール | インストールはキャンセルされました。", false},
      {"Word 14.0", [] { SetWord([](platform::WordAnswers& w) { w.version = u"14.0"; }); }, {u"OK", u"OK"},
       {kInformation, kHand},
       "varnoke インストール Version 1.0 Build 1 | このプログラムでインストールされる「varnoke」は、Word2013以降"
       "(application.version の値が 15.0以降)に対応しています。 /  / 検出されたWordのバージョン 14.0 が適合しないため、",
       true},
      {"Word 14.9", [] { SetWord([](platform::WordAnswers& w) { w.version = u"14.9"; }); }, {u"OK", u"OK"},
       {kInformation, kHand}, "varnoke インストール Version 1.0 Build 1 | このプログラムでインストールされる", true},
      // Former fault: the version was read as 140.7015 and passed.
      {"Word 14.0.7015", [] { SetWord([](platform::WordAnswers& w) { w.version = u"14.0.7015"; }); },
       {u"OK", u"OK"}, {kInformation, kHand},
       "varnoke インストール Version 1.0 Build 1 | このプログラムでインストールされる", true},
      // Former fault: every file went to the root of drive C:.
      {"an empty DefaultFilePath", [] { SetWord([](platform::WordAnswers& w) { w.userTemplatesPath = u""; }); },
       {u"OK", u"OK"}, {kInformation, kHand},
       "varnoke インストール Version 1.0 Build 1 | Wordから取得したインストール先のフォルダ(DefaultFilePath)が空でした。"
       " /  / インストール先が分からないため、インストール処理を中止します。ファイルは何も変更されていません。",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes before the case's own setUp, which then changes single settings of the fresh machine.
    FreshMachine();
    // A run that went ahead would move this obsolete file into the backup, so finding it untouched
    // shows that no file work began.
    Put(Target(u"vnkt.dot"), "obsolete");
    c.setUp();
    for (const auto& a : c.answers) Answer(a);
    EXPECT_EQ(Run(Addin()), 0);
    ExpectNothingChanged({"vnkt.dot"});
    // With an empty template folder a target such as "\vnkt.dotm" would land in the root of the
    // drive. Listing the root catches that, which the check of Word's folder can't.
    EXPECT_EQ(Names(u"C:\\"), (std::vector<std::string>{"Users", "dot", "kit"}));
    // Boxes().back() below needs at least one box.
    ASSERT_FALSE(Boxes().empty());
    EXPECT_TRUE(Boxes().back().starts_with(c.lastBox)) << Boxes().back();
    EXPECT_EQ(icons_, c.icons);
    EXPECT_EQ(!platform::WordCallLog().empty(), c.wordAsked);
    // Tied to wordAsked because in the "Word running" case the user's own Word is still open
    // afterwards, and rightly so.
    EXPECT_FALSE(WordRuns() && c.wordAsked);  // the Word it started has quit
  }
}

// Every call the installer makes to Word is made to fail in turn. Up to DefaultFilePath, a failure
// must still be followed by Quit; when Quit itself fails, Word stays open and the message has to
// tell the user.
TEST_F(AddinInstallerTest, AFailedWordStartOrCallStopsWithNothingChanged) {
  const struct {
    const char16_t* failing;  // the failing call, "" for a Word that is not installed
    const char* named;        // what the message names
    // "Quit" here proves that the installer closed Word after the failure. For a Word that isn't
    // installed there are no calls at all, which is compared as "".
    const char* lastCall;     // the last call Word received
    bool wordLeftRunning;
  } cases[] = {
      {u"", "Wordの起動", "", false},
      {u"Create", "Wordの起動", "Create failed", false},
      {u"Visible", "Visible の設定", "Quit", false},
      {u"ScreenUpdating", "ScreenUpdating の設定", "Quit", false},
      {u"Version", "Version の取得", "Quit", false},
      {u"Options", "Options の取得", "Quit", false},
      {u"DefaultFilePath", "DefaultFilePath の取得", "Quit", false},
      {u"Quit", "Quit の呼び出し", "Quit failed", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    FreshMachine();
    if (*c.failing == u'\0') {
      platform::SetWordAnswers(std::nullopt);
    } else {
      // A copy of the current answers with one field changed, so the calls before the failing one
      // still succeed.
      auto word = *platform::CurrentWordAnswers();
      word.failingCall = c.failing;
      platform::SetWordAnswers(word);
    }
    Answer(u"OK");
    Answer(u"OK");
    EXPECT_EQ(Run(Addin()), 0);
    ExpectNothingChanged({});
    // The confirmation and the error; no final report follows.
    ASSERT_EQ(Boxes().size(), 2u);
    const std::string box = Boxes()[1];
    EXPECT_NE(box.find("Wordを自動的に起動して、バージョンとフォルダの情報を取得することができませんでした。"), std::string::npos);
    // The failed step is named together with an error code. The test checks that a hexadecimal
    // code follows but leaves its value open.
    EXPECT_NE(box.find(std::string("(失敗した処理: ") + c.named + "　エラーコード: 0x"), std::string::npos) << box;
    // An equality of two conditions: the hint about a Word left open must appear in the Quit case
    // and must not appear in the others.
    EXPECT_EQ(box.find("Wordが起動したままになっている場合は") != std::string::npos, c.wordLeftRunning);
    EXPECT_EQ(icons_.back(), kHand);
    const auto& calls = platform::WordCallLog();
    // The call log marks a call that failed itself, as in "Create failed", so the last entry shows
    // whether Quit was reached and how it ended.
    EXPECT_EQ(calls.empty() ? "" : platform::Utf16ToUtf8(calls.back()), c.lastCall);
    EXPECT_EQ(WordRuns(), c.wordLeftRunning);
  }
}

TEST_F(AddinInstallerTest, UnknownBitnessInstallsNoModuleAndFails) {
  // Word's process does not show in the snapshot: the bitness is unknown.
  SetWord([](platform::WordAnswers& w) { w.listed = false; });
  // The old module is a copy of the real one, so the registration tool can load it. Registration
  // then succeeds, and the failed verdict can come only from the module that wasn't installed.
  std::filesystem::copy_file(platform::HostPath(u"C:\\kit\\material\\vndll64.dll"), platform::HostPath(Target(u"vndll.dll")));
  const std::string oldModule = Get(Target(u"vndll.dll"));
  Answer(u"OK");
  Answer(u"OK");
  EXPECT_EQ(Run(Addin()), 0);

  EXPECT_EQ(Log()[3], u"Wordから取得したWordのバージョン: 16.0 (64bitか32bitかは不明)");
  // A run with known bitness has six actions; the module's copy is the one left out.
  EXPECT_EQ(Actions().size(), 5u);  // three copies, the obsolete file, the registration of the old module
  EXPECT_EQ(Actions().back(), u"vndll.dll のレジストリ登録に成功しました[regsvr32の戻り値；0]。");
  const std::vector<std::u16string> checks = {
      u"vnkt.dotm が対象フォルダに存在していることを確認しました。",
      u"vnktHelp.chm が対象フォルダに存在していることを確認しました。",
      u"vnkt_reg.ini が対象フォルダに存在していることを確認しました。",
      u"(エラー)Wordのビット数(32bit/64bit)を判定できなかったため、vndll.dll はインストールされていません。",
      u"vnkt.dot が、対象フォルダに存在しないことを確認しました。",
      u"vndll.dll のレジストリ登録に成功しています。",
  };
  // The module's error takes the place of its existence check and comes after the settings file.
  // That vndll.dll is present doesn't count, because this run didn't put it there.
  EXPECT_EQ(Checks(), checks);
  EXPECT_EQ(Log().back(), u"(作業結果の判定) **失敗**");
  // A failed verdict adds a pointer to the log, which the report of a successful run doesn't have.
  EXPECT_TRUE(Boxes().back().ends_with("作業結果の判定: 失敗 / ※作業内容の詳細については、varnokeインストールログを参照してください。 / "));
  // With no replacement to offer, the installer must not remove or alter the module already there.
  EXPECT_EQ(Get(Target(u"vndll.dll")), oldModule);
}

TEST_F(AddinInstallerTest, WithoutItsBackupFolderTheRunStopsBeforeTheFirstMove) {
  // Something already has the backup folder's name: the folder cannot be
  // made, and a file moved "into" it would replace that file instead.
  Put(Backup(Addin()), "not a folder");
  // One file that would be replaced and one that would be removed: both kinds of move must be held
  // back.
  Put(Target(u"vnkt.dotm"), "old template");
  Put(Target(u"vnkt.dot"), "obsolete");
  Answer(u"OK");
  Answer(u"OK");
  EXPECT_EQ(Run(Addin()), 0);

  // Had the run gone on, vnkt.dot would be gone and the new module, help and settings files would
  // be listed here.
  EXPECT_EQ(Names(kTemplates), (std::vector<std::string>{"vnkt.dot", "vnkt.dotm"}));
  EXPECT_EQ(Get(Target(u"vnkt.dotm")), "old template");
  // The file that blocks the name must survive with its content, as it isn't the installer's to
  // replace.
  EXPECT_EQ(Get(Backup(Addin())), "not a folder");
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_TRUE(Boxes()[1].starts_with("varnoke インストール Version 1.0 Build 1 | バックアップフォルダを作成できなかったため、インストール処理を中止します。 /  / C:\\kit\\setup\\varnokeインストールログとバックアップ_20240305-090807.006 /  / "));
  EXPECT_EQ(icons_.back(), kHand);
  EXPECT_EQ(Registry(), "");

  // A move counts only when the file arrived in the folder.
  EXPECT_FALSE(MoveIntoBackup(Target(u"vnkt.dot"), u"vnkt.dot", Backup(Addin())));
  EXPECT_EQ(Get(Backup(Addin())), "not a folder");
  EXPECT_FALSE(MoveIntoBackup(Target(u"vnkt.dot"), u"vnkt.dot", u"C:\\kit\\setup\\nofolder"));
  EXPECT_EQ(Get(Target(u"vnkt.dot")), "obsolete");
}

TEST_F(AddinInstallerTest, FailedEntriesBecomeErrorsAndTheOthersProceed) {
  // The help file is missing from the material; a folder named vndll.dll
  // cannot be moved away, so the module is not copied over it, and the
  // registration tool cannot load it.
  platform::CreateFolders(u"C:\\kit\\material");
  // Asserted, because if the help file were still there the run would copy it and the expected
  // error lines would make no sense.
  ASSERT_EQ(std::remove(platform::HostPath(u"C:\\kit\\material\\vnktHelp.chm").c_str()), 0);
  // A folder with the module's name makes the target look occupied although there is no module in
  // it.
  platform::CreateFolders(Target(u"vndll.dll"));
  Answer(u"OK");
  Answer(u"OK");
  EXPECT_EQ(Run(Addin()), 0);

  const std::vector<std::u16string> actions = {
      u"対象フォルダに vnkt.dotm をコピーしました。",
      u"(失敗)コピー元のフォルダに vnktHelp.chm がありませんので、コピーすることができません。",
      u"(失敗)対象フォルダに vndll.dll が既に存在したので、 vndll.dll の（名前変更を伴う）上書きコピーのために削除を試みましたが、失敗しました。",
      u"対象フォルダに vnkt_reg.ini をコピーしました。",
      u"サポートが終了している古いファイル vnkt.dot は見つかりませんでした。",
      u"vndll.dll のレジストリ登録に失敗しました[regsvr32の戻り値；1]。",
  };
  // The settings file is copied after two failed entries, so one failure doesn't end the run.
  // Registration is tried even without a new module and reports the tool's return value 1.
  EXPECT_EQ(Actions(), actions);
  const std::vector<std::u16string> checks = {
      u"vnkt.dotm が対象フォルダに存在していることを確認しました。",
      u"(エラー)vnktHelp.chm が、対象フォルダに存在していません。",
      u"(エラー)vndll.dll が対象フォルダに存在していますが、このファイルは今回のインストール作業によって正しくコピーされたファイルではありません。",
      u"vnkt_reg.ini が対象フォルダに存在していることを確認しました。",
      u"vnkt.dot が、対象フォルダに存在しないことを確認しました。",
      u"(エラー)vndll.dll のレジストリ登録に失敗しています。",
  };
  // For vndll.dll the name exists in the target, yet the check reports an error: presence alone
  // isn't enough, the entry must also have been copied in this run.
  EXPECT_EQ(Checks(), checks);
  // The entries that succeeded don't outweigh the failed ones in the verdict.
  EXPECT_EQ(Log().back(), u"(作業結果の判定) **失敗**");
}

TEST_F(AddinInstallerTest, ARegistrationToolThatCannotStartIsReported) {
  // An empty program for regsvr32 makes the start itself fail. That differs from the previous
  // test, where the tool ran and returned 1.
  platform::SetSystemProgram(u"regsvr32", "");
  Answer(u"OK");
  Answer(u"OK");
  EXPECT_EQ(Run(Addin()), 0);
  // The action line names the failed start and carries no return value, because there is none.
  EXPECT_EQ(Actions().back(), u"vndll.dll をレジストリに登録しようとしましたが、regsvr32の起動に失敗しました。");
  // The check doesn't distinguish the two causes; it has the same text as when the tool ran and
  // failed.
  EXPECT_EQ(Checks().back(), u"(エラー)vndll.dll のレジストリ登録に失敗しています。");
  EXPECT_EQ(Log().back(), u"(作業結果の判定) **失敗**");
}

TEST_F(AddinInstallerTest, WithoutOleNothingIsShown) {
  platform::SimulateOleInitializeFailure(true);
  // The entry point is called directly because its own return value matters here: -1, where the
  // refusals and failures inside the procedure return 0.
  EXPECT_EQ(AddinInstallerMain(nullptr, nullptr, u"/ignored", 1), -1);
  // Without OLE the program must end before its first box and before it touches Word.
  EXPECT_TRUE(ui_.TranscriptLines().empty());
  EXPECT_TRUE(platform::WordCallLog().empty());
}

}  // namespace
