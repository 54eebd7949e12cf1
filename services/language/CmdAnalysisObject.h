// services/language/CmdAnalysisObject.h - the kernel's one CmdAnalysis object, used as a whole.
//
// The command window, the executor and later the section and content inputs
// share the object that the kernel created, so an analysis made by one is
// what the next one reads:
//
//   if (AnalyseCommandText(k.CmdAnalysisObject(), u"c3s")) ...
//   CommandAnalysis a = ReadCmdAnalysis(k.CmdAnalysisObject());
#pragma once

#include <string_view>

#include "kernel/api/VarnokeInterfaces.h"
#include "services/language/CommandAnalysis.h"

/// Puts `text` into CmdString, runs AnalysisExecute and returns whether
/// IsValid is -1. Throws std::bad_alloc when the object runs out of memory.
[[nodiscard]] bool AnalyseCommandText(ICmdAnalysis& object, std::u16string_view text);

/// Every property of the object as it stands. Throws std::bad_alloc when a
/// text cannot be copied.
[[nodiscard]] CommandAnalysis ReadCmdAnalysis(ICmdAnalysis& object);
