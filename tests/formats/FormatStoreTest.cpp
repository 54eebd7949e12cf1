// The stored format lists: escapes, pieces, the end of a list, writing.
#include "formats/FormatStore.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/FormatEscapes.h"
#include "formats/FormatKinds.h"
#include "foundation/store/IniFile.h"
#include "tests/formats/FormatTestSupport.h"
#include "tests/support/TempRoot.h"
#include "tests/support/TestText.h"

using testing_text::S;

namespace {

// Checks how format lists are kept in an ini file and read back unchanged. Writing escapes spaces,
// wide spaces and CRs, then cuts the text into pieces of 64 characters; reading joins the pieces
// first and decodes afterwards, so an escape may lie across a border. Keys are built from a
// two-digit entry number and a two-digit piece number, as in 0102, with the suffix d for the drive
// string and n for the name. As an empty text marks the end of a list, the writer has to refuse
// one inside it.
constexpr char16_t kPath[] = u"C:\\dot\\vnkt_reg.ini";

TEST(FormatEscapes, EncodeAndDecode) {
  // Each pair is checked in both directions. CR is escaped while the line feed and the tab beside
  // it pass through unchanged.
  struct Case {
    std::u16string decoded, stored;
  } cases[] = {
      {u"a b", u"a<~@nsp@~>b"},
      {u"\u3000【００００】\r", u"<~@wsp@~>【００００】<~@r@~>"},
      {u"\r\n\t", u"<~@r@~>\n\t"},  // line feeds and tabs stay
      {u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.stored));
    EXPECT_EQ(FormatEscapeEncode(c.decoded), c.stored);
    EXPECT_EQ(FormatEscapeDecode(c.stored), c.decoded);
  }
  // The escapes are not escaped themselves: written literally they decode.
  EXPECT_EQ(FormatEscapeDecode(FormatEscapeEncode(u"<~@nsp@~>")), u" ");
  // Decoding runs space, wide space, CR in that order over the previous result.
  EXPECT_EQ(FormatEscapeDecode(u"<~@r<~@nsp@~>@~>"), u"<~@r @~>");
}

