// Tests of the settings parse and of its reuse while a file keeps its bytes.
#include "foundation/store/IniParse.h"

#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "foundation/store/IniFile.h"

namespace {

using store_test::S;

const std::string kBom = "\xEF\xBB\xBF";

std::string Flat(const std::vector<IniSection>& sections) {
  std::string out;
  for (const IniSection& s : sections)
    for (const auto& [key, value] : s.Entries) out += S(s.Name) + "|" + S(key) + "=" + S(value) + ";";
  return out;
}

TEST(IniParse, LinesGiveSettingsInTheirFirstPlace) {
  struct Case {
    const char* name;
    BstrList lines;
    std::string settings;
  } cases[] = {
      {"none", BstrList(), ""},
      {"case of A to Z ignored, later value in the first place",
       BstrList(u"A\\K=1\nb\\k=2\na\\k=3\nA\\k2=4", u"\n"), "a|k=3;a|k2=4;b|k=2;"},
      {"section with backslashes, value with = and \\",
       BstrList(u"a\\b\\c=x=y\\z", u"\n"), "a\\b|c=x=y\\z;"},
      {"lines of another form dropped", BstrList(u"nokey=1\nno equals\\k\n\na\\=empty key", u"\n"),
       "a|=empty key;"},
      {"non-ASCII names compare exactly", BstrList(u"Ａ\\k=1\nａ\\k=2", u"\n"), "Ａ|k=1;ａ|k=2;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Flat(ParseIniLines(c.lines)), c.settings);
  }
}

class IniParseFile : public store_test::TempDrive {};

// A parse is reused only for the same path and exactly the same bytes: a
// file changed to other bytes of the same length, or another file holding
// the bytes, reads what it holds.
TEST_F(IniParseFile, AStoreReadsWhatTheFileHoldsNow) {
  const std::u16string a = u"C:\\dot\\a.ini", b = u"C:\\dot\\b.ini";
  Put(a, kBom + "s\\k=1");
  EXPECT_EQ(S(CIniFile(a).GetString(u"s", u"k", u"")), "1");
  EXPECT_EQ(S(CIniFile(a).GetString(u"s", u"k", u"")), "1");
  Put(a, kBom + "s\\k=2");
  EXPECT_EQ(S(CIniFile(a).GetString(u"s", u"k", u"")), "2");
  Put(b, kBom + "s\\k=2");
  {
    CIniFile store(b);
    store.SetString(u"s", u"k", u"3");
  }
  EXPECT_EQ(S(CIniFile(a).GetString(u"s", u"k", u"")), "2");
  EXPECT_EQ(S(CIniFile(b).GetString(u"s", u"k", u"")), "3");
  // A store's settings are its own: a change does not reach the kept parse.
  {
    CIniFile store(a);
    store.SetString(u"s", u"k", u"changed");
    store.Reset();
  }
  EXPECT_EQ(S(CIniFile(a).GetString(u"s", u"k", u"")), "2");
}

}  // namespace
