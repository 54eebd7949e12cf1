#include "comserver/com/PendingOperations.h"

#include <string>

#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

namespace {

constexpr std::u16string_view kPending[] = {
    u"CommandDrive",
    u"ToolsDialog",
    u"ManageFormats",
    u"InputClaimFigContent",
    u"CreateSimpleFugouhyou",
    u"RenumberParagraphNumbersJ",
    u"RenumberParagraphNumbersE",
    u"NumReplace",
    u"ExploreWorkFolder",
    u"InputClaimDependencyExpression",
    u"EditNumeralTableOptions",
    u"FormatExpandInput",
    u"ManageExpandFormats",
    u"EditClaimDependencyFormat",
    u"InputFigReference",
    u"RevTraceReset",
    u"RevTrace",
    u"PageLog",
    u"PagePrint",
    u"DeleteRevisionConvert",
    u"GenerateHtml",
};

}  // namespace

std::span<const std::u16string_view> PendingOperations() { return kPending; }

std::u16string PendingOperationMessage(std::u16string_view operation) {
  return u"（！）この機能（" + std::u16string(operation) + u"）は、まだ組み込まれていません。";
}

void RunPendingOperation(KernelApi& k, std::u16string_view operation) {
  SetStatusBar(k, PendingOperationMessage(operation));
}
