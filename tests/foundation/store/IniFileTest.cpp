// Tests of the settings store on real files under a temporary drive.
#include "foundation/store/IniFile.h"

#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "tests/support/Fifo.h"

namespace {

using store_test::S;
using store_test::U;

// The drive path of the temporary folder's C/dot/vnkt_reg.ini. Tests that need the host's own
// calls on the file build that second path from root_.
const std::u16string kIni = u"C:\\dot\\vnkt_reg.ini";
// The UTF-8 byte order mark. A settings file without settings holds these three bytes alone, and
// every file that these tests compare byte for byte starts with them.
const std::string kBom = "\xEF\xBB\xBF";

class CIniFileTest : public store_test::TempDrive {};

// The first save does not keep the input's bytes but brings them to one form: names in lower case,
// CRLF between lines and none after the last, and no line that is not a setting. Only from there
// on must a save reproduce the file exactly.
TEST_F(CIniFileTest, FixtureRoundTripsByteForByte) {
  const std::string long70(70, 'L');
  // The input mixes CRLF, LF and CR as line ends. OPTION\sbarOUT names the first line's setting
  // again, so its value True replaces 1 but stays in first place. In a\b\c=x=y\z the first "="
  // ends the name and the last backslash before it ends the section: section a\b, key c, value
  // x=y\z.
  Put(kIni, kBom +
                "Option\\SBarOut=1\r\n"
                "not a setting\r\n"
                "\r\n"
                "[Header]\r\n"
                "Option\\Accesskey=JKL;UI7890\n"
                "OPTION\\sbarOUT=True\r"
                "a\\b\\c=x=y\\z\r\n"
                "Format\\Claim01=" + long70.substr(0, 64) + "\r\n"
                "Format\\CLAIM02=" + long70.substr(64) + "\r\n"
                "Empty\\Value=\r\n"
                "日本\\キー=値 ");
  const std::string canonical = kBom +
                                "option\\sbarout=True\r\n"
                                "option\\accesskey=JKL;UI7890\r\n"
                                "a\\b\\c=x=y\\z\r\n"
                                "format\\claim01=" + long70.substr(0, 64) + "\r\n"
                                "format\\claim02=" + long70.substr(64) + "\r\n"
                                "empty\\value=\r\n"
                                "日本\\キー=値 ";
  {
    CIniFile ini(kIni);
    EXPECT_EQ(S(ini.GetString(u"Option", u"SBAROUT", u"d")), "True");
    EXPECT_EQ(S(ini.GetString(u"A\\B", u"C", u"d")), "x=y\\z");
    EXPECT_EQ(S(ini.GetLongString(u"format", u"claim", u"d")), long70);
    EXPECT_EQ(S(ini.GetString(u"empty", u"value", u"d")), "");
    EXPECT_EQ(S(ini.GetString(U("日本"), U("キー"), u"d")), "値 ");
    EXPECT_FALSE(ini.Modified());
    EXPECT_TRUE(ini.SetString(u"Option", u"SBarOut", u"True"));  // same value: still written
    EXPECT_TRUE(ini.Modified());
  }
  // Nothing called Save: the store wrote its pending change when it went out of scope.
  EXPECT_EQ(Bytes(kIni), canonical);
  {
    CIniFile ini(kIni);
    EXPECT_EQ(S(ini.GetLongString(u"Format", u"Claim", u"d")), long70);
    // Setting the same 70 characters cuts them into 64 and 6 again, under the same two keys, so
    // the bytes must not change.
    ini.SetLongString(u"Format", u"Claim", U(long70));
  }
  EXPECT_EQ(Bytes(kIni), canonical);
}

TEST_F(CIniFileTest, ReadsTypedValuesWithDefaults) {
  Put(kIni, kBom + "s\\t1=true\r\ns\\t2=TRUE\r\ns\\one=1\r\ns\\yes=yes\r\ns\\empty=\r\n"
                   "s\\neg=-12\r\ns\\mixed=12abc\r\ns\\abc=abc\r\ns\\dash=-");
  CIniFile ini(kIni);
  // With true as the default, GetBool gives true for the text "true" in either case and for a
  // missing key; other text, even an empty value, gives false. GetInt takes the leading number, so
  // 12abc gives 12 and abc gives 0, but an empty value or a lone "-" gives the default 7, as a
  // missing key does.
  const struct {
    const char16_t* key;
    bool boolDefTrue;
    std::int64_t intDef7;
  } cases[] = {
      {u"t1", true, 0},     {u"t2", true, 0},        {u"one", false, 1},
      {u"yes", false, 0},   {u"empty", false, 7},    {u"neg", false, -12},
      {u"mixed", false, 12}, {u"abc", false, 0},     {u"dash", false, 7},
      {u"missing", true, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(S(c.key));
    EXPECT_EQ(ini.GetBool(u"S", c.key, true), c.boolDefTrue);
    EXPECT_EQ(ini.GetInt(u"S", c.key, 7), c.intDef7);
  }
  EXPECT_EQ(S(ini.GetString(u"nosection", u"k", u"def")), "def");
}

TEST_F(CIniFileTest, FailedWriteKeepsOldFileAndIsReported) {
  Put(kIni, kBom + "a\\k=old");
  CIniFile ini(kIni);
  ini.SetString(u"a", u"k", u"new value that is longer");
  platform::SimulateWriteFailureAfter(5);
  EXPECT_FALSE(ini.Save());
  // The store must still count as changed, or the second Save would have nothing to write.
  EXPECT_TRUE(ini.Modified());
  EXPECT_EQ(Bytes(kIni), kBom + "a\\k=old");
  platform::SimulateWriteFailureAfter(std::nullopt);
  EXPECT_TRUE(ini.Save());  // the changes were kept for a second attempt
  EXPECT_EQ(Bytes(kIni), kBom + "a\\k=new value that is longer");
}

// Former fault: a FIFO as the settings file held the kernel in its open for
// ever, with the lock of the template folder held. It reads as a file that
// cannot be read: the defaults answer, and a save fails.
TEST_F(CIniFileTest, AFifoAsTheFileIsAFileThatCannotBeRead) {
  const std::string fifo = root_ + "/C/dot/vnkt_reg.ini";
  ASSERT_TRUE(MakeFifo(fifo));
  EXPECT_TRUE(ReturnsWithoutWaiting(fifo, [&] {
    CIniFile ini(kIni);
    EXPECT_EQ(ini.GetString(u"Option", u"SBarOut", u"2"), u"2");
    ini.SetString(u"Option", u"SBarOut", u"1");
    EXPECT_FALSE(ini.Save());
    ini.Reset();
  }));
  struct stat st {};
  // A save that renames a new file into place would have left a regular file here, so the type is
  // checked as well as the result of Save.
  ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));  // left as it was
}

