#include "comserver/com/PendingOperations.h"

namespace {

constexpr std::u16string_view kPending[] = {
    u"PageLog",
    u"PagePrint",
    u"GenerateHtml",
    // The command executor (commands/executor/CommandTable.cpp).
    u"HtmlCreateCommand",
    u"MhtmlCreateCommand",
    u"SaveAsPdfCommand",
    // The Tools dialog (doctools/tools/ToolTable.cpp).
    u"PrintPagesByDecoration",
};

}  // namespace

std::span<const std::u16string_view> PendingOperations() { return kPending; }
