// Tests of the bitness text and the product version lookup.
#include "foundation/store/VersionText.h"

#include <gtest/gtest.h>

#include "platform/os/VersionResource.h"
#include "StoreTestSupport.h"

namespace {

using store_test::S;

// The expected text follows the pointer size of the test program itself, so the test holds in
// 32-bit and 64-bit builds.
TEST(VersionText, BitsOfThisBuild) {
  EXPECT_EQ(S(GetPlatformBitsText()), sizeof(void*) == 8 ? "64" : "32");
}

TEST(VersionText, FirstTranslationWithProductVersionWins) {
  platform::VersionResource res;
  // Each pair makes eight lower-case hex digits of the key, so 0x0409 and 0x04E4 give "040904e4".
  // The first pair has no string yet, so the lookup must go on to the second.
  res.translations = {{0x0411, 0x04b0}, {0x0409, 0x04E4}};
  res.strings[u"\\StringFileInfo\\040904e4\\ProductVersion"] = u"Version 1.2 Build 3";
  platform::SetVersionResource(u"C:\\mod\\vndll.dll", res);
  EXPECT_EQ(S(GetFileProductVersion(u"C:\\mod\\vndll.dll")), "Version 1.2 Build 3");

  res.strings[u"\\StringFileInfo\\041104b0\\ProductVersion"] = u"first";
  platform::SetVersionResource(u"C:\\mod\\vndll.dll", res);
  // Slashes, letter case and ".." differ from the registered path but name the same file.
  EXPECT_EQ(S(GetFileProductVersion(u"c:/MOD/../mod/vndll.dll")), "first");

  // The strings stay in place, but without a translation there is no key to look them up by.
  res.translations.clear();
  platform::SetVersionResource(u"C:\\mod\\vndll.dll", res);
  EXPECT_EQ(S(GetFileProductVersion(u"C:\\mod\\vndll.dll")), "");
  platform::SetVersionResource(u"C:\\mod\\vndll.dll", std::nullopt);
  EXPECT_EQ(S(GetFileProductVersion(u"C:\\mod\\vndll.dll")), "");
  EXPECT_EQ(S(GetFileProductVersion(u"C:\\none.dll")), "");
}

}  // namespace
