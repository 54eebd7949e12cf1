#include "commands/executor/CommandExecutor.h"

#include "commands/language/CmdAnalysisObject.h"
#include "commands/executor/CommandTable.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/PendingOperation.h"

void ExecuteCommandDrive(KernelApi& k) {
  const CommandAnalysis command = ReadCmdAnalysis(k.CmdAnalysisObject());
  const CommandRow* row = FindCommandRow(command.NameClaimFig);
  if (row == nullptr) return;
  if (row->Run == nullptr) {
    RunPendingOperation(k, row->Operation);
    return;
  }
  row->Run(k, command);
}