TEST(FormatKinds, TextsOfEachKind) {
  // Kind 3 has a placeholder and a key but gets an empty section, because ChooseByKind2 chooses
  // between two texts, for kinds 1 and 2. Kinds 0 and 4 lie just outside the range and give empty
  // texts throughout.
  struct Case {
    std::int64_t kind;
    const char16_t *placeholder, *key, *section;
  } cases[] = {
      {1, u"<cn>", u"c", u"Format_Claim"},
      {2, u"<fn>", u"f", u"Format_Fig"},
      {3, u"<cin>", u"ci", u""},
      {0, u"", u"", u""},
      {4, u"", u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(ChooseNumberPlaceholder(c.kind), c.placeholder);
    EXPECT_EQ(ChooseDriveKey(c.kind), c.key);
    EXPECT_EQ(ChooseByKind2(c.kind, u"Format_Claim", u"Format_Fig"), c.section);
  }
}

class FormatStore : public TempRootTest {};

TEST_F(FormatStore, ListEndsAtTheFirstEmptyTextAndReadsPiecesJoined) {
  CIniFile ini(kPath);
  // The escape is split over two pieces here, so decoding each piece on its own would leave both
  // halves as plain text and not give "A B".
  ini.SetString(u"Format_Claim", u"0101", u"A<~@nsp");
  ini.SetString(u"Format_Claim", u"0102", u"@~>B");  // an escape across two pieces
  ini.SetString(u"Format_Claim", u"01d", u"第<cn>の<~@wsp@~>");
  ini.SetString(u"Format_Claim", u"0201", u"C");  // no drive key
  ini.SetString(u"Format_Claim", u"0301", u"D");
  // An empty first piece ends the list just as a missing one does. Entry 5 is therefore not
  // reached although it has a text.
  ini.SetString(u"Format_Claim", u"0401", u"");
  ini.SetString(u"Format_Claim", u"04d", u"never read");
  ini.SetString(u"Format_Claim", u"0501", u"after the gap");
  ini.SetString(u"Format_Expand", u"0101", u"<~@r@~>");
  ini.SetString(u"Format_Expand", u"01n", u"名<~@nsp@~>前");  // names are not decoded

  const std::vector<FormatEntry> claims = ReadFormatList(ini, FormatSection::Claim);
  ASSERT_EQ(claims.size(), 3u);
  // The fields are text, drive string and name. The drive string is decoded like the text, so its
  // escape becomes U+3000.
  EXPECT_EQ(claims[0], (FormatEntry{u"A B", u"第<cn>の\u3000", u""}));
  EXPECT_EQ(claims[1], (FormatEntry{u"C", u"", u""}));
  EXPECT_EQ(claims[2], (FormatEntry{u"D", u"", u""}));
  EXPECT_EQ(ReadFormatList(ini, FormatSection::Expand),
            (std::vector<FormatEntry>{{u"\r", u"", u"名<~@nsp@~>前"}}));
  EXPECT_TRUE(ReadFormatList(ini, FormatSection::Fig).empty());
}

TEST_F(FormatStore, AtMostNinetyNineEntries) {
  CIniFile ini(kPath);
  for (int n = 1; n <= 100; ++n) {
    // Numbers below ten get a leading zero, so entry 1 has the key 0101. Entry 100 is stored under
    // 10001, which does not fit the two-digit scheme, and the reader stops at 99.
    std::u16string key = n < 10 ? u"0" : u"";
    key += testing_text::U(std::to_string(n));
    ini.SetString(u"Format_Fig", key + u"01", u"x");
  }
  EXPECT_EQ(ReadFormatList(ini, FormatSection::Fig).size(), 99u);
}

TEST_F(FormatStore, WritesPiecesOfSixtyFourAndDeletesTheRest) {
  CIniFile ini(kPath);
  // An old list of three entries; the new one has two.
  ASSERT_TRUE(WriteFormatList(ini, FormatSection::Fig,
                              {{u"a", u"図<fn>は", u""}, {u"b", u"", u""}, {u"c", u"図<fn>に", u""}}));
  const std::u16string text(126, u'あ');  // with a space: 135 characters stored
  ASSERT_TRUE(WriteFormatList(ini, FormatSection::Fig, {{text + u" ", u"図<fn> は", u""}, {u"b", u"", u""}}));
  // The 135 stored characters are cut as 64, 64 and 7. The second piece holds the remaining 62
  // letters and the first two characters of the escape; the third holds the other seven.
  EXPECT_EQ(ini.GetString(u"Format_Fig", u"0101", u"-"), text.substr(0, 64));
  // The escape straddles pieces 02 and 03 and reads back whole.
  EXPECT_EQ(ini.GetString(u"Format_Fig", u"0102", u"-"), text.substr(64) + u"<~");
  EXPECT_EQ(ini.GetString(u"Format_Fig", u"0103", u"-"), u"@nsp@~>");
  EXPECT_EQ(ini.GetString(u"Format_Fig", u"01d", u"-"), u"図<fn><~@nsp@~>は");
  // The default "-" tells an absent key from an empty one: the empty drive string of entry 2 is
  // written, while the keys of the former entry 3 are gone.
  EXPECT_EQ(ini.GetString(u"Format_Fig", u"02d", u"-"), u"");
  EXPECT_EQ(ini.GetString(u"Format_Fig", u"0301", u"-"), u"-");
  EXPECT_EQ(ini.GetString(u"Format_Fig", u"03d", u"-"), u"-");
  EXPECT_EQ(ReadFormatList(ini, FormatSection::Fig),
            (std::vector<FormatEntry>{{text + u" ", u"図<fn> は", u""}, {u"b", u"", u""}}));

  // Expand entries store a name and no drive string, so the second field is dropped without the
  // write being refused.
  ASSERT_TRUE(WriteFormatList(ini, FormatSection::Expand, {{u"【図<n>】\r", u"ignored", u"【図○】"}}));
  EXPECT_EQ(ini.GetString(u"Format_Expand", u"01n", u"-"), u"【図○】");
  EXPECT_EQ(ini.GetString(u"Format_Expand", u"01d", u"-"), u"-");
}

TEST_F(FormatStore, RefusesAListItCannotStoreWholeAndChangesNothing) {
  CIniFile ini(kPath);
  const std::vector<FormatEntry> old{{u"old", u"●<cn>", u""}};
  // This list is the yardstick: it has to be found unchanged after each refused write below.
  ASSERT_TRUE(WriteFormatList(ini, FormatSection::Claim, old));
  struct Case {
    const char* why;
    // A space takes nine characters once escaped, so one more than a ninth of the limit is already
    // too long. The text with U+0000 is built with an explicit length, because a plain literal
    // would end at the zero.
    std::vector<FormatEntry> list;
    FormatSection section;
    // Entries are counted from 1. A value of 0 means that no single entry is at fault but the list
    // as a whole, here because it has a hundred entries.
    std::int64_t refused;
  } cases[] = {
      {"empty text ends the list", {{u"a", u"", u""}, {u"", u"", u""}, {u"c", u"", u""}}, FormatSection::Claim, 2},
      {"line feed in a text", {{u"a\nb", u"", u""}}, FormatSection::Claim, 1},
      {"U+0000 in a drive string", {{u"a", std::u16string(u"x\0y", 3), u""}}, FormatSection::Claim, 1},
      {"CR in a name", {{u"a", u"", u"x\ry"}}, FormatSection::Expand, 1},
      {"too long once escaped", {{std::u16string(kMaxStoredFormatChars / 9 + 1, u' '), u"", u""}}, FormatSection::Claim, 1},
      {"a hundred entries", std::vector<FormatEntry>(100, {u"a", u"", u""}), FormatSection::Claim, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Starting from -1 makes sure that a 0 found afterwards was set by the call.
    std::int64_t refused = -1;
    EXPECT_FALSE(WriteFormatList(ini, c.section, c.list, &refused));
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(ReadFormatList(ini, FormatSection::Claim), old);
  }
  // The longest text that fits is kept whole.
  const std::u16string longest(kMaxStoredFormatChars, u'か');
  // The letter needs no escape, so the stored length equals the text length and lies exactly at
  // the limit.
  ASSERT_TRUE(WriteFormatList(ini, FormatSection::Claim, {{longest, u"", u""}}));
  EXPECT_EQ(ReadFormatList(ini, FormatSection::Claim)[0].Text, longest);
}

TEST_F(FormatStore, StartingSetOfTheInstallerReadsBackDecoded) {
  CIniFile ini(kPath);
  testing_formats::WriteStartingSettings(ini);
  const std::vector<FormatEntry> claims = ReadFormatList(ini, FormatSection::Claim);
  const std::vector<FormatEntry> figs = ReadFormatList(ini, FormatSection::Fig);
  const std::vector<FormatEntry> expand = ReadFormatList(ini, FormatSection::Expand);
  ASSERT_EQ(claims.size(), 7u);
  ASSERT_EQ(figs.size(), 3u);
  ASSERT_EQ(expand.size(), 4u);
  // Four pieces, escapes across their borders.
  EXPECT_EQ(claims[6], (FormatEntry{u"[独:本発明の第<cin>の観点によれば、<claimcont jd ss sr fo ik>、<hms>が提供される。<s>]"
                                    u"[従:前記の<hms>においては、<claimcont jd ss sr fo ik>ことが好ましい。<s>]",
                                    u"●<cn>", u""}));
  EXPECT_EQ(figs[1], (FormatEntry{u"図<fn>は、<～図>である。", u"図<fn>は、", u""}));
  EXPECT_EQ(expand[3],
            (FormatEntry{u"\u3000【００００】\r\u3000●<cn>\r\u3000【００００】\r\u3000これによれば、（ここに請求項<cn>の効果を入力します）。\r",
                         u"", u"解決手段と効果（サンプル）"}));
  // Written back, each list is stored as the installer stored it.
  CIniFile copy(u"C:\\dot\\copy.ini");
  // The decoded entries go into a new file, so the keys found there come from the writer alone.
  ASSERT_TRUE(WriteFormatList(copy, FormatSection::Claim, claims));
  // The two defaults differ, "-" and "+", so a key missing from both files fails and does not
  // count as equal.
  for (const char16_t* key : {u"0701", u"0702", u"0703", u"0704", u"07d"})
    EXPECT_EQ(copy.GetString(u"Format_Claim", key, u"-"), ini.GetString(u"Format_Claim", key, u"+"));
}

}  // namespace
