// commands/executor/CommandTable.h - what each command code of the command window runs.
//
// One row per command code (CommandKeywords.h and the claim, figure and
// paragraph forms of CommandAnalysis.h): the code, the name of the operation
// it runs, and the function that runs it with the analysed command; every row
// has its function (tests/commands/executor checks it). A new operation is a
// row, with its header included in CommandTable.cpp and its library added to
// vn_commands_executor in commands/CMakeLists.txt.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "commands/language/CommandAnalysis.h"

class KernelApi;

/// Runs one command; `command` is the analysis the command window made
/// (CmdString as typed, NameClaimFig the code, and the claim, figure and
/// paragraph parameters).
using CommandOperation = void (*)(KernelApi& k, const CommandAnalysis& command);

struct CommandRow {
  std::int64_t Code;
  std::u16string_view Operation;  ///< the operation's name ("" for "debug", which does nothing)
  CommandOperation Run;           ///< never null
};

/// Every row, in the order of the codes; no code appears twice.
[[nodiscard]] std::span<const CommandRow> CommandRows();

/// The row of `code`; nullptr when no row names it (such a code does nothing).
[[nodiscard]] const CommandRow* FindCommandRow(std::int64_t code);