TEST_F(CIniFileTest, TwoStoresOnOneFileKeepBothWrites) {
  Put(kIni, kBom + "shared\\keep=1\r\nshared\\gone=x");
  {
    // Both stores read the file before either saves. Each save must therefore apply only its own
    // changes to what the file holds by then: if operation wrote back its whole reading, keep
    // would return to 1 and Count would be lost.
    CIniFile operation(kIni);
    CIniFile log(kIni);
    operation.SetString(u"Option", u"Mine", u"op");
    operation.DeleteKey(u"shared", u"gone");
    log.SetInt(u"DriveLog", u"Count", 5);
    log.SetString(u"shared", u"keep", u"2");
    EXPECT_TRUE(log.Save());
    EXPECT_TRUE(operation.Save());
    // After saving, a store sees the other's writes.
    EXPECT_EQ(operation.GetInt(u"DriveLog", u"Count", 0), 5);
  }
  CIniFile after(kIni);
  EXPECT_EQ(S(after.GetString(u"option", u"mine", u"")), "op");
  EXPECT_EQ(after.GetInt(u"drivelog", u"count", 0), 5);
  EXPECT_EQ(S(after.GetString(u"shared", u"keep", u"")), "2");
  EXPECT_EQ(S(after.GetString(u"shared", u"gone", u"missing")), "missing");
}

