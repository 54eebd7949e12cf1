#include "comserver/com/PendingOperations.h"

namespace {

constexpr std::u16string_view kPending[] = {
    u"GenerateHtml",
    // The command executor (commands/executor/CommandTable.cpp).
    u"HtmlCreateCommand",
    u"MhtmlCreateCommand",
};

}  // namespace

std::span<const std::u16string_view> PendingOperations() { return kPending; }
