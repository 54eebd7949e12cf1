// The option file as the writer makes it from the settings file.
#include "options/file/OptionFileWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/store/IniFile.h"
#include "foundation/strings/StringOps.h"
#include "options/file/OptionFileFormat.h"
#include "options/file/OptionFormatLists.h"
#include "tests/support/TempRoot.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing_text::S;
using testing_text::U;

namespace {

// Fixture for the way out: a test stores settings, Body has the writer build the text for the
// chosen groups, and the lines come back without their frame. Settings that a test does not store
// show the writer's defaults.
class OptionFileWriterTest : public TempRootTest {
 protected:
  static OptionGroupFlags Only(std::initializer_list<OptionGroup> groups) {
    // The braces set every flag to false first; without them the groups not named would hold
    // indeterminate values.
    OptionGroupFlags f{};
    for (OptionGroup g : groups) f[GroupIndex(g)] = true;
    return f;
  }
  // The lines between the version line and the end marker.
  std::vector<std::string> Body(const OptionGroupFlags& groups) {
    CIniFile ini(u"C:\\dot\\vnkt_reg.ini");
    const std::u16string text = BuildOptionFileText(ini, groups, u"1.0").Text;
    // CR LF after every line, the end marker's too.
    EXPECT_TRUE(text.starts_with(u"varnoke_option_data\r\nvarnokeversion=1.0\r\n"));
    EXPECT_TRUE(text.ends_with(u"\r\nend_of_varnoke_option_data\r\n"));
    // Items 0 and 1 are the marker and the version line, and the last item is the end marker, so
    // the loop runs from 2 to the one before last. This counts on the split giving no empty item
    // after the closing CR LF; otherwise the end marker would appear among the lines.
    const BstrList split(text, u"\r\n");
    std::vector<std::string> lines;
    for (std::int64_t i = 2; i + 1 < split.Count(); ++i) lines.push_back(S(split.ItemAt(i)));
    return lines;
  }
  void Set(const char16_t* section, const char16_t* key, std::u16string_view value) {
    CIniFile ini(u"C:\\dot\\vnkt_reg.ini");
    ini.SetString(section, key, value);
  }
};

}  // namespace

