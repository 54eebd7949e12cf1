/*
 * Carries one installer run from the first question to the report, with the results of each step
 * gathered in an InstallWork. Word's answers and the program's own folder give its paths, the
 * copy, delete and registration steps add action lines, and the verification adds check lines. The
 * log is built from both lists, the verdict from the check lines and the report from the action
 * lines. Each early return stands before CopyEntries, and the messages that say nothing was
 * changed depend on that order.
 */
#include "installers/varnoke/InstallerProcedure.h"

#include <cstdio>
#include <string>

#include "foundation/store/DateTimeStamp.h"
#include "foundation/store/VersionText.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "installers/shared/ExePath.h"
#include "installers/shared/InstallLog.h"
#include "installers/shared/ProcessList.h"
#include "installers/shared/UserAdmin.h"
#include "installers/varnoke/BackupFolder.h"
#include "installers/varnoke/FileSteps.h"
#include "installers/varnoke/InstallWork.h"
#include "installers/varnoke/ProgressSteps.h"
#include "installers/varnoke/Registration.h"
#include "installers/varnoke/WordQuery.h"
#include "platform/com/Ole.h"

namespace {

constexpr std::u16string_view kNoAdministrator =
    u"このプログラムはレジストリの変更作業を行うため、管理者権限で実行する必要があります。\r"
    u"管理者権限での実行を検出できなかったので、インストールを中止します。\r\r"
    u"プログラムの.exeファイルを右クリックして、「管理者として実行」を選択して実行してください。\r\r";

constexpr std::u16string_view kWordRunning =
    u"閉じられていないWord(winword.exe)を検出したため、作業を中断しました。\r\r"
    u"Wordが実行されている場合、インストール作業に失敗する可能性があるので、終了させてください。\r\r"
    u"Wordが実行されていない状態を確認して、OKをクリックしてください。\r\r";

constexpr std::u16string_view kCancelled = u"インストールはキャンセルされました。";

constexpr std::u16string_view kNoModule =
    u"(エラー)Wordのビット数(32bit/64bit)を判定できなかったため、vndll.dll はインストールされていません。";

// The bound is inclusive: a version read as 14 is refused, while "15.0" and "16.0" go on.
constexpr double kLastRefusedVersion = 14.9;

/// OLE for the thread while the run lasts.
class OleScope {
 public:
  // S_FALSE, returned when the thread already had OLE, counts as success here, and it too needs
  // its own OleUninitialize.
  OleScope() : ok_(SUCCEEDED(OleInitialize(nullptr))) {}
  ~OleScope() {
    if (ok_) OleUninitialize();
  }
  // A copy would call OleUninitialize a second time for one initialisation.
  OleScope(const OleScope&) = delete;
  OleScope& operator=(const OleScope&) = delete;
  [[nodiscard]] bool Ok() const { return ok_; }

 private:
  bool ok_;
};

// The padding gives exactly eight digits for a 32-bit value, so the copy of eight characters
// leaves out only the terminator: E_FAIL becomes "80004005" and S_FALSE "00000001".
std::u16string Hex8(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(hr));
  return std::u16string(text, text + 8);
}

std::u16string WordFailureText(const WordQueryFailure& failure) {
  std::u16string text =
      u"Wordを自動的に起動して、バージョンとフォルダの情報を取得することができませんでした。\r\r"
      u"(失敗した処理: " + failure.call + u"　エラーコード: 0x" + Hex8(failure.result) + u")\r\r"
      u"インストール処理を中止します。ファイルは何も変更されていません。\r";
  if (failure.wordMayRun)
    text += u"\rWordが起動したままになっている場合は、Wordを終了させてください。\r";
  return text;
}

// Word gave the folder as an empty text: every file would go to the root of
// the current drive.
std::u16string NoTargetFolderText(WordTargetFolder folder) {
  const std::u16string property = folder == WordTargetFolder::Startup ? u"StartupPath" : u"DefaultFilePath";
  return u"Wordから取得したインストール先のフォルダ(" + property + u")が空でした。\r\r"
         u"インストール先が分からないため、インストール処理を中止します。ファイルは何も変更されていません。\r";
}

std::u16string BackupMissingText(const std::u16string& folder) {
  return u"バックアップフォルダを作成できなかったため、インストール処理を中止します。\r\r" + folder +
         u"\r\r対象フォルダのファイルは何も変更されていません。\r";
}

// The two lists must be different ones: the count is read anew on each pass, so a list appended to
// itself would keep growing.
void AppendLines(BstrList& to, const BstrList& lines) {
  for (std::int64_t i = 0; i < lines.Count(); ++i) to.Add(lines.GetAt(i));
}

}  // namespace

