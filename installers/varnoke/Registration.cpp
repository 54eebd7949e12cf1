/*
 * Runs regsvr32 on the installed module, waits for it and turns the outcome into report lines.
 * RegisterModule leaves its result in work.registered, the only thing VerifyRegistration looks at,
 * so the two must run in that order.
 */
#include "installers/varnoke/Registration.h"

#include <cstdint>
#include <string>

#include "foundation/strings/Numbers.h"
#include "platform/os/FileSystem.h"
#include "platform/os/ProcessStart.h"

void RegisterModule(InstallWork& work, ProgressSteps& progress) {
  const std::u16string module = work.targetFolder + u"\\vndll.dll";
  if (!platform::PathExists(module)) return;
  progress.Step(u"レジストリを登録しています...", 400);
  progress.Pause(100);
  // Kept in a modifiable string because CreateProcessW may write to its command line.
  std::u16string commandLine = u"regsvr32 /s \"" + module + u"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    work.actionLines.Add(u"vndll.dll をレジストリに登録しようとしましたが、regsvr32の起動に失敗しました。");
    return;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  // A code that cannot be read must not pass for success.
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  const auto exitCode = static_cast<std::int32_t>(code);
  if (exitCode == 0) {
    work.registered = true;
    work.actionLines.Add(u"vndll.dll のレジストリ登録に成功しました[regsvr32の戻り値；0]。");
  } else {
    work.actionLines.Add(u"vndll.dll のレジストリ登録に失敗しました[regsvr32の戻り値；" +
                         IntToStrSigned(exitCode) + u"]。");
  }
}

void VerifyRegistration(InstallWork& work) {
  // The flag also stays false when vndll.dll was absent or regsvr32 did not start, so those cases
  // give the error line too.
  work.checkLines.Add(work.registered ? u"vndll.dll のレジストリ登録に成功しています。"
                                      : u"(エラー)vndll.dll のレジストリ登録に失敗しています。");
}
