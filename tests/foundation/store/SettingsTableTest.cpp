// Tests of a settings group read and written through its table of keys.
#include "foundation/store/SettingsTable.h"

#include <gtest/gtest.h>

#include "StoreTestSupport.h"

namespace {

using store_test::S;

// The one settings file of these tests; each test starts without it, as the fixture's root begins
// empty.
const std::u16string kIni = u"C:\\dot\\vnkt_reg.ini";
const std::string kBom = "\xEF\xBB\xBF";

// The initial values here double as the defaults of a read: a key the file lacks leaves its member
// as it is set here.
struct Group {
  bool Flag = true;
  std::int64_t Count = 5;
  std::u16string Text = u"前記";
  std::u16string List = u"a|b";
};

// The order matters: a write puts the keys into the file in this order, and the prefix test takes
// the first two entries, counting on them being Flag and Count.
constexpr SettingKey<Group> kKeys[] = {
    Setting<&Group::Flag>(u"Flag"),
    Setting<&Group::Count>(u"Count"),
    Setting<&Group::Text>(u"Text"),
    PiecesSetting<&Group::List>(u"List"),
};

class SettingsTableTest : public store_test::TempDrive {};

TEST_F(SettingsTableTest, ReadsEachKeyWithItsMembersDefault) {
  struct Case {
    const char* name;
    std::string file;  // after the byte-order mark
    bool flag;
    std::int64_t count;
    std::string text;
    std::string list;
  };
  // Values the store cannot take whole still read as something: "yes" is not True and gives false,
  // and "12abc" gives its leading 12.
  const Case cases[] = {
      {"no file: every default", "", true, 5, "前記", "a|b"},
      {"every key stored",
       "g\\flag=False\r\ng\\count=12\r\ng\\text=この\r\ng\\list01=x|y", false, 12, "この", "x|y"},
      {"some keys stored, the rest default", "g\\count=-3", true, -3, "前記", "a|b"},
      {"an empty text is a value, empty pieces are none", "g\\text=\r\ng\\list01=", true, 5, "", "a|b"},
      {"values as the store reads them", "g\\flag=yes\r\ng\\count=12abc", false, 12, "前記", "a|b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case without a file has to stay first, since each later case leaves its file on the
    // drive for the next one to overwrite.
    if (!c.file.empty()) Put(kIni, kBom + c.file);
    const Group g = ReadSettings<Group>(CIniFile(kIni), u"G", kKeys);
    EXPECT_EQ(g.Flag, c.flag);
    EXPECT_EQ(g.Count, c.count);
    EXPECT_EQ(S(g.Text), c.text);
    EXPECT_EQ(S(g.List), c.list);
  }
}

TEST_F(SettingsTableTest, WritesInTheOrderOfTheTableAndReadsBack) {
  Group g;
  g.Flag = false;
  g.Count = 42;
  g.Text = u"その";
  // Longer than one piece holds: 70 characters are stored as list01 with 64 and list02 with the
  // remaining 6.
  g.List = std::u16string(70, u'L');
  {
    // The store lives only in this block, so that its changes are in the file before the bytes are
    // compared.
    CIniFile ini(kIni);
    EXPECT_TRUE(WriteSettings(ini, u"G", kKeys, g));
  }
  EXPECT_EQ(Bytes(kIni), kBom + "g\\flag=False\r\ng\\count=42\r\ng\\text=その\r\ng\\list01=" + std::string(64, 'L') +
                             "\r\ng\\list02=" + std::string(6, 'L'));
  const Group back = ReadSettings<Group>(CIniFile(kIni), u"G", kKeys);
  EXPECT_EQ(back.Flag, g.Flag);
  EXPECT_EQ(back.Count, g.Count);
  EXPECT_EQ(back.Text, g.Text);
  EXPECT_EQ(back.List, g.List);
}

TEST_F(SettingsTableTest, APrefixGoesInFrontOfEveryKey) {
  Group g;
  g.Count = 7;
  {
    CIniFile ini(kIni);
    // Only Flag and Count are written, so the file has no line for the text or the list.
    EXPECT_TRUE(WriteSettings(ini, u"G", std::span(kKeys).first(2), g, u"ss_"));
  }
  EXPECT_EQ(Bytes(kIni), kBom + "g\\ss_flag=True\r\ng\\ss_count=7");
  EXPECT_EQ(ReadSettings<Group>(CIniFile(kIni), u"G", kKeys, u"ss_").Count, 7);
  // Without the prefix the key looked up is "count", which this file lacks, so the default 5 comes
  // back and not the stored 7.
  EXPECT_EQ(ReadSettings<Group>(CIniFile(kIni), u"G", kKeys).Count, 5);
}

TEST_F(SettingsTableTest, ARefusedTextIsReportedAndTheOthersAreSet) {
  Group g;
  g.Count = 9;
  // A line break cannot be held in a one-line entry, so this text is refused while Count, at 9
  // instead of its default 5, still gets through.
  g.Text = u"two\r\nlines";
  {
    CIniFile ini(kIni);
    EXPECT_FALSE(WriteSettings(ini, u"G", kKeys, g));
  }
  const Group back = ReadSettings<Group>(CIniFile(kIni), u"G", kKeys);
  EXPECT_EQ(back.Count, 9);
  EXPECT_EQ(S(back.Text), "前記");
  EXPECT_EQ(S(back.List), "a|b");
}

}  // namespace
