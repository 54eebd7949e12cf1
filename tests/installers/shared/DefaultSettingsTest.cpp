// Tests of the default settings file of the add-in installer.
#include "installers/shared/DefaultSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/store/IniFile.h"
#include "foundation/store/TextFile.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Utf8.h"
#include "tests/support/TempRoot.h"

namespace {

// Writes the default settings file into a temporary material folder and reads it back through
// CIniFile, comparing it with the entries it was made from. The folder is created in SetUp because
// the writer does not create it. Values too long for one entry are stored in pieces and must come
// back joined. A file that already exists is not touched.
class DefaultSettingsTest : public TempRootTest {
 protected:
  static constexpr char16_t kFile[] = u"C:\\kit\\material\\vnkt_reg.ini";
  void SetUp() override {
    TempRootTest::SetUp();
    platform::CreateFolders(u"C:\\kit\\material");
  }
};

TEST_F(DefaultSettingsTest, HoldsExactlyTheEntriesAndReadsBack) {
  const auto entries = DefaultSettingsEntries();
  ASSERT_EQ(entries.size(), 52u);
  std::map<std::u16string_view, int> perSection;
  // A section seen for the first time starts at 0, so the three counts below must add up to the 52
  // entries: 26 + 11 + 15.
  for (const auto& e : entries) ++perSection[e.section];
  EXPECT_EQ(perSection[u"Format_Claim"], 26);
  EXPECT_EQ(perSection[u"Format_Fig"], 11);
  EXPECT_EQ(perSection[u"Format_Expand"], 15);

  CreateDefaultSettingsFile(u"C:\\kit\\material");
  // As many lines as entries leaves no room for section headings or blank lines.
  EXPECT_EQ(ReadTextFileLinesAsIs(kFile).Count(), 52);
  const CIniFile ini(kFile);
  // The fallback text tells an absent key from one stored with an empty value.
  for (const auto& e : entries) EXPECT_EQ(ini.GetString(e.section, e.key, u"<missing>"), e.value);

  const struct {
    const char16_t* section;
    const char16_t* format;
    std::size_t length;
  } formats[] = {
      {u"Format_Claim", u"07", 199},  // four pieces: 64, 64, 64, 7
      {u"Format_Expand", u"04", 110},  // two pieces: 64, 46
      {u"Format_Claim", u"08", 0},     // the end of the list
      {u"Format_Fig", u"04", 0},
      {u"Format_Expand", u"05", 0},
  };
  for (const auto& f : formats) {
    SCOPED_TRACE(platform::Utf16ToUtf8(std::u16string(f.section) + u" " + f.format));
    // The joined length shows that no piece was lost: 64 + 64 + 64 + 7 = 199. A format past the
    // end of its list falls back to the empty default and has length 0.
    EXPECT_EQ(ini.GetLongString(f.section, f.format, u"").size(), f.length);
  }
  EXPECT_TRUE(ini.GetLongString(u"Format_Claim", u"07", u"").starts_with(u"[独:本発明の第<cin>の観点によれば、"));
  EXPECT_TRUE(ini.GetLongString(u"Format_Claim", u"07", u"").ends_with(u"ことが好ましい。<s>]"));
  // The full-width tilde, not the wave dash.
  EXPECT_NE(ini.GetString(u"Format_Claim", u"0101", u"").find(u'\uFF5E'), std::u16string::npos);
}

TEST_F(DefaultSettingsTest, AnExistingFileIsLeftAsItIs) {
  // This content is none of the defaults, so any rewriting or merging would change the bytes
  // compared below.
  ASSERT_TRUE(platform::WriteFileAtomic(kFile, "\xEF\xBB\xBFoption\\sbarout=False"));
  CreateDefaultSettingsFile(u"C:\\kit\\material");
  EXPECT_EQ(platform::ReadFileBytes(kFile).bytes, "\xEF\xBB\xBFoption\\sbarout=False");
  // A material folder that cannot hold the file: nothing is reported.
  CreateDefaultSettingsFile(u"C:\\kit\\missing");
  EXPECT_FALSE(platform::PathExists(u"C:\\kit\\missing\\vnkt_reg.ini"));
}

}  // namespace
