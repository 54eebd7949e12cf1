// tests/support/TestText.h - helpers that make UTF-16 texts readable in test output.
#pragma once

#include <ostream>
#include <string>

#include "platform/os/Utf8.h"

namespace testing_text {

/// UTF-8 literal to the kernel's UTF-16 text, for fixtures written in UTF-8.
inline std::u16string U(const std::string& utf8) { return platform::Utf8ToUtf16(utf8); }

/// The kernel's UTF-16 text as UTF-8, for failure messages and SCOPED_TRACE.
inline std::string S(const std::u16string& utf16) { return platform::Utf16ToUtf8(utf16); }

}  // namespace testing_text
