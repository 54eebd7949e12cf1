// kernel/frame/CommandLog.h - the internal log of one analysis command.
#pragma once

#include "kernel/api/KernelApi.h"
#include "foundation/log/InternalLog.h"

/// An empty internal log whose mode is InternalLog\LogSwitch of the settings
/// file (0, off, when missing), read afresh.
[[nodiscard]] InternalLog MakeCommandLog(KernelApi& k);
