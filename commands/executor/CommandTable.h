// commands/executor/CommandTable.h - what each command code of the command window runs.
//
// One row per command code (CommandKeywords.h and the claim, figure and
// paragraph forms of CommandAnalysis.h): the code, the name of the operation
// it runs, and the function that runs it with the analysed command. A row
// without a function names an operation that is not built yet: the executor
// runs its placeholder under that name (kernel/frame/PendingOperation.h), and
// the name stands in the COM module's pending table.
//
// Wiring a built operation is an edit of its row alone:
//
//   {601, u"FormatExpandInput", nullptr},
//   // becomes
//   {601, u"FormatExpandInput", [](KernelApi& k, const CommandAnalysis&) { FormatExpandInput(k, true); }},
//
// with the operation's header included in CommandTable.cpp and its library
// added to vn_commands_executor in commands/CMakeLists.txt. When no other
// caller (a drive or action code of comserver/com/KernelDispatch.cpp) still
// runs the placeholder of that name, the name leaves
// comserver/com/PendingOperations.cpp and the test that lists them
// (tests/comserver/DispatchTest.cpp); tests/commands/executor checks that
// every row without a function is listed there.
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
  CommandOperation Run;           ///< null: not built yet, the placeholder runs
};

/// Every row, in the order of the codes; no code appears twice.
[[nodiscard]] std::span<const CommandRow> CommandRows();

/// The row of `code`; nullptr when no row names it (such a code does nothing).
[[nodiscard]] const CommandRow* FindCommandRow(std::int64_t code);
