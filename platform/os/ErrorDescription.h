// platform/os/ErrorDescription.h - why the last system call of this thread failed, in words.
//
// A failing HRESULT says little ("0x800401F8"); the system keeps, per
// thread, a description of the last failure that the caller may fetch, as
// Windows does with its error object (SetErrorInfo / GetErrorInfo). Here it
// lives in the shared platform library, so a description set inside a
// module (registration) reaches the program that loaded it:
//
//   platform::SetErrorDescription("cannot load /x/libvndll.so: file not found");
//   return CO_E_DLLNOTFOUND;
//   ...
//   if (FAILED(hr)) std::cerr << platform::TakeErrorDescription();
//
// One text per thread; setting replaces it, taking clears it.
#pragma once

#include <string>

namespace platform {

/// Sets the calling thread's description of its last failure (UTF-8, one line).
void SetErrorDescription(std::string text);

/// The calling thread's description, which is cleared; "" when none was set
/// since the last take.
[[nodiscard]] std::string TakeErrorDescription();

}  // namespace platform
