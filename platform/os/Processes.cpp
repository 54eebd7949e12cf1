/*
 * Keeps a process-wide table of made-up process records and answers the Windows process queries
 * from it. The platform functions fill and change the table, while a snapshot copies its records
 * and walks them with its own cursor. Opening a process likewise copies what is asked of it later,
 * so handles do not depend on the record staying in the table. No real process of the host is
 * consulted.
 */
#include "platform/os/Processes.h"

#include <algorithm>

namespace platform {
namespace {

struct ProcessTable {
  std::vector<ProcessRecord> processes;
  DWORD nextId = 1000;  // process ids are multiples of 4, as on Windows
  WORD architecture = PROCESSOR_ARCHITECTURE_AMD64;
};

ProcessTable& Table() {
  static ProcessTable table;
  return table;
}

struct Snapshot : KernelObject {
  std::vector<ProcessRecord> entries;
  // Index of the entry to be handed out next; FillEntry advances it, so walks over the same handle
  // share one position.
  std::size_t next = 0;
};

struct OpenedProcess : KernelObject {
  DWORD id = 0;
  bool wow64 = false;  // fixed when the process started, kept after it ends
};

// Gives 1000, 1004, 1008 and so on; ending a process does not give its id back.
DWORD NewId() {
  const DWORD id = Table().nextId;
  Table().nextId += 4;
  return id;
}

BOOL FillEntry(HANDLE snapshot, PROCESSENTRY32W* entry, bool first) {
  auto* snap = FindKernelObjectAs<Snapshot>(snapshot);
  // The caller must set dwSize before each walk; a mismatch is refused before the cursor moves.
  if (snap == nullptr || entry == nullptr || entry->dwSize != sizeof(PROCESSENTRY32W)) return FALSE;
  if (first) snap->next = 0;
  if (snap->next >= snap->entries.size()) return FALSE;
  const ProcessRecord& p = snap->entries[snap->next++];
  entry->th32ProcessID = p.id;
  entry->th32ParentProcessID = 0;
  // Leaves room for the terminator: of a name of 300 characters the first 259 are copied and the
  // NUL goes to index 259.
  const std::size_t n = std::min<std::size_t>(p.exeFile.size(), std::size(entry->szExeFile) - 1);
  std::copy_n(p.exeFile.begin(), n, entry->szExeFile);
  entry->szExeFile[n] = u'\0';
  return TRUE;
}

// The pointer refers into the table's vector and holds only until the table is next changed, so
// callers copy what they need at once.
const ProcessRecord* FindRunning(DWORD id) {
  for (const auto& p : Table().processes)
    if (p.id == id) return &p;
  return nullptr;
}

}  // namespace

void SetProcesses(std::vector<ProcessRecord> processes) {
  // Only zero ids are replaced; ids given by the caller are kept as they are and not compared with
  // the generated ones.
  for (auto& p : processes)
    if (p.id == 0) p.id = NewId();
  Table().processes = std::move(processes);
}

std::vector<ProcessRecord> RunningProcesses() { return Table().processes; }

DWORD StartProcessRecord(std::u16string exeFile, bool wow64) {
  const DWORD id = NewId();
  Table().processes.push_back({id, std::move(exeFile), wow64});
  return id;
}

void EndProcessRecord(DWORD id) {
  std::erase_if(Table().processes, [id](const ProcessRecord& p) { return p.id == id; });
}

void SetNativeArchitecture(WORD architecture) { Table().architecture = architecture; }

}  // namespace platform

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD) {
  // Other flags may be set beside TH32CS_SNAPPROCESS; they are ignored.
  if ((flags & TH32CS_SNAPPROCESS) == 0) return INVALID_HANDLE_VALUE;
  auto snap = std::make_unique<platform::Snapshot>();
  snap->entries = platform::Table().processes;
  return platform::AddKernelObject(std::move(snap));
}

BOOL Process32FirstW(HANDLE snapshot, PROCESSENTRY32W* entry) {
  return platform::FillEntry(snapshot, entry, true);
}

BOOL Process32NextW(HANDLE snapshot, PROCESSENTRY32W* entry) {
  return platform::FillEntry(snapshot, entry, false);
}

HANDLE OpenProcess(DWORD, BOOL, DWORD processId) {
  const platform::ProcessRecord* p = platform::FindRunning(processId);
  if (p == nullptr) return nullptr;
  auto opened = std::make_unique<platform::OpenedProcess>();
  opened->id = processId;
  // Copied now, so IsWow64Process can still answer after EndProcessRecord has removed the record.
  opened->wow64 = p->wow64;
  return platform::AddKernelObject(std::move(opened));
}

BOOL IsWow64Process(HANDLE process, BOOL* wow64) {
  auto* opened = platform::FindKernelObjectAs<platform::OpenedProcess>(process);
  if (opened == nullptr || wow64 == nullptr) return FALSE;
  *wow64 = opened->wow64 ? TRUE : FALSE;
  return TRUE;
}

void GetNativeSystemInfo(SYSTEM_INFO* info) {
  if (info == nullptr) return;
  info->wProcessorArchitecture = platform::Table().architecture;
  info->dwNumberOfProcessors = 1;
}
