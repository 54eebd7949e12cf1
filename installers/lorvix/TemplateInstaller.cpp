/*
 * Configures the shared installer procedure to put Lorvix.dotm into Word's startup folder. The
 * entry point hands RunInstallerProcedure a profile of message texts, target folder and switches,
 * and the profile points to the function that lists the files to copy.
 */
#include "installers/lorvix/TemplateInstaller.h"

#include "foundation/ui/Progress.h"
#include "installers/varnoke/InstallerProcedure.h"
#include "platform/ui/WinUiTypes.h"

namespace {

// The argument is ignored because the list is the same for every value; it is there to fit the
// profile's copyEntries pointer.
BstrList TemplateCopyEntries(int) {
  BstrList entries;
  entries.Add(u"Lorvix.dotm");
  return entries;
}

}  // namespace

const InstallerProfile& TemplateInstallerProfile() {
  // The lambda runs once, on the first call; later calls return the same object, so the reference
  // stays valid.
  static const InstallerProfile profile = [] {
    InstallerProfile p;
    p.captionBase = u"ロルヴィクス(Lorvix.dotm)のインストール";
    p.confirmation =
        u"このプログラムは、ロルヴィクス Lorvix.dotm を、"
        u"Wordのスタートアップフォルダにインストールします。\r\r"
        u"[ロルヴィクスは、作者が作成した補助プログラムです。]\r\r"
        u"確認して、OKをクリックしてください。\r\r"
        u"(OKをクリックすると、Wordのスタートアップフォルダの場所を判定するため、Wordが自動的に起動されます。)\r\r";
    p.wordRunningLastPart =
        u"(OKをクリックすると、Wordのスタートアップフォルダの場所を判定するため、Wordが自動的に起動されます。)\r\r";
    p.versionRefusalFirstPart =
        u"このプログラムでインストールされるWordテンプレートは、Word2013以降(application.version の値が 15.0以降)に対応しています。\r\r";
    p.versionRefusalIcon = MB_ICONINFORMATION;
    p.reportFirstPart = u"Wordのスタートアップフォルダ ~*~ に対し、インストール作業が以下のとおり完了しました。\r\r";
    p.reportLogPointer = u"※作業内容の詳細については、ロルヴィクスインストールログを参照してください。\r";
    p.messageBoxLineStartCheck = false;
    p.requiresAdministrator = false;
    p.targetFolder = WordTargetFolder::Startup;
    p.copyEntries = &TemplateCopyEntries;
    // Not the copied file: this name ends in .dot, the copied one in .dotm.
    p.deleteEntry = u"Lorvix.dot";
    p.showsProgress = false;
    p.registersModule = false;
    p.backupFolderPrefix = u"\\ロルヴィクスインストールログとバックアップ_";
    p.logFileName = u"ロルヴィクスインストールログ.txt";
    p.logTitle = u"[ロルヴィクスインストールログ]";
    p.logFolderLabel = u"Wordから取得したスタートアップフォルダ（対象フォルダ）: ";
    return p;
  }();
  return profile;
}

int TemplateInstallerMain(void*, void*, const char16_t*, int) {
  CProgress progress;
  return RunInstallerProcedure(TemplateInstallerProfile(), progress);
}
