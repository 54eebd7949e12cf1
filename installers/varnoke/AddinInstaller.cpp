/*
 * Describes the add-in installation as data and passes it to the general installer procedure. The
 * profile carries texts, switches and two function pointers, so the differences between installers
 * lie in the profile and not in the procedure's steps.
 */
#include "installers/varnoke/AddinInstaller.h"

#include "foundation/ui/Progress.h"
#include "installers/shared/DefaultSettings.h"
#include "installers/varnoke/InstallerProcedure.h"
#include "platform/ui/WinUiTypes.h"

BstrList AddinCopyEntries(int bitness) {
  BstrList entries;
  entries.Add(u"vnkt.dotm");
  entries.Add(u"vnktHelp.chm");
  // SplitCopyEntry reads the text before "=>" as the source and the text after it as the target,
  // so both variants arrive under one name. With bitness 0 the list stays at two entries.
  if (bitness == 64) entries.Add(u"vndll64.dll=>vndll.dll");
  if (bitness == 32) entries.Add(u"vndll32.dll=>vndll.dll");
  return entries;
}

const InstallerProfile& AddinInstallerProfile() {
  // Built once, on the first call; later calls return a reference to the same object.
  static const InstallerProfile profile = [] {
    InstallerProfile p;
    p.captionBase = u"varnoke インストール";
    p.confirmation =
        u"このプログラムは、「varnoke」を、"
        u"Wordの既定のテンプレートフォルダにインストールします。\r\r"
        u"確認して、OKをクリックしてください。\r\r"
        u"(OKをクリックすると、Wordの既定のテンプレートフォルダの場所を判定するため、Wordが自動的に起動されます。)\r";
    // This repeats the confirmation's closing paragraph, so a change of wording belongs in both
    // places.
    p.wordRunningLastPart =
        u"(OKをクリックすると、Wordの既定のテンプレートフォルダの場所を判定するため、Wordが自動的に起動されます。)\r";
    p.versionRefusalFirstPart =
        u"このプログラムでインストールされる「varnoke」は、Word2013以降(application.version の値が 15.0以降)に対応しています。\r\r";
    p.versionRefusalIcon = MB_ICONHAND;
    p.reportFirstPart = u"Wordの既定のテンプレートフォルダ ~*~ に対し、インストール作業が以下のとおり完了しました。\r\r";
    p.reportLogPointer = u"※作業内容の詳細については、varnokeインストールログを参照してください。\r";
    p.requiresAdministrator = true;
    p.targetFolder = WordTargetFolder::UserTemplates;
    // A function is stored instead of a list because the entries depend on Word's bitness, which
    // is found at run time.
    p.copyEntries = &AddinCopyEntries;
    p.prepareSettings = &CreateDefaultSettingsFile;
    p.settingsEntry = u"vnkt_reg.ini";
    p.deleteEntry = u"vnkt.dot";
    p.showsProgress = true;
    p.registersModule = true;
    p.backupFolderPrefix = u"\\varnokeインストールログとバックアップ_";
    p.logFileName = u"varnokeインストールログ.txt";
    p.logTitle = u"[varnokeインストールログ]";
    // The trailing ": " is needed because InstallLogHeaderLines appends the folder without a
    // separator.
    p.logFolderLabel = u"Wordから取得した、既定のテンプレートフォルダ（対象フォルダ）: ";
    return p;
  }();
  return profile;
}

int AddinInstallerMain(void*, void*, const char16_t*, int) {
  // One progress window object serves both windows of the run.
  CProgress progress;
  return RunInstallerProcedure(AddinInstallerProfile(), progress);
}
