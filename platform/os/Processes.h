// platform/os/Processes.h - the running processes and the processor, as the
// system reports them.
//
// Windows lists its processes through a snapshot (CreateToolhelp32Snapshot,
// then Process32FirstW and Process32NextW), opens one by id (OpenProcess),
// tells whether a process runs under WOW64 (a 32-bit program on 64-bit
// Windows, IsWow64Process) and names the machine's own processor
// architecture (GetNativeSystemInfo). Here the processes are a table that
// the caller (a test, or the start-up of a program from its sandbox) fills,
// and that other stand-ins change as they start and end: the stand-in Word
// appears while it runs.
//
//   platform::SetProcesses({{0, u"explorer.exe"}, {0, u"WINWORD.EXE", true}});
//   platform::SetNativeArchitecture(PROCESSOR_ARCHITECTURE_AMD64);
//   HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
//   PROCESSENTRY32W e{}; e.dwSize = sizeof e;
//   for (BOOL ok = Process32FirstW(snap, &e); ok; ok = Process32NextW(snap, &e)) ...
//   CloseHandle(snap);
//
// A snapshot is a copy: processes that start or end after it was taken do
// not change it. Process-wide state, not thread-safe.
#pragma once

#include <string>
#include <vector>

#include "platform/os/Handles.h"

inline constexpr DWORD TH32CS_SNAPPROCESS = 0x00000002;
inline constexpr DWORD TH32CS_SNAPMODULE = 0x00000008;
inline constexpr DWORD PROCESS_ALL_ACCESS = 0x001FFFFF;
inline constexpr DWORD PROCESS_QUERY_LIMITED_INFORMATION = 0x1000;

inline constexpr WORD PROCESSOR_ARCHITECTURE_INTEL = 0;
inline constexpr WORD PROCESSOR_ARCHITECTURE_ARM = 5;
inline constexpr WORD PROCESSOR_ARCHITECTURE_AMD64 = 9;
inline constexpr WORD PROCESSOR_ARCHITECTURE_ARM64 = 12;

/// One entry of a process snapshot (the members the system's callers read).
struct PROCESSENTRY32W {
  DWORD dwSize = 0;  ///< set by the caller to sizeof(PROCESSENTRY32W)
  DWORD th32ProcessID = 0;
  DWORD th32ParentProcessID = 0;
  char16_t szExeFile[260] = {};  ///< the executable's file name, NUL-terminated
};

struct SYSTEM_INFO {
  WORD wProcessorArchitecture = 0;
  DWORD dwNumberOfProcessors = 0;
};

/// A snapshot of the processes, in table order. INVALID_HANDLE_VALUE when
/// `flags` lacks TH32CS_SNAPPROCESS (only process snapshots are offered).
/// `processId` (the process whose modules are listed) is not used.
[[nodiscard]] HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD processId);

/// The snapshot's first entry into *entry (its cursor goes back to the start).
/// FALSE when the snapshot is empty, the handle is not a snapshot, entry is
/// null or entry->dwSize is not sizeof(PROCESSENTRY32W).
BOOL Process32FirstW(HANDLE snapshot, PROCESSENTRY32W* entry);
/// The next entry; FALSE after the last one (and in the cases above).
BOOL Process32NextW(HANDLE snapshot, PROCESSENTRY32W* entry);

/// A handle to the running process with that id (every access is granted);
/// null when no such process runs. Close it with CloseHandle.
[[nodiscard]] HANDLE OpenProcess(DWORD desiredAccess, BOOL inheritHandle, DWORD processId);

/// *wow64 = TRUE when the process runs under WOW64. FALSE (and *wow64
/// unchanged) when the handle is not an open process or wow64 is null.
BOOL IsWow64Process(HANDLE process, BOOL* wow64);

/// The machine's processor architecture and processor count.
void GetNativeSystemInfo(SYSTEM_INFO* info);

namespace platform {

/// One running process of the table.
struct ProcessRecord {
  DWORD id = 0;              ///< 0 in SetProcesses: a new id is given
  std::u16string exeFile;    ///< as the system spells it ("WINWORD.EXE")
  bool wow64 = false;        ///< runs under WOW64
};

/// Replaces the table (ids of 0 get new ids, in order). The empty table
/// is the default.
void SetProcesses(std::vector<ProcessRecord> processes);
/// The table now, in order.
[[nodiscard]] std::vector<ProcessRecord> RunningProcesses();
/// Appends a started process and returns its new id.
DWORD StartProcessRecord(std::u16string exeFile, bool wow64);
/// Removes the process with that id (nothing when it is not running).
void EndProcessRecord(DWORD id);

/// The architecture GetNativeSystemInfo reports (default
/// PROCESSOR_ARCHITECTURE_AMD64).
void SetNativeArchitecture(WORD architecture);

}  // namespace platform
