// Reading an option file's lines and taking them into the settings file.
#include "options/file/OptionFileImport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/store/IniFile.h"
#include "foundation/strings/StringOps.h"
#include "options/file/OptionFileReader.h"
#include "tests/support/TempRoot.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// Turns UTF-8 literals into the list type the parser takes, one item per line, so a test can write
// a file as plain strings.
BstrList Lines(const std::vector<std::string>& lines) {
  BstrList l;
  for (const std::string& s : lines) l.Add(U(s));
  return l;
}

// The body of an option file holding `lines` between the markers.
OptionFileBody Body(const std::vector<std::string>& lines) {
  // The two fixed lines in front and the end marker behind make any set of setting lines a
  // complete file. The tests therefore pass only the lines they are about.
  std::vector<std::string> all{"varnoke_option_data", "varnokeversion=1.0"};
  all.insert(all.end(), lines.begin(), lines.end());
  all.push_back("end_of_varnoke_option_data");
  // The result is dereferenced unchecked. That holds because the start marker is the very first
  // line here; the parser returns no body when it is missing.
  return *ParseOptionFile(Lines(all));
}

// Fixture for imports into a settings file. The helpers share nothing but the path: each opens its
// own CIniFile, so a value passes from Set or StoreClaims through Import to Get by way of the
// file. What a test reads back is thus what was really stored, not what one object still held in
// memory.
class OptionFileImportTest : public TempRootTest {
 protected:
  static constexpr char16_t kPath[] = u"C:\\dot\\vnkt_reg.ini";

  // Saves before the local CIniFile goes, because the getters open the file anew. The check on
  // Save is an EXPECT, as an ASSERT cannot be used in a function that returns a value.
  OptionImport Import(const std::vector<std::string>& lines) {
    CIniFile ini(kPath);
    OptionImport r = ImportOptionFile(ini, Body(lines));
    EXPECT_TRUE(ini.Save());
    return r;
  }
  void Set(const char16_t* section, const char16_t* key, std::u16string_view value) {
    CIniFile ini(kPath);
    ini.SetString(section, key, value);
  }
  // The default "-" tells a missing key from one stored empty; many expectations below rest on
  // that difference.
  std::string Get(const char16_t* section, std::u16string_view key) {
    CIniFile ini(kPath);
    return S(ini.GetString(section, key, u"-"));
  }
  // For values written with SetLongString, which may be stored in several pieces; this reads them
  // back joined.
  std::string GetLong(const char16_t* section, std::u16string_view key) {
    CIniFile ini(kPath);
    return S(ini.GetLongString(section, key, u"-"));
  }
  // The claim list as "text/drive" per entry, up to the first empty text.
  std::vector<std::string> ClaimList() {
    // Walks the keys 01 to 99 and stops at the first empty text, so an entry behind a gap is not
    // seen. Entry 3 is read from 03 and 03d; an entry without a description comes out as "text/-".
    CIniFile ini(kPath);
    std::vector<std::string> out;
    for (int n = 1; n <= 99; ++n) {
      const std::u16string nn = n < 10 ? u"0" + U(std::to_string(n)) : U(std::to_string(n));
      const std::u16string text = ini.GetLongString(u"Format_Claim", nn, u"");
      if (text.empty()) break;
      out.push_back(S(text) + "/" + S(ini.GetString(u"Format_Claim", nn + u"d", u"-")));
    }
    return out;
  }
  // Fills the list with recognisable old entries: entry 3 becomes 03=old03 and 03d=d03. An old
  // text or description that survives an import then shows up by its number.
  void StoreClaims(int count) {
    CIniFile ini(kPath);
    for (int n = 1; n <= count; ++n) {
      const std::u16string nn = U((n < 10 ? "0" : "") + std::to_string(n));
      ini.SetLongString(u"Format_Claim", nn, u"old" + nn);
      ini.SetString(u"Format_Claim", nn + u"d", u"d" + nn);
    }
  }
};

}  // namespace

