// The user's Documents folder as the shell tells it.
#include "platform/os/ShellFolders.h"

#include <gtest/gtest.h>

#include <string>

TEST(ShellFolders, DocumentsFolderOnlyWhenSetAndFitting) {
  const struct {
    const char* name;
    std::u16string folder;
    int csidl;
    HRESULT hr;
    std::u16string path;
  } cases[] = {
      {"set", u"C:\\Users\\u\\Documents", CSIDL_PERSONAL, S_OK, u"C:\\Users\\u\\Documents"},
      {"not set", u"", CSIDL_PERSONAL, E_FAIL, u""},
      {"another folder", u"C:\\Users\\u\\Documents", 0x1A, E_FAIL, u""},
      {"259 characters fit", std::u16string(259, u'a'), CSIDL_PERSONAL, S_OK, std::u16string(259, u'a')},
      {"260 do not", std::u16string(260, u'a'), CSIDL_PERSONAL, E_FAIL, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::SetPersonalFolder(c.folder);
    // MAX_PATH is 260 and includes the NUL, so the 259-character folder is the longest that fits.
    char16_t buf[MAX_PATH];
    // The marker shows that a failing call also writes to the buffer: the refused cases expect an
    // empty string, not this "x".
    buf[0] = u'x';
    EXPECT_EQ(SHGetFolderPathW(nullptr, c.csidl, nullptr, SHGFP_TYPE_CURRENT, buf), c.hr);
    EXPECT_EQ(std::u16string(buf), c.path);
  }
  // Clears the folder for later tests. With no folder set, the null buffer still gives
  // E_INVALIDARG and not the E_FAIL of the "not set" case.
  platform::SetPersonalFolder(u"");
  EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, 0, nullptr), E_INVALIDARG);
}
