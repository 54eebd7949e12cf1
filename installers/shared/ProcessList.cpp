/*
 * Answers three questions about running processes with one shared walk that takes a snapshot and
 * hands each entry to the caller's function. Separate calls see separate snapshots, so a process
 * counted by one call may be gone in the next.
 */
#include "installers/shared/ProcessList.h"

#include <functional>
#include <string>

#include "foundation/strings/StringOps.h"
#include "platform/os/Processes.h"

namespace {

/// Calls `visit` with each process's lower-cased name and id, in snapshot order.
void ForEachProcess(const std::function<void(const std::u16string&, DWORD)>& visit) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS | TH32CS_SNAPMODULE, 0);
  // Failure is reported as INVALID_HANDLE_VALUE, not as null, so a null test would miss it.
  if (snapshot == INVALID_HANDLE_VALUE) return;
  PROCESSENTRY32W entry{};
  // Process32FirstW fails unless the structure's size is set beforehand.
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    std::u16string name(entry.szExeFile);
    MakeLower(name);
    visit(name, entry.th32ProcessID);
  }
  CloseHandle(snapshot);
}

}  // namespace

BstrList ListProcessNames() {
  BstrList names;
  ForEachProcess([&](const std::u16string& name, DWORD) {
    if (!names.Contains(name)) names.Add(name);
  });
  return names;
}

int CountProcesses(std::u16string_view name) {
  int count = 0;
  ForEachProcess([&](const std::u16string& n, DWORD) { count += n == name ? 1 : 0; });
  return count;
}

DWORD FindProcessId(std::u16string_view name) {
  DWORD id = 0;
  ForEachProcess([&](const std::u16string& n, DWORD pid) {
    // There is no early stop, so a later match overwrites an earlier one.
    if (n == name) id = pid;
  });
  return id;
}
