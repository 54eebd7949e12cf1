// commands/executor/CommandRow.h - one row of the command table: a command code and the operation it runs.
//
// The table itself, one row per command code (CommandKeywords.h and the
// claim, figure and paragraph forms of CommandAnalysis.h), belongs to the COM
// module (comserver/com/CommandTable.h), the one place that knows every
// feature; the command window hands it to the executor. Every row has its
// function (tests/comserver checks it).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "services/language/CommandAnalysis.h"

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

/// The rows of every command code, in the order of the codes; no code appears twice.
using CommandTable = std::span<const CommandRow>;

/// The row of `code` in `table`; nullptr when no row names it (such a code does nothing).
[[nodiscard]] const CommandRow* FindCommandRow(CommandTable table, std::int64_t code);
