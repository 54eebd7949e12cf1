// doctools/tools/ToolRow.h - one row of the Tools dialog's table: a button and the operation it runs.
//
// One row per tool code (11 to 114): the code, the tab and the button of the
// page that posts it, for page 1's numbering buttons the numbering style the
// code belongs to, the name of the operation it runs, and the function that
// runs it. The table itself belongs to the COM module
// (comserver/com/ToolTable.h), the one place that knows every feature; the
// callers hand it to the Tools dialog. Every row has its function
// (tests/comserver checks it).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class KernelApi;

/// Runs one tool; no result is read.
using ToolOperation = void (*)(KernelApi& k);

struct ToolRow {
  std::int64_t Code;
  int Tab;     ///< 1 to 5: the page that holds the button
  int Button;  ///< the button's control id on that page
  /// Page 1's numbering buttons: the style the code belongs to (1 "J", 2 "E",
  /// 3 "Hosei"); running such a code stores the style as ToolsDialogParJE.
  /// 0 for every other button.
  int Style;
  std::u16string_view Operation;  ///< the operation's name
  ToolOperation Run;              ///< never null
};

/// Every row, in the order of the codes; no code appears twice, and no tab,
/// button and style twice.
using ToolTable = std::span<const ToolRow>;

/// The row of `code` in `table`; nullptr when no row names it (such a code does nothing).
[[nodiscard]] const ToolRow* FindToolRow(ToolTable table, std::int64_t code);

/// The code that button `button` of tab `tab` posts under numbering style
/// `style` (only page 1's numbering buttons depend on it); 0 when the button
/// has no code then.
[[nodiscard]] std::int64_t ToolCodeOf(ToolTable table, int tab, int button, int style);

/// "J", "E" or "Hosei" for style 1, 2 or 3; "" otherwise.
[[nodiscard]] std::u16string_view NumberingStyleText(int style);

/// Runs the row's function.
void RunTool(KernelApi& k, const ToolRow& row);