int RunInstallerProcedure(const InstallerProfile& profile, CProgress& progress) {
  // Declared first so that it is destroyed last, after the other locals, on whichever path the
  // function returns.
  const OleScope ole;
  if (!ole.Ok()) return -1;

  CCustomMessageBox box;
  box.SetLineStartCheck(profile.messageBoxLineStartCheck);
  const std::u16string programVersion = GetFileProductVersion(GetExePath());
  const std::u16string caption = std::u16string(profile.captionBase) + u" " + programVersion;
  auto show = [&](std::u16string_view text, unsigned style) { return box.Show(text, caption, style); };
  auto cancel = [&] {
    box.Show(kCancelled, profile.captionBase, MB_OK | MB_ICONINFORMATION);
    return 0;
  };

  // Questions before anything happens.
  if (profile.requiresAdministrator && !IsUserAdmin()) {
    show(kNoAdministrator, MB_OK | MB_ICONEXCLAMATION);
    return cancel();
  }
  // Cancel is the default button, so a stray Enter does not start the installation. Any answer but
  // IDOK, such as closing the box, also cancels.
  if (show(profile.confirmation, MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2) != IDOK)
    return cancel();
  // The box appears only when Word is in the process list. OK goes on without looking at the list
  // again, so Word may still be open from here on.
  if (ListProcessNames().Contains(u"winword.exe") &&
      show(std::u16string(kWordRunning) + std::u16string(profile.wordRunningLastPart),
           MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2) != IDOK)
    return cancel();

  // What Word says.
  WordFacts word;
  WordQueryFailure failure;
  if (!QueryWord(profile.targetFolder, progress, word, failure)) {
    show(WordFailureText(failure), MB_OK | MB_ICONHAND);
    return 0;
  }
  if (StrToDouble(word.version, 0) <= kLastRefusedVersion) {
    show(std::u16string(profile.versionRefusalFirstPart) + u"検出されたWordのバージョン " + word.version +
             u" が適合しないため、インストールできません。\r\r" + u"インストール処理を中止します。\r",
         MB_OK | profile.versionRefusalIcon);
    return 0;
  }
  if (word.targetFolder.empty()) {
    show(NoTargetFolderText(profile.targetFolder), MB_OK | MB_ICONHAND);
    return 0;
  }

  // The files and folders of the run.
  InstallWork work;
  work.targetFolder = word.targetFolder;
  const std::u16string exeFolder = GetExeFolder();
  // The last folder name is cut off first: a program in C:\setup\bin takes its files from
  // C:\setup\material.
  work.materialFolder = LeftOfLast(exeFolder, u"\\") + u"\\material";
  // A profile must supply this function; unlike prepareSettings it is called without a test for
  // null.
  work.copyEntries = profile.copyEntries(word.bitness);

  ProgressSteps steps(progress, profile.showsProgress);
  // The range has to cover the positions passed to Step, which run from 0 to 800 with
  // RegisterModule's 400 in between.
  steps.Open(800);
  if (profile.prepareSettings != nullptr) {
    steps.Step(u"設定ファイルを準備しています...", 0);
    profile.prepareSettings(work.materialFolder);
    // Added only after the settings file has been prepared, and before CopyEntries walks the list.
    work.copyEntries.Add(profile.settingsEntry);
  }
  work.deleteEntries.Add(profile.deleteEntry);

  steps.Step(u"バックアップフォルダを準備しています...", 100);
  steps.Pause(100);
  DateTimeStamp stamp;
  // The time is taken once, so the folder's name and the log header carry the same stamp.
  stamp.SetNowLocal();
  work.backupFolder = exeFolder + std::u16string(profile.backupFolderPrefix) + stamp.ToText();
  if (!MakeBackupFolder(work.backupFolder)) {
    // Without the folder a replaced file would have nowhere to go: the shell
    // would rename it to the folder's path and the next one would overwrite it.
    steps.Close();
    show(BackupMissingText(work.backupFolder), MB_OK | MB_ICONHAND);
    return 0;
  }

  BstrList log = InstallLogHeaderLines({std::u16string(profile.logTitle), stamp.ToText(), programVersion,
                                        word.version, word.bitness,
                                        std::u16string(profile.logFolderLabel), work.targetFolder,
                                        work.materialFolder});

  // The work.
  CopyEntries(work, steps);
  DeleteEntries(work, steps);
  // Has to follow the copies, because it registers whatever vndll.dll it finds in the target
  // folder.
  if (profile.registersModule) RegisterModule(work, steps);
  log.Add(u"");
  log.Add(u"(インストール作業の内容)");
  // The log takes its action lines here, so a step that adds one later would show it in the report
  // but not in the log.
  AppendLines(log, work.actionLines);

  // What it left.
  steps.Step(u"作業結果を確認しています...", 500);
  steps.Pause(100);
  VerifyCopies(work, steps);
  if (profile.registersModule && word.bitness == 0) work.checkLines.Add(kNoModule);
  VerifyDeletes(work, steps);
  if (profile.registersModule) VerifyRegistration(work);
  // Must come after the last check line is added, since an error line added later would not change
  // the verdict.
  const std::u16string verdict = CountErrorLines(work.checkLines) == 0 ? u"成功" : u"失敗";

  log.Add(u"");
  log.Add(u"(確認結果)");
  AppendLines(log, work.checkLines);
  log.Add(u"");
  log.Add(VerdictLine(verdict));
  steps.Step(u"ログファイルを保存しています...", 700);
  steps.Pause(100);
  WriteInstallLog(log, work.backupFolder, profile.logFileName);

  steps.Step(u"終了しています...", 800);
  steps.Pause(150);
  steps.Close();

  std::u16string report = std::u16string(profile.reportFirstPart) + work.actionLines.Join(u"\r") +
                          u"\r\r" + u"作業結果の判定: " + verdict + u"\r";
  if (verdict == u"失敗") report += profile.reportLogPointer;
  // Done on the finished text, so the mark is replaced wherever it stands, in the log pointer as
  // well as in the first part.
  ReplaceAll(report, u"~*~", work.targetFolder);
  box.Show(report, profile.captionBase, MB_OK | MB_ICONINFORMATION);
  return 0;
}