TEST_F(CIniFileTest, RefusesWhatWouldNotReadBackAsTheSameSetting) {
  // Each of these would read back as something else. A line break would start another line, "=" in
  // a name would end the name early, and a backslash in a key would move part of it into the
  // section: section a with key b\k would read as section a\b with key k. The NUL case passes its
  // length, 7, because a plain literal would end at the NUL.
  const struct {
    std::u16string section, key, value;
  } refused[] = {
      {u"a", u"k", u"line1\r\nb\\injected=1"},
      {u"a", u"k", u"cr\ronly"},
      {u"a", u"k", u"lf\nonly"},
      {u"a", u"k", std::u16string(u"nul\0cut", 7)},
      {u"a", u"k=x", u"v"},
      {u"a=b", u"k", u"v"},
      {u"a", u"b\\k", u"v"},
      {u"a\nb", u"k", u"v"},
      // Half a surrogate pair was stored and read back as U+FFFD (a name no
      // longer found).
      {u"a", u"k", u"lone \xD83D high"},
      {u"a", u"k", u"lone \xDE00 low"},
      {u"a", u"k", u"ends high \xD83D"},
      {u"a", u"k\xDE00", u"v"},
      {u"a\xD83D", u"k", u"v"},
  };
  CIniFile ini(kIni);
  for (const auto& c : refused) {
    SCOPED_TRACE(S(c.section + u"|" + c.key + u"|" + c.value));
    EXPECT_FALSE(ini.SetString(c.section, c.key, c.value));
    EXPECT_FALSE(ini.SetLongString(c.section, c.key, c.value));
  }
  // One store took all the refused calls, so this shows that none of them left a change behind.
  EXPECT_FALSE(ini.Modified());
  EXPECT_TRUE(ini.SetString(u"p", u"k", u"pair \U0001F600 whole"));
  EXPECT_TRUE(ini.SetString(u"a\\b", u"k", u"x=y\\z"));  // these do read back
  EXPECT_TRUE(ini.Save());
  EXPECT_EQ(Bytes(kIni), kBom + "p\\k=pair \xF0\x9F\x98\x80 whole\r\na\\b\\k=x=y\\z");
}

TEST_F(CIniFileTest, EmptyDotFolderOrPathKeepsNoFile) {
  for (const std::u16string path : {u"", u"\\vnkt_reg.ini", u"vnkt_reg.ini"}) {
    SCOPED_TRACE(S(path));
    {
      CIniFile ini(path);
      EXPECT_EQ(S(ini.GetString(u"a", u"k", u"def")), "def");
      ini.SetString(u"a", u"k", u"v");
      // Save reports success although there is no file to write, so callers need no special case
      // for a path without a drive.
      EXPECT_TRUE(ini.Save());
    }
    EXPECT_FALSE(platform::PathExists(u"C:\\vnkt_reg.ini"));
  }
}

TEST_F(CIniFileTest, MissingFileIsCreatedAsMarkAlone) {
  { CIniFile ini(kIni); }
  EXPECT_EQ(Bytes(kIni), kBom);
  {
    CIniFile ini(kIni);
    ini.SetString(u"x", u"k", u"1");
    ini.DeleteKey(u"x", u"k");  // a section without keys writes no line
  }
  EXPECT_EQ(Bytes(kIni), kBom);
}

TEST_F(CIniFileTest, DuplicateLinesAndNewSectionsKeepTheirPlace) {
  Put(kIni, kBom + "a\\k=1\r\nb\\k=2\r\na\\K=3");
  CIniFile ini(kIni);
  // The new section is set first but is written last, while b\z joins the end of section b. The
  // repeated a\K gives its value 3 to the first a\k line.
  ini.SetString(u"New", u"k", u"n");
  ini.SetString(u"b", u"z", u"z");
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(Bytes(kIni), kBom + "a\\k=3\r\nb\\k=2\r\nb\\z=z\r\nnew\\k=n");
}

TEST_F(CIniFileTest, OpenOnTheSamePathDoesNotReread) {
  CIniFile first(kIni);
  {
    CIniFile other(kIni);
    other.SetString(u"a", u"k", u"written");
  }
  // The store keeps its earlier reading, so the other store's write stays unseen. Opening a
  // different path does take effect, and makes that file.
  EXPECT_TRUE(first.Open(kIni));
  EXPECT_EQ(S(first.GetString(u"a", u"k", u"def")), "def");
  EXPECT_TRUE(first.Open(u"C:\\dot\\other.ini"));
  EXPECT_TRUE(platform::PathExists(u"C:\\dot\\other.ini"));
}

