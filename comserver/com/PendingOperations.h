// comserver/com/PendingOperations.h - kernel operations whose subsystem is not built yet.
//
// The dispatch reaches every drive code, action code, command code and
// forwarding member; an operation that does not exist yet runs
// RunPendingOperation (kernel/frame/PendingOperation.h) under its own name.
// This table lists those names; when an operation is built, its caller calls
// it and its name leaves the table.
#pragma once

#include <span>
#include <string_view>

#include "kernel/frame/PendingOperation.h"

/// The names of the operations still pending: those of the drive and action
/// codes and forwarding members in dispatch order, then those of the command
/// executor's table in its order.
[[nodiscard]] std::span<const std::u16string_view> PendingOperations();
