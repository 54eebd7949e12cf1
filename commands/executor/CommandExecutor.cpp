#include "commands/executor/CommandExecutor.h"

#include "commands/language/CmdAnalysisObject.h"
#include "commands/executor/CommandTable.h"
#include "kernel/api/KernelApi.h"

void ExecuteCommandDrive(KernelApi& k) {
  const CommandAnalysis command = ReadCmdAnalysis(k.CmdAnalysisObject());
  const CommandRow* row = FindCommandRow(command.NameClaimFig);
  if (row == nullptr || row->Run == nullptr) return;
  row->Run(k, command);
}