TEST_F(CIniFileTest, StoresLongValuesInPieces) {
  const std::u16string v64(64, u'a'), v65 = v64 + u"b", v1300(1300, u'c');
  // A piece holds up to 64 characters and there are at most 20, so 65 characters take two pieces
  // and 1300 are cut to 20 * 64 = 1280. An empty value keeps one empty piece, yet reads back as
  // the default.
  const struct {
    std::u16string value;
    int pieces;          // pieces that exist afterwards
    size_t readBack;     // characters GetLongString gives (0: the default)
  } cases[] = {
      {v64, 1, 64},
      {v65, 2, 65},
      {u"", 1, 0},
      {v1300, 20, 1280},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.size());
    CIniFile ini(kIni);
    // This fills pieces 01 to 05, so a shorter value passes only if the pieces beyond its own are
    // removed.
    ini.SetLongString(u"s", u"Key", std::u16string(5 * 64, u'o'));  // five old pieces
    ini.SetLongString(u"s", u"Key", c.value);
    int present = 0;
    // The loop goes one past the limit to catch a 21st piece, and present ends as the highest
    // number found. Comparing with kNotFound tells an empty piece from a missing one.
    for (int n = 1; n <= 21; ++n) {
      const std::u16string key = u"key" + std::u16string(n < 10 ? u"0" : u"") +
                                 U(std::to_string(n));
      if (ini.GetString(u"s", key, CIniFile::kNotFound) != CIniFile::kNotFound) present = n;
    }
    EXPECT_EQ(present, c.pieces);
    const std::u16string back = ini.GetLongString(u"s", u"Key", u"def");
    EXPECT_EQ(back.size(), c.readBack ? c.readBack : 3u);
    if (c.readBack) {
      EXPECT_TRUE(back == c.value.substr(0, c.readBack));
    }
  }
}

TEST_F(CIniFileTest, PiecesAfterAGapSurvive) {
  Put(kIni, kBom + "s\\k01=a\r\ns\\k03=c\r\ns\\k0001=x\r\ns\\k0002=y");
  CIniFile ini(kIni);
  // Reading stops at the first missing number: k02 is absent, so k03 is not joined. DeletePieces
  // stops there too and leaves k03. Keys with four digits form a series of their own.
  EXPECT_EQ(S(ini.GetLongString(u"s", u"k", u"d")), "a");
  EXPECT_EQ(S(ini.GetLongString4(u"s", u"k", u"d")), "xy");
  ini.DeletePieces(u"s", u"k");
  EXPECT_EQ(S(ini.GetString(u"s", u"k01", u"gone")), "gone");
  EXPECT_EQ(S(ini.GetString(u"s", u"k03", u"gone")), "c");
  ini.SetLongString4(u"s", u"k", std::u16string(65, u'z'));
  EXPECT_EQ(ini.GetLongString4(u"s", u"k", u"d").size(), 65u);
  ini.DeletePieces4(u"s", u"k");
  EXPECT_EQ(S(ini.GetLongString4(u"s", u"k", u"d")), "d");
}

TEST_F(CIniFileTest, BuildsAndImportsOptionLines) {
  CIniFile ini(kIni);
  ini.SetString(u"option", u"sbarout", u"False");
  ini.SetLongString(u"fmt", u"claim", std::u16string(70, u'f'));
  // The line spells the names as the caller does, not as stored, and takes the stored value before
  // the default.
  EXPECT_EQ(S(ini.OptionLine(u"Option", u"SBarOut", u"True")), "Option\\SBarOut=False");
  EXPECT_EQ(S(ini.OptionLineBool(u"Option", u"Other", true)), "Option\\Other=True");
  EXPECT_EQ(S(ini.OptionLineInt(u"Option", u"N", -3)), "Option\\N=-3");
  // The 10 is the length of "Fmt\Claim=", followed by both pieces joined, 64 + 6 characters.
  EXPECT_EQ(ini.OptionLineLong(u"Fmt", u"Claim", u"").size(), 10u + 70u);

  const std::u16string file = u"@||@Option\\SBarOut=True@||@Fmt\\Claim=" +
                              std::u16string(100, u'g') + u"@||@Option\\Empty=@||@";
  EXPECT_TRUE(ini.ImportOptionValue(file, u"Option\\SBarOut", u"Option", u"SBarOut"));
  EXPECT_TRUE(ini.GetBool(u"option", u"sbarout", false));
  // An entry with an empty value counts as found and is stored empty; only an absent entry gives
  // false.
  EXPECT_TRUE(ini.ImportOptionValue(file, u"Option\\Empty", u"Option", u"Empty"));
  EXPECT_EQ(S(ini.GetString(u"option", u"empty", u"d")), "");
  EXPECT_FALSE(ini.ImportOptionValue(file, u"Option\\Missing", u"Option", u"Missing"));
  EXPECT_TRUE(ini.ImportOptionLong(file, u"Fmt\\Claim", u"Fmt", u"Claim"));
  EXPECT_EQ(ini.GetLongString(u"fmt", u"claim", u"").size(), 100u);
}

}  // namespace
