// options/file/SaveOptionsCommand.cpp - the group dialog, the save dialog, the file and its report.
#include "options/file/SaveOptionsCommand.h"

#include "foundation/store/IniFile.h"
#include "foundation/store/TextFile.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "options/file/ExportOptionSet.h"
#include "options/file/OptionFileDialogs.h"
#include "options/file/OptionFileWriter.h"

void SaveOptionsCommand(KernelApi& k) {
  CCustomMessageBox box;
  InitMessageBox(k, box);
  CExportOptionSet groups;
  groups.HelpFile = k.GetHelpFilePath();
  groups.HelpTopic = 10502;
  groups.DoModal();
  if (groups.Confirmed != 1) return;

  const std::u16string title = u"オプション設定を保存するファイル名を指定してください。 - varnoke";
  CIniFile ini(SettingsFilePath(k));
  const std::u16string start = ini.GetString(u"Option", kLastAccessFolderKey, k.State().DotFolder);
  const std::u16string path = OptionFileSaveDialog(title, start);
  if (path.empty()) return;

  std::u16string log = u"保存先ファイル名 ; " + path + u"\r\r";
  {
    // A store of its own: `ini` must keep what it read for the file below,
    // also when this save fails and its store forgets its change.
    CIniFile last(SettingsFilePath(k));
    SaveSettingsOrTell(last, last.SetString(u"Option", kLastAccessFolderKey, LeftOfLast(path, u"\\")), box,
                       u"設定ファイルの保存");
  }

  const OptionFileText file = BuildOptionFileText(ini, groups.SaveGroups, ShortVersionText(k.State().Version));
  if (!WriteTextFileUtf8(path, file.Text)) {
    TellSettingsNotWritten(box, u"設定ファイルの保存", path);
    return;
  }
  log += file.SaveLog;
  box.ShowInfo(u"設定の保存が完了しました。以下は保存した内容のログです ;\r\r" + log, u"設定ファイルの保存");
}
