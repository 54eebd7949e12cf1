// tests/foundation/store/StoreTestSupport.h - a temporary drive C: for store tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/os/FileSystem.h"
#include "platform/os/Utf8.h"
#include "tests/support/TempRoot.h"

namespace store_test {

inline std::u16string U(const std::string& utf8) { return platform::Utf8ToUtf16(utf8); }
inline std::string S(const std::u16string& utf16) { return platform::Utf16ToUtf8(utf16); }

/// Gives each test an empty root with the folder C:\dot.
class TempDrive : public TempRootTest {
 protected:
  void Put(const std::u16string& path, const std::string& bytes) {
    ASSERT_TRUE(platform::WriteFileAtomic(path, bytes));
  }
  std::string Bytes(const std::u16string& path) {
    return platform::ReadFileBytes(path).bytes;
  }
};

}  // namespace store_test
