// comserver/com/PendingOperations.h - kernel operations whose subsystem is not built yet.
//
// The dispatch reaches every drive code, action code and forwarding member;
// an operation that does not exist yet runs RunPendingOperation under its own
// name, which tells the user so in the status text instead of doing nothing
// silently. When an operation is built, the dispatch calls it and its name
// leaves the table.
#pragma once

#include <span>
#include <string_view>

class KernelApi;

/// The names of the operations still pending, in dispatch order.
[[nodiscard]] std::span<const std::u16string_view> PendingOperations();

/// The status text of a pending operation: a warning that names it.
[[nodiscard]] std::u16string PendingOperationMessage(std::u16string_view operation);

/// Makes PendingOperationMessage(operation) the status text (SetStatusBar);
/// nothing else happens.
void RunPendingOperation(KernelApi& k, std::u16string_view operation);
