// platform/os/Handles.h - kernel handles: the opaque HANDLE and CloseHandle.
//
// Windows hands out a HANDLE for every kernel object a program opens (a
// process snapshot, a process, a security identifier here) and takes it back
// with CloseHandle. Here a handle is a key into one process-wide table that
// owns the object; the stand-ins of this folder put their objects in it and
// find them again by kind. A handle that is closed, never issued or of
// another kind finds nothing, so a stale handle is an error, never a crash.
//
// Not thread-safe: the programs that use handles run on one thread.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/com/HResult.h"

using HANDLE = void*;

/// The value that functions returning a handle use for failure where Windows
/// does (CreateToolhelp32Snapshot); others return a null handle.
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

/// Closes the handle and destroys its object. FALSE for a null, invalid,
/// closed or unknown handle.
BOOL CloseHandle(HANDLE handle);

namespace platform {

/// Base of every object a handle stands for.
struct KernelObject {
  virtual ~KernelObject() = default;
};

/// Puts the object in the table and returns its new handle (never null or
/// INVALID_HANDLE_VALUE). The table owns the object until CloseHandle.
[[nodiscard]] HANDLE AddKernelObject(std::unique_ptr<KernelObject> object);

/// The object of an open handle; null for any other handle.
[[nodiscard]] KernelObject* FindKernelObject(HANDLE handle);

/// The object of an open handle when it is a T; null otherwise.
template <class T>
[[nodiscard]] T* FindKernelObjectAs(HANDLE handle) {
  return dynamic_cast<T*>(FindKernelObject(handle));
}

/// Open handles (for tests that check that a caller closed what it opened).
[[nodiscard]] std::size_t OpenHandleCount();

}  // namespace platform