TEST(ParseOptionFile, MarkersAndFirstOccurrence) {
  // Without the start marker there is no body at all, which is not the same as an empty body. One
  // leading space is enough to make the marker unrecognised.
  EXPECT_FALSE(ParseOptionFile(Lines({})));
  EXPECT_FALSE(ParseOptionFile(Lines({" varnoke_option_data"})));
  EXPECT_FALSE(ParseOptionFile(Lines({"Option\\SBarOut=1"})));

  const auto body = ParseOptionFile(Lines({"varnoke_option_data", "Option\\SBarOut=1", "Option\\SBarOut=3",
                                           "option\\AccessKey=lower", "Option\\BeginGroup=a=b@||@Option\\x=1",
                                           "end_of_varnoke_option_data", "Option\\CmdWindowFontSize=12"}));
  ASSERT_TRUE(body);
  EXPECT_EQ(S(*body->Find(u"Option\\SBarOut")), "1");                    // the first one counts
  EXPECT_EQ(body->Find(u"Option\\AccessKey"), nullptr);                  // names are case-sensitive
  EXPECT_EQ(S(*body->Find(u"Option\\BeginGroup")), "a=b@||@Option\\x=1");  // the whole rest of the line
  EXPECT_EQ(body->Find(u"Option\\x"), nullptr);                          // nothing injected
  EXPECT_EQ(body->Find(u"Option\\CmdWindowFontSize"), nullptr);          // after the end marker

  // Without an end marker the body runs to the last line.
  const auto open = ParseOptionFile(Lines({"varnoke_option_data", "Option\\SBarOut=1"}));
  ASSERT_TRUE(open);
  EXPECT_EQ(S(*open->Find(u"Option\\SBarOut")), "1");
}

TEST_F(OptionFileImportTest, PlainKeysAndTheReadLogOrder) {
  // The lines are deliberately not in group order: InfoWindow stands first here but is reported
  // last. The log follows the order of the groups, not that of the file.
  const OptionImport r = Import({"InfoWindow\\Width=300", "Option_Fugouhyou\\Kugiri=True",
                                 "Format_Claim\\ClaimFmtCount=1", "Format_Claim\\c01=A<~@nsp@~>B",
                                 "Format_Claim\\c01d=d", "Option\\SBarOut=3", "Option\\ShijigoAutoAddStr=この"});
  // The log's lines end in a bare CR. The format line carries both counts, so the figure list
  // appears with 0 although the file has no line for it.
  EXPECT_EQ(S(OptionReadLog(r)),
            "  ・基本オプションを読み込みました。\r"
            "  ・通常ドライブオプションを読み込みました。\r"
            "  ・引用入力フォーマットを読み込みました（請求項 - 1個 / 図面 - 0個）。\r"
            "  ・符号表オプションを読み込みました。\r"
            "  ・情報ウインドウの設定を読み込みました。\r");
  EXPECT_THAT(r.Notes, IsEmpty());
  EXPECT_EQ(Get(u"InfoWindow", u"Width"), "300");
  EXPECT_EQ(Get(u"Option", u"SBarOut"), "3");
  // The escaped space is stored just as the file has it; the import does not turn it back into a
  // blank.
  EXPECT_THAT(ClaimList(), ElementsAre("A<~@nsp@~>B/d"));
  EXPECT_EQ(Get(u"Option", u"RegEditSw"), "Modified");
}

// The name in the option file has an underscore that the settings key lacks. Storing under the
// file's name would leave the value where the settings do not look for it, hence the second check.
TEST_F(OptionFileImportTest, TheExclusionTextsGoToTheirOwnKey) {
  Import({"ExcludeRegion\\ExcludeFreeStr_Cont=先行技術文献|引用文献"});
  EXPECT_EQ(GetLong(u"ExcludeRegion", u"ExcludeFreeStrCont"), "先行技術文献|引用文献");
  EXPECT_EQ(GetLong(u"ExcludeRegion", u"ExcludeFreeStr_Cont"), "-");
}

// The old size key is accepted and is enough to make the basic group present. It is stored as it
// is and not converted, so a font size already set keeps its value.
TEST_F(OptionFileImportTest, TheLegacySizeIsTakenAndTheFontSizeLeftAlone) {
  Set(u"Option", u"CmdWindowFontSize", u"12");
  const OptionImport r = Import({"Option\\CmdWindowSize=3"});
  EXPECT_TRUE(r.Present[GroupIndex(OptionGroup::Basic)]);
  EXPECT_EQ(Get(u"Option", u"CmdWindowSize"), "3");
  EXPECT_EQ(Get(u"Option", u"CmdWindowFontSize"), "12");
}

