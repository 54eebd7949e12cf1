// platform/os/ProcessStart.h - starting a system program and waiting for it.
//
// A Windows program starts another with CreateProcessW, waits for it with
// WaitForSingleObject and reads its exit code with GetExitCodeProcess. Here
// only the system programs that the caller has named can be started
// (SetSystemProgram: "regsvr32" is the project's registration tool); they run
// as real child processes with the caller's environment and current folder.
//
// The command line is split as Windows programs split theirs (below). Its
// first word names the program: its file name, without folder and ".exe",
// compared without regard to ASCII case. Every later word that is an
// absolute Windows path ("X:\..." or "\\server\...") is handed over as its
// translated host path (FileSystem.h), so the program finds the file the
// caller named; every other word is passed unchanged. Words go to the child
// one by one, never through a shell, so no text of the command line can
// start anything else.
//
//   platform::SetSystemProgram(u"regsvr32", "/build/host/regsvr32/regsvr32");
//   std::u16string cmd = u"regsvr32 /s \"C:\\Templates\\vndll.dll\"";
//   STARTUPINFOW si{}; si.cb = sizeof si; PROCESS_INFORMATION pi{};
//   if (CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
//     WaitForSingleObject(pi.hProcess, INFINITE);
//     DWORD code = 0; GetExitCodeProcess(pi.hProcess, &code);
//     CloseHandle(pi.hProcess); CloseHandle(pi.hThread);
//   }
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/os/Handles.h"

struct STARTUPINFOW {
  DWORD cb = 0;
  DWORD dwFlags = 0;
  WORD wShowWindow = 0;
};

struct PROCESS_INFORMATION {
  HANDLE hProcess = nullptr;
  HANDLE hThread = nullptr;
  DWORD dwProcessId = 0;
  DWORD dwThreadId = 0;
};

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_TIMEOUT = 258;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
inline constexpr DWORD STILL_ACTIVE = 259;

/// Starts the system program that the command line names (see above) and
/// fills *info with a process handle and a thread handle, both to be closed
/// with CloseHandle. applicationName, when given, names the program instead
/// of the first word. FALSE (and *info untouched) when the command line is
/// null or empty, the program is not a known system program, environment or
/// currentDirectory is given (only the caller's own are offered), info is
/// null, or the child cannot be started. The attributes, the handle
/// inheritance, the flags and the start-up information are not used.
BOOL CreateProcessW(const char16_t* applicationName, char16_t* commandLine,
                    const void* processAttributes, const void* threadAttributes,
                    BOOL inheritHandles, DWORD creationFlags, const void* environment,
                    const char16_t* currentDirectory, const STARTUPINFOW* startupInfo,
                    PROCESS_INFORMATION* info);

/// Waits until the process (a process handle of CreateProcessW) has ended or
/// `milliseconds` have passed (INFINITE: no limit). WAIT_OBJECT_0 when it has
/// ended, WAIT_TIMEOUT when the time ran out, WAIT_FAILED for another handle.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);

/// *code = the process's exit code once it has ended (a child ended by a
/// signal gives 128 + the signal's number), STILL_ACTIVE while it runs.
/// FALSE for a handle that is not a started process, or a null code.
BOOL GetExitCodeProcess(HANDLE process, DWORD* code);

namespace platform {

/// Makes `name` ("regsvr32") a system program that CreateProcessW starts
/// from the host program `hostPath`; an empty hostPath removes it.
void SetSystemProgram(std::u16string_view name, std::string hostPath);

/// The words of a command line, as Windows programs split theirs: blanks
/// and tabs separate words outside double quotation marks; a quotation mark
/// opens or closes a quoted part and is dropped; 2n backslashes before a
/// quotation mark give n backslashes, 2n + 1 give n and a literal quotation
/// mark; other backslashes stand for themselves.
[[nodiscard]] std::vector<std::u16string> SplitCommandLine(std::u16string_view commandLine);

}  // namespace platform
