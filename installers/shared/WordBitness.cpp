/*
 * Finds Word in the process list and derives its bitness from the machine's architecture and the
 * process's WOW64 state.
 */
#include "installers/shared/WordBitness.h"

#include "installers/shared/ProcessList.h"
#include "platform/os/Processes.h"

int GetWordBitness() {
  if (CountProcesses(u"winword.exe") < 1) return 0;
  HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, FindProcessId(u"winword.exe"));
  SYSTEM_INFO info{};
  // The native query matters: under WOW64, GetSystemInfo would report x86 to a 32-bit installer,
  // and the answer would be 32 for every Word.
  GetNativeSystemInfo(&info);
  int bitness = 64;
  if (info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_INTEL) {
    bitness = 32;
  } else {
    BOOL wow64 = FALSE;
    if (IsWow64Process(process, &wow64) && wow64) bitness = 32;
  }
  if (process != nullptr) CloseHandle(process);
  return bitness;
}
