// tests/output/mhtml/MhtmlFixture.h - a file-system root with images, a fixed clock and tick count, scripted message boxes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "output/mhtml/MhtmlWriter.h"
#include "platform/os/FileSystem.h"
#include "platform/os/LocalTime.h"
#include "platform/os/TickCount.h"
#include "platform/os/Utf8.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempRoot.h"

/// Bytes 0, 7, 14, ... (mod 256) seeded by `seed`: a recognisable image body.
inline std::string PatternBytes(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + seed) & 0xFF);
  return bytes;
}

class MhtmlFixture : public TempRootTest {
 protected:
  void SetUp() override {
    TempRootTest::SetUp();
    SYSTEMTIME t;
    t.wYear = 2026;
    t.wMonth = 12;
    t.wDayOfWeek = 0;
    t.wDay = 6;
    t.wHour = 9;
    t.wMinute = 5;
    t.wSecond = 3;
    platform::SetLocalTime(t);
    platform::SetTickCount(0x0123ABCDu);
  }
  void TearDown() override {
    platform::SetLocalTime(std::nullopt);
    platform::SetTickCount(std::nullopt);
    TempRootTest::TearDown();
  }

  /// Writes the bytes at the Windows path, creating its folder.
  static void Put(const std::u16string& path, const std::string& bytes) {
    platform::CreateFolders(path.substr(0, path.rfind(u'\\')));
    ASSERT_TRUE(platform::WriteFileAtomic(path, bytes));
  }
  /// The bytes at the Windows path ("" when there is no file).
  static std::string Get(const std::u16string& path) { return platform::ReadFileBytes(path).bytes; }

  /// The archive text without its mark, as UTF-8 (it is ASCII apart from the version).
  static std::string Body(const std::string& file) {
    EXPECT_EQ(file.substr(0, 3), "\xEF\xBB\xBF");
    return file.size() >= 3 ? file.substr(3) : file;
  }

  platform::ScriptedUi ui;
};
