/*
 * Saves a log text to a time-stamped file and edits the stored log switch through a dialog. Both
 * jobs work through the KernelApi they are given, which leads to the target folder, the settings
 * file and the help file. They share no state here: the switch is stored for others to read and
 * does not affect WriteDebugLogFile.
 */
#include "kernel/frame/DebugLog.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "kernel/api/KernelApi.h"
#include "kernel/frame/InternalLogSwitchDialog.h"
#include "kernel/frame/Messages.h"
#include "foundation/store/IniFile.h"
#include "foundation/store/TextFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "platform/os/LocalTime.h"
#include "platform/os/Utf8.h"
#include "platform/ui/ShellServices.h"

std::u16string DebugLogFilePath(KernelApi& k) {
  SYSTEMTIME t;
  GetLocalTime(&t);
  // Wide enough for any field values, so the stamp is never cut.
  char stamp[64];
  // 5 March 2024, 09:07:02.045 gives "20240305-090702-045"; the zero padding makes names sort by
  // time.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d-%03d", int{t.wYear},
                int{t.wMonth}, int{t.wDay}, int{t.wHour}, int{t.wMinute}, int{t.wSecond},
                int{t.wMilliseconds});
  return k.State().DotFolder + u"\\vnkt_DebugLog_" + platform::Utf8ToUtf16(stamp) + u".txt";
}

bool WriteDebugLogFile(KernelApi& k, std::u16string_view text, std::u16string_view caption) {
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const std::u16string path = DebugLogFilePath(k);
  CCustomMessageBox box;
  InitMessageBox(k, box);
  if (!WriteTextFileUtf8(path, text)) {
    box.Show(u"ログテキストを以下のファイル名で出力できませんでした。\n" + path, caption,
             MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  const int answer = box.Show(
      u"ログテキストを以下のファイル名で出力しました。\n" + path + u"\nすぐに閲覧しますか？", caption,
      MB_YESNO);
  if (answer == IDYES) ShellExecuteW(nullptr, u"open", path, u"", u"", SW_SHOWNORMAL);
  return true;
}

void InternalLogSwitchDialog(KernelApi& k) {
  std::int64_t stored = 0;
  {
    // The inner scope ends this object before the modal dialog runs; a changed value is written
    // through a new one.
    CIniFile ini(SettingsFilePath(k));
    stored = ini.GetInt(u"InternalLog", u"LogSwitch", 0);
  }
  CInternalLogSwitch dlg;
  dlg.Switch = stored;
  dlg.SetHelp(k.GetHelpFilePath(), 0);
  dlg.DoModal(nullptr);
  if (!dlg.Confirmed || dlg.Switch == stored) return;
  CIniFile ini(SettingsFilePath(k));
  ini.SetInt(u"InternalLog", u"LogSwitch", dlg.Switch);
  ini.Save();
}

void DebugPrint(std::u16string_view) {}
void DebugPrintRaw(std::u16string_view) {}
void DebugCheckpoint() {}