// The count line decides about a list: with a valid count the stored list is replaced, without one
// it stays whole. In the first case c02 has no description line, and "b/-" can only come out if
// the old d02 was deleted as well.
TEST_F(OptionFileImportTest, FormatLists) {
  struct Case {
    const char* note;
    std::vector<std::string> lines;
    std::vector<std::string> list;  // the claim list afterwards (three entries stored before)
    bool present;
    const char* regEditSw;
    int notes;
  } cases[] = {
      {"count 2 takes 01 and 02, ignores 03 and drops the rest",
       {"Format_Claim\\ClaimFmtCount=2", "Format_Claim\\c01=a", "Format_Claim\\c01d=x", "Format_Claim\\c02=b",
        "Format_Claim\\c03=c"},
       {"a/x", "b/-"}, true, "Modified", 0},
      {"entry lines without count leave the list", {"Format_Claim\\c01=a"}, {"old01/d01", "old02/d02", "old03/d03"},
       false, "-", 0},
      {"count 0 empties the list and counts as present", {"Format_Claim\\ClaimFmtCount=0"}, {}, true, "Modified", 0},
      {"a missing text line ends the list", {"Format_Claim\\ClaimFmtCount=2", "Format_Claim\\c02=b"}, {}, true,
       "Modified", 0},
      {"a count that is no number leaves the list", {"Format_Claim\\ClaimFmtCount=abc", "Format_Claim\\c01=a"},
       {"old01/d01", "old02/d02", "old03/d03"}, false, "-", 1},
      {"a negative count is no number either", {"Format_Claim\\ClaimFmtCount=-1"},
       {"old01/d01", "old02/d02", "old03/d03"}, false, "-", 1},
      {"a figure count alone makes the group present", {"Format_Fig\\FigFmtCount=0"},
       {"old01/d01", "old02/d02", "old03/d03"}, true, "Modified", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    // A root for each case keeps the entries and the RegEditSw mark of one case out of the next.
    TempRoot root("import-lists");
    StoreClaims(3);
    const OptionImport r = Import(c.lines);
    EXPECT_THAT(ClaimList(), ElementsAreArray(c.list));
    EXPECT_EQ(r.Present[GroupIndex(OptionGroup::QuoteFormats)], c.present);
    EXPECT_EQ(Get(u"Option", u"RegEditSw"), c.regEditSw);
    EXPECT_EQ(static_cast<int>(r.Notes.size()), c.notes);
    // Nothing of an absent list is left half removed.
    if (!c.present) {
      // The last description key is read directly, since it would be the one to go first if the
      // list were shortened before the count was checked.
      EXPECT_EQ(Get(u"Format_Claim", u"03d"), "d03");
    }
  }
}

TEST_F(OptionFileImportTest, AHugeCountTakesAtMostNinetyNineEntries) {
  // The count is too large for a 64-bit integer. It is still a number, so it is limited to 99 and
  // not refused, and 99 is also the highest two-digit key.
  std::vector<std::string> lines{"Format_Claim\\ClaimFmtCount=99999999999999999999999"};
  for (int n = 1; n <= 99; ++n) {
    const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
    lines.push_back("Format_Claim\\c" + nn + "=t" + nn);
  }
  const OptionImport r = Import(lines);
  EXPECT_EQ(r.ClaimCount, 99);
  EXPECT_EQ(ClaimList().size(), 99u);
  // The file gives no description lines, so the last entry ends in "-".
  EXPECT_EQ(ClaimList().back(), "t99/-");
  EXPECT_THAT(S(OptionReadLog(r)), HasSubstr("請求項 - 99個"));
}

// Count 0 is a valid, empty list. The old entry goes, and so does the remembered choice, which
// would otherwise refer to a list that is no longer there.
TEST_F(OptionFileImportTest, ExpansionCountDeletesTheLastChoiceAndMarksTheFormats) {
  Set(u"Option", u"LastSelExpFmt", u"3");
  Set(u"Format_Expand", u"0101", u"old");
  const OptionImport r = Import({"Format_Expand\\ExpandFmtCount=0"});
  EXPECT_EQ(Get(u"Option", u"LastSelExpFmt"), "-");
  EXPECT_EQ(Get(u"Format_Expand", u"0101"), "-");
  EXPECT_EQ(Get(u"Option", u"RegEditSw"), "Modified");
  EXPECT_EQ(S(OptionReadLog(r)), "  ・数値展開入力フォーマットを読み込みました（0個）。\r");
}

TEST_F(OptionFileImportTest, ValuesTheDialogsWouldRefuseAreLeftOutAndNamed) {
  // Each case is a file with one setting line. The font size may be 0 or 9 to 30, and the cases
  // sit on both sides of those limits. SBarOut needs only to be a number, so 5 passes.
  struct Case {
    const char* line;
    const char16_t* section;
    const char16_t* key;
    bool taken;
  } cases[] = {
      {"Option\\SBarOut=5", u"Option", u"SBarOut", true},
      {"Option\\SBarOut=abc", u"Option", u"SBarOut", false},
      {"Option\\CmdWindowFontSize=0", u"Option", u"CmdWindowFontSize", true},
      {"Option\\CmdWindowFontSize=30", u"Option", u"CmdWindowFontSize", true},
      {"Option\\CmdWindowFontSize=8", u"Option", u"CmdWindowFontSize", false},
      {"Option\\CmdWindowFontSize=31", u"Option", u"CmdWindowFontSize", false},
      {"Option\\CmdWindowFontSize=000000000000000000012", u"Option", u"CmdWindowFontSize", true},
      {"Option\\CmdWindowFontSize=99999999999999999999", u"Option", u"CmdWindowFontSize", false},
      {"InfoWindow\\Width=0300", u"InfoWindow", u"Width", true},
      {"InfoWindow\\Width=300abc", u"InfoWindow", u"Width", false},
      {"InfoWindow\\Height=801", u"InfoWindow", u"Height", false},
      {"InfoWindow\\FontSize=", u"InfoWindow", u"FontSize", false},
      {"EdePrm\\Guard=逃がし|(凹み", u"EdePrm", u"Guard", false},
      {"EdePrm\\Guard=逃がし|凹み", u"EdePrm", u"Guard", true},
      {"Option\\ShijigoAutoAddStr_Not=(", u"Option", u"ShijigoAutoAddStr_Not", true},  // not checked here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TempRoot root("import-checks");
    const OptionImport r = Import({c.line});
    const std::string line = c.line;
    // The expected value is cut from the line itself, because a value that is taken is stored as
    // spelled: 0300 stays 0300, and the long zero-padded 12 keeps its zeros.
    const std::string value = line.substr(line.find('=') + 1);
    // EdePrm values are long strings and need the other getter. The view makes this a comparison
    // of text; two bare pointers would be compared by address.
    const bool isLong = std::u16string_view(c.section) == u"EdePrm";
    EXPECT_EQ(isLong ? GetLong(c.section, c.key) : Get(c.section, c.key), c.taken ? value : "-");
    if (c.taken) {
      EXPECT_THAT(r.Notes, IsEmpty());
    } else {
      // An ASSERT, because the next line reads Notes[0].
      ASSERT_EQ(r.Notes.size(), 1u);
      EXPECT_THAT(S(r.Notes[0]), HasSubstr(line.substr(0, line.find('=')) + " は読み込みませんでした（"));
      // A refused value does not count towards its group, so a file with nothing else in it has
      // taken nothing.
      EXPECT_FALSE(r.AnyPresent());
    }
  }
}

TEST_F(OptionFileImportTest, ALongValueIsCutWithANote) {
  // 1300 characters is 20 over the limit of 1280. Too long a value is shortened, unlike one of the
  // wrong kind, which is left out.
  const std::string text(1300, 'a');
  const OptionImport r = Import({"EdePrm\\NotElm=" + text, "Format_Claim\\ClaimFmtCount=1", "Format_Claim\\c01=" + text});
  EXPECT_EQ(GetLong(u"EdePrm", u"NotElm"), std::string(1280, 'a'));
  EXPECT_THAT(ClaimList(), ElementsAre(std::string(1280, 'a') + "/-"));
  // One note per shortened value, in the order of taking: the format text comes first although its
  // line stands after NotElm in the file.
  ASSERT_EQ(r.Notes.size(), 2u);
  // Group 4 (the formats) is taken before group 5.
  EXPECT_THAT(S(r.Notes[0]), HasSubstr("Format_Claim\\c01 は1300文字あり"));
  EXPECT_EQ(S(r.Notes[1]), "  ・EdePrm\\NotElm は1300文字あり、長すぎるため先頭の1280文字だけを読み込みました。\r");
  EXPECT_THAT(S(OptionImportNotes(r)), HasSubstr("次の設定は、そのままでは読み込めませんでした ;\r"));
}

TEST_F(OptionFileImportTest, AFileWithNothingKnownChangesNothing) {
  Set(u"Option", u"SBarOut", u"1");
  // Three lines that fail in different ways: an unknown key, a name without its section and in the
  // wrong case, and a format entry without a count.
  const OptionImport r = Import({"Option\\Unknown=1", "sbarout=2", "Format_Claim\\c01=a"});
  EXPECT_FALSE(r.AnyPresent());
  EXPECT_EQ(S(OptionReadLog(r)), "");
  EXPECT_EQ(Get(u"Option", u"SBarOut"), "1");
  // RegEditSw is set only when a group was taken that calls for it, so it must still be missing
  // here.
  EXPECT_EQ(Get(u"Option", u"RegEditSw"), "-");
}
