#include "platform/com/ObjectRoot.h"

namespace platform {
namespace {
long g_moduleLocks = 0;  // COM's per-module count; only Word's thread touches it
}  // namespace

long ModuleLockCount() { return g_moduleLocks; }
void ModuleLock() { ++g_moduleLocks; }
void ModuleUnlock() { --g_moduleLocks; }

}  // namespace platform