// The number is what stands between the words "Version" and "Build", in either case of letters.
// Without "Build" one character is dropped from the end, so "x" becomes empty, and an empty text
// stays empty.
TEST(ShortVersionText, KeepsMajorAndMinor) {
  struct Case {
    const char16_t* version;
    const char* shortText;
  } cases[] = {
      {u"Version 1.23 Build 456 (64bit)", "1.23"},
      {u"Version 1.0 Build 1 (64bit)", "1.0"},
      {u"VERSION 2.5 BUILD 9 (32bit)", "2.5"},
      {u"1.0.0.0 (64bit)", "1.0.0.0 (64bit"},  // no "build": only the last character goes
      {u"x", ""},
      {u"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortText);
    EXPECT_EQ(S(ShortVersionText(c.version)), c.shortText);
  }
}

// A setting that is not stored is written with its default, so a group has the same lines whatever
// is stored. The file spells AccessKey with a capital K and the settings key does not; the
// spelling matters, as the reader compares names by case.
TEST_F(OptionFileWriterTest, BasicGroupAloneIsFourLinesAtTheirDefaults) {
  EXPECT_THAT(Body(Only({OptionGroup::Basic})),
              ElementsAre("Option\\SBarOut=2", "Option\\AccessKey=JKL;UI7890", "Option\\BeginGroup=1,5,7,11",
                          "Option\\CmdWindowFontSize=0"));
  Set(u"Option", u"Accesskey", u"ABC");
  Set(u"Option", u"CmdWindowSize", u"3");  // the legacy key is never written
  Set(u"Option", u"SBarOut", u"1");
  EXPECT_THAT(Body(Only({OptionGroup::Basic})),
              ElementsAre("Option\\SBarOut=1", "Option\\AccessKey=ABC", "Option\\BeginGroup=1,5,7,11",
                          "Option\\CmdWindowFontSize=0"));
}

// The writer neither checks nor tidies values: "false" keeps its small letter and 0300 its zero.
// Height and FontSize are not stored here and show the defaults.
TEST_F(OptionFileWriterTest, ValuesAreCopiedAsStored) {
  Set(u"Option", u"BackSourceDetect", u"false");  // not normalised
  Set(u"InfoWindow", u"Width", u"0300");
  Set(u"InfoWindow", u"Left", u"55");  // the position is not carried
  const auto normal = Body(Only({OptionGroup::NormalDrive}));
  EXPECT_EQ(normal.size(), 14u);
  // The indices 3 and 6 rest on the fixed order of the lines within the group.
  EXPECT_EQ(normal[3], "Option\\BackSourceDetect=false");
  EXPECT_EQ(normal[6], "Option\\InputFormatInFugouSetsumei=<符号>　<要素名>");
  EXPECT_THAT(Body(Only({OptionGroup::InfoWindow})),
              ElementsAre("InfoWindow\\Width=0300", "InfoWindow\\Height=238.5", "InfoWindow\\FontSize=9"));
}

TEST_F(OptionFileWriterTest, LongValuesTravelWholeOnOneLine) {
  // Two characters fifty times over. The stored pieces must be joined again, since the file has
  // one line per setting.
  const std::u16string words = StrRepeat(u"語|", 50);  // 100 characters: two pieces
  {
    // The inner block ends this object before Body opens the same file with its own.
    CIniFile ini(u"C:\\dot\\vnkt_reg.ini");
    ini.SetLongString(u"EdePrm", u"NotElm", words);
    ini.SetLongString(u"ExcludeRegion", u"ExcludeFreeStrCont", u"先行技術文献");
  }
  const auto ede = Body(Only({OptionGroup::EdeParameters}));
  EXPECT_THAT(ede, ElementsAre("EdePrm\\Guard=逃がし|凹み|ならい", "EdePrm\\NotElm=" + S(words),
                               "EdePrm\\NotElmAfter=メートル|メガ|ピクセル", "EdePrm\\NotFugouButElm=ＬＳＩ|ＩＣ"));
  // The settings key ExcludeFreeStrCont leaves under the name ExcludeFreeStr_Cont, the reverse of
  // what the import does.
  EXPECT_THAT(Body(Only({OptionGroup::ExcludeRegion})),
              ElementsAre("ExcludeRegion\\ExcludeGansho=False", "ExcludeRegion\\ExcludeBeforeClaim=False",
                          "ExcludeRegion\\ExcludeFreeStr=False", "ExcludeRegion\\ExcludeFreeStr_Cont=先行技術文献"));
}

TEST_F(OptionFileWriterTest, FormatListsAreCountedAndEscaped) {
  {
    CIniFile ini(u"C:\\dot\\vnkt_reg.ini");
    // An ordinary blank becomes the nsp mark and a full-width one, as in 01d, the wsp mark;
    // placeholders such as <cn> stay.
    ini.SetLongString(u"Format_Claim", u"01", u"請求項<cn>に記載の A");
    ini.SetString(u"Format_Claim", u"01d", u"c<cn>\u3000x");
    // A mark already in the text is not escaped a second time. This entry has no description,
    // which is written as an empty c02d line and not left out.
    ini.SetLongString(u"Format_Claim", u"02", u"<~@nsp@~>already");
    // 03 is empty: the list ends before it, and 04 is not written.
    ini.SetLongString(u"Format_Claim", u"04", u"orphan");
    ini.SetLongString(u"Format_Expand", u"01", u"A B");  // copied as stored
    ini.SetString(u"Format_Expand", u"01n", u"名前");
  }
  const auto body = Body(Only({OptionGroup::QuoteFormats, OptionGroup::ExpandFormats}));
  // The counts come from the walk over the entries up to the first empty text: 2 for the claims
  // despite the stored 04, and 0 for the empty figure list. The expansion text keeps its plain
  // blank.
  EXPECT_THAT(body, ElementsAre("Format_Claim\\ClaimFmtCount=2",
                                "Format_Claim\\c01=請求項<cn>に記載の<~@nsp@~>A",
                                "Format_Claim\\c01d=c<cn><~@wsp@~>x",
                                "Format_Claim\\c02=<~@nsp@~>already", "Format_Claim\\c02d=",
                                "Format_Fig\\FigFmtCount=0",
                                "Format_Expand\\ExpandFmtCount=1", "Format_Expand\\ex01=A B",
                                "Format_Expand\\ex01n=名前"));
  CIniFile ini(u"C:\\dot\\vnkt_reg.ini");
  EXPECT_EQ(S(BuildOptionFileText(ini, Only({OptionGroup::QuoteFormats, OptionGroup::ExpandFormats}), u"1.0").SaveLog),
            "  ・引用入力フォーマットを保存しました（請求項 - 2個 / 図面 - 0個）。\r"
            "  ・数値展開入力フォーマットを保存しました（1個）。\r");
}

TEST_F(OptionFileWriterTest, AllGroupsInGroupOrder) {
  OptionGroupFlags all;
  all.fill(true);
  std::vector<std::string> sections;
  for (const std::string& line : Body(all)) {
    const std::string section = line.substr(0, line.find('\\'));
    // Neighbouring lines of one section count once. The basic and normal drive groups therefore
    // merge into the first "Option", while the later "Option" stands apart because other sections
    // lie between.
    if (sections.empty() || sections.back() != section) sections.push_back(section);
  }
  EXPECT_THAT(sections, ElementsAre("Option", "Option_Fugouhyou", "Format_Claim", "Format_Fig", "EdePrm",
                                    "Format_Expand", "Option", "InfoWindow", "ExcludeRegion"));
  // The terms are the line counts of the groups in the same order, 62 in total. The format lists
  // are empty, so they add only their count lines: 2 for the quotes and 1 for the expansions.
  EXPECT_EQ(Body(all).size(), 4u + 14 + 13 + 2 + 4 + 1 + 10 + 7 + 3 + 4);
}
