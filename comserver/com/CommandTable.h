// comserver/com/CommandTable.h - what each command code of the command window runs.
//
// One row per command code: the code, the name of the operation it runs, and
// the function that runs it with the analysed command. A new operation is a
// row, with its header included in CommandTable.cpp and its library linked
// to vn_comserver in comserver/CMakeLists.txt.
#pragma once

#include "commands/executor/CommandRow.h"

/// Every row, in the order of the codes; no code appears twice.
[[nodiscard]] CommandTable CommandRows();
