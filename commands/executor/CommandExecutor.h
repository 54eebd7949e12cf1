// commands/executor/CommandExecutor.h - carrying out the command that the command window had analysed.
#pragma once

#include "commands/executor/CommandRow.h"

class KernelApi;

/// Reads the analysis from the kernel's CmdAnalysis object (IsValid is not
/// tested again) and runs the row of its command code in `commands`
/// (CommandRow.h). A code without a row does nothing. The operations report
/// their own outcome; nothing is added.
void ExecuteCommandDrive(KernelApi& k, CommandTable commands);
