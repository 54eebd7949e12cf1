/*
 * Turns the analysis held by the kernel's CmdAnalysis object into at most one function call:
 * NameClaimFig selects the first matching row, whose Run receives the kernel and the whole
 * analysis.
 */
#include "commands/executor/CommandExecutor.h"

#include "services/language/CmdAnalysisObject.h"
#include "kernel/api/KernelApi.h"

const CommandRow* FindCommandRow(CommandTable table, std::int64_t code) {
  for (const CommandRow& row : table)
    if (row.Code == code) return &row;
  return nullptr;
}

void ExecuteCommandDrive(KernelApi& k, CommandTable commands) {
  const CommandAnalysis command = ReadCmdAnalysis(k.CmdAnalysisObject());
  const CommandRow* row = FindCommandRow(commands, command.NameClaimFig);
  if (row == nullptr || row->Run == nullptr) return;
  row->Run(k, command);
}
