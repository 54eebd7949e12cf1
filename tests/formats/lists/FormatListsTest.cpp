// The claim and figure format lists held by the kernel object.
#include "formats/lists/FormatLists.h"

#include <gtest/gtest.h>

#include "formats/FormatStore.h"
#include "foundation/store/IniFile.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing_text::S;

namespace {

void Write(KernelHarness& h, FormatSection section, const std::vector<FormatEntry>& list) {
  CIniFile ini(h.SettingsPath());
  ASSERT_TRUE(WriteFormatList(ini, section, list));
}

TEST(FormatLists, AccessorsByEntryNumber) {
  KernelHarness h;
  Write(h, FormatSection::Claim, {{u"one", u"●<cn>", u""}, {u"two", u"", u""}});
  Write(h, FormatSection::Fig, {{u"図<fn>は、<～図>である。", u"図<fn>は、", u""}});
  KernelApi& k = h.Api();
  EXPECT_EQ(GetClaimFormatCount(k), 2);
  EXPECT_EQ(GetFigFormatCount(k), 1);
  struct Case {
    std::int64_t n;
    bool figure;
    const char16_t *text, *drive;
  } cases[] = {
      {1, false, u"one", u"●<cn>"}, {2, false, u"two", u""},  {3, false, u"", u""},
      {0, false, u"", u""},         {-1, true, u"", u""},     {1, true, u"図<fn>は、<～図>である。", u"図<fn>は、"},
      {2, true, u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    std::u16string text = u"stale", drive = u"stale";
    if (c.figure) GetFigFormat(k, c.n, text, drive);
    else GetClaimFormat(k, c.n, text, drive);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(drive, c.drive);
  }
}

TEST(FormatLists, LoadedOnceUntilAWriterClearsTheFlag) {
  KernelHarness h;
  KernelApi& k = h.Api();
  EXPECT_FALSE(k.State().FormatListsLoaded);
  EXPECT_EQ(GetClaimFormatCount(k), 0);  // no settings file: empty lists
  EXPECT_TRUE(k.State().FormatListsLoaded);
  Write(h, FormatSection::Claim, {{u"new", u"", u""}});
  EXPECT_EQ(GetClaimFormatCount(k), 0);  // not watched
  k.State().FormatListsLoaded = false;
  EXPECT_EQ(GetClaimFormatCount(k), 1);
}

// Former fault: the lists were one key=value text with the separator "@||@",
// so a text holding it was cut there and "@||@7=" could put a value into
// another entry.
TEST(FormatLists, NoStoredTextReachesAnotherEntry) {
  KernelHarness h;
  std::vector<FormatEntry> list(7, {u"plain", u"", u""});
  list[0] = {u"A@||@7=injected@||@", u"●<cn>@||@7d=x", u""};
  Write(h, FormatSection::Claim, list);
  std::u16string text, drive;
  GetClaimFormat(h.Api(), 1, text, drive);
  EXPECT_EQ(S(text), "A@||@7=injected@||@");
  EXPECT_EQ(S(drive), "●<cn>@||@7d=x");
  GetClaimFormat(h.Api(), 7, text, drive);
  EXPECT_EQ(S(text), "plain");
  EXPECT_EQ(drive, u"");
}

}  // namespace
