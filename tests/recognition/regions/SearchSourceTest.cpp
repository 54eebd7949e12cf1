// tests/recognition/regions/SearchSourceTest.cpp - the drives' search source and its settings.
#include "recognition/regions/SearchSource.h"

#include <string>

#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "platform/os/FileSystem.h"
#include "tests/support/TempRoot.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// The layout has this many spaces at both ends.
const std::string kPad(40, ' ');
const std::string kMarker = "【【【@#/CaretPos/#@】】】";

// The text behind the caret comes first and the text in front of it last, with the marker between
// them on a line of its own. If the after-part is switched off or empty, its \r is left out too.
TEST(SplitSearchSource, BuildsTheLayout) {
  SearchSourceSettings defaults;
  SearchSourceSettings noBack;
  noBack.BackSourceDetect = false;
  SearchSourceSettings shoruimei;
  shoruimei.SourceSplitShoruimei = true;
  SearchSourceSettings shosaiJissi;
  shosaiJissi.SourceSplitShosaiSetsumei = true;
  shosaiJissi.SourceSplitJissiKeitai = true;

  struct Case {
    const char* label;
    SearchSourceSettings settings;
    const char* before;
    const char* after;
    std::string expected;
  };
  // A chosen heading cuts both parts at the place nearest to the caret: the before-part starts
  // behind the last heading and the after-part ends in front of the first. If the cut leaves
  // nothing of an after-part that was not empty, its \r stays, unlike for one that was empty from
  // the start.
  const Case cases[] = {
      {"defaults", defaults, "ABC", "DEF", kPad + "DEF\r" + kMarker + "\rABC" + kPad},
      {"after-part off", noBack, "ABC", "DEF", kPad + kMarker + "\rABC" + kPad},
      {"empty after", defaults, "ABC", "", kPad + kMarker + "\rABC" + kPad},
      {"empty before", defaults, "", "DEF", kPad + "DEF\r" + kMarker + "\r" + kPad},
      {"cut behind the last of three headings", shoruimei,
       "a【書類名】b【書類名】c【書類名】近い", "", kPad + kMarker + "\r近い" + kPad},
      {"after begins with the heading", shoruimei, "ABC", "【書類名】明細書",
       kPad + "\r" + kMarker + "\rABC" + kPad},
      {"after cut in front of the first heading", shoruimei, "ABC", "DEF【書類名】G【書類名】H",
       kPad + "DEF\r" + kMarker + "\rABC" + kPad},
      {"the later of two chosen headings wins", shosaiJissi,
       "x【発明の詳細な説明】y【発明を実施するための形態】z", "",
       kPad + kMarker + "\rz" + kPad},
      {"a heading that does not occur", shosaiJissi, "ABC", "DEF",
       kPad + "DEF\r" + kMarker + "\rABC" + kPad},
      {"switch off: heading kept", defaults, "a【書類名】b", "", kPad + kMarker + "\ra【書類名】b" + kPad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(S(SplitSearchSource(c.settings, U(c.before), U(c.after))), c.expected);
  }
}

// Fixed lengths let a position be computed without a search. The last character of the before-part
// is at size minus 41, just in front of the 40 spaces, and the after-part starts at index 40.
TEST(SplitSearchSource, MarkerIsTwentyUnitsAndBeforePartEndsFortyFromTheEnd) {
  const std::u16string src = SplitSearchSource(SearchSourceSettings{}, u"前の文", u"後");
  EXPECT_EQ(std::u16string_view(kCaretMarker).size(), 20u);
  EXPECT_EQ(src[src.size() - 41], u'文');
  EXPECT_EQ(src[40], u'後');
}

class SearchSourceSettingsTest : public TempRootTest {
 protected:
};

TEST_F(SearchSourceSettingsTest, ReadsTheSwitchesOfSectionOption) {
  // A folder without the file gives the defaults: no cut at a heading, and the after-part switched
  // on.
  SearchSourceSettings missing = ReadSearchSourceSettings(u"C:\\nowhere");
  EXPECT_FALSE(missing.SourceSplitShoruimei);
  EXPECT_TRUE(missing.BackSourceDetect);
  {
    // The block destroys the object before the settings are read from the same file below.
    CIniFile ini(u"C:\\dot\\vnkt_reg.ini");
    ini.SetString(u"Option", u"SourceSplitShoruimei", u"TRUE");
    ini.SetString(u"Option", u"BackSourceDetect", u"1");  // only "true" is true
  }
  // This overload takes the folder and reads the settings itself. "TRUE" in capitals turns the cut
  // on, so only "b" is left, and "1" turns the after-part off, so "DEF" is missing.
  EXPECT_EQ(S(SplitSearchSource(u"C:\\dot", u"a【書類名】b", u"DEF")), kPad + kMarker + "\rb" + kPad);
}

}  // namespace
