// doctools/tools/ToolsDialog.h - the Tools dialog: choose a whole-document tool and run it.
#pragma once

#include "doctools/tools/ToolRow.h"

class KernelApi;

/// Drive code 104, menu action 2021 and the command "tl": opens dialog 253 on
/// the tab of [Option] ToolsDialogPage (default "1") with the numbering style
/// of [Option] ToolsDialogParJE (default "J"). Cancel, Escape or the close
/// box end it with nothing written. A pressed button writes its tab as
/// ToolsDialogPage, a numbering code (61 to 70) its style as
/// ToolsDialogParJE ("J", "E" or "Hosei"), each saved at once, and then runs
/// the code's row of `tools` (the COM module's table, ToolRow.h); its
/// outcome is not read.
void ToolsDialog(KernelApi& k, ToolTable tools);
