// kernel/frame/PendingOperation.h - the placeholder of an operation whose subsystem is not built yet.
//
// Every drive code, action code, command code and forwarding member reaches
// an operation; one that does not exist yet runs RunPendingOperation under
// its own name, which tells the user so in the status text instead of doing
// nothing silently. The names still pending are listed in the COM module's
// table (comserver/com/PendingOperations.h); when an operation is built, its
// caller calls it and its name leaves that table.
#pragma once

#include <string>
#include <string_view>

class KernelApi;

/// The status text of a pending operation: a warning that names it.
[[nodiscard]] std::u16string PendingOperationMessage(std::u16string_view operation);

/// Makes PendingOperationMessage(operation) the status text (SetStatusBar);
/// nothing else happens.
void RunPendingOperation(KernelApi& k, std::u16string_view operation);
