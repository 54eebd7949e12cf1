// comserver/com/ToolTable.h - which button of the Tools dialog runs which operation.
//
// One row per tool code (doctools/tools/ToolRow.h). A new operation is a row,
// with its header included in ToolTable.cpp and its library linked to
// vn_comserver in comserver/CMakeLists.txt.
#pragma once

#include "doctools/tools/ToolRow.h"

/// Every row, in the order of the codes; no code appears twice, and no tab,
/// button and style twice.
[[nodiscard]] ToolTable ToolRows();
