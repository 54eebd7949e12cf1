// The search history of string search in section StringFind.
#include "commands/search/FindHistory.h"

#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "tests/support/TempRoot.h"
#include "tests/support/TestText.h"

using testing_text::S;

namespace {

constexpr char16_t kPath[] = u"C:\\dot\\vnkt_reg.ini";

class FindHistoryTest : public TempRootTest {
 protected:
  // Entries 1..n hold "t1".."tn", entry k a regular expression when k is even.
  static void Fill(int n) {
    CIniFile ini(kPath);
    for (int k = 1; k <= n; ++k) {
      ini.SetString(u"StringFind", u"FindHistory" + IntToStr2(k), u"t" + IntToStr(k));
      ini.SetBool(u"StringFind", u"FindRegExp" + IntToStr2(k), k % 2 == 0);
    }
  }
  // "text/flag" of entries 1..15 as stored, "" for an empty text.
  static std::vector<std::string> Stored() {
    const CIniFile ini(kPath);
    std::vector<std::string> out;
    for (int k = 1; k <= kFindHistorySize; ++k) {
      const std::u16string t = ini.GetString(u"StringFind", u"FindHistory" + IntToStr2(k), u"");
      out.push_back(t.empty() ? "" : S(t) + (ini.GetBool(u"StringFind", u"FindRegExp" + IntToStr2(k), false) ? "/R" : ""));
    }
    return out;
  }
  static void Record(const std::u16string& text, bool isRegex, bool stored = true) {
    CIniFile ini(kPath);
    EXPECT_EQ(RecordFindHistory(ini, text, isRegex), stored);
  }
};

TEST_F(FindHistoryTest, SearchedAgainMovesToTheTopWithTheNewFlag) {
  Fill(15);
  Record(u"t7", true);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"t7/R", "t1", "t2/R", "t3", "t4/R", "t5", "t6/R", "t8/R", "t9",
                                                "t10/R", "t11", "t12/R", "t13", "t14/R", "t15"}));
}

TEST_F(FindHistoryTest, TopEntrySearchedAgainChangesOnlyWithANewFlag) {
  Fill(3);
  Record(u"t1", false, false);
  Record(u"t1", true);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"t1/R", "t2/R", "t3", "", "", "", "", "", "", "", "", "", "", "", ""}));
}

TEST_F(FindHistoryTest, NewTextDropsTheFifteenthEntry) {
  Fill(15);
  Record(u"new", false);
  const auto stored = Stored();
  EXPECT_EQ(stored.front(), "new");
  EXPECT_EQ(stored[1], "t1");
  EXPECT_EQ(stored.back(), "t14/R");
}

// Former fault: two windows searched while both had the history open; the
// later save wrote its moved entries over the earlier one's, which was lost.
TEST_F(FindHistoryTest, SearchesOfTwoWindowsAtOnceAreBothKept) {
  Fill(3);
  CIniFile first(kPath);
  CIniFile second(kPath);
  EXPECT_TRUE(RecordFindHistory(first, u"ポンプ", false));
  EXPECT_TRUE(RecordFindHistory(second, u"t3", true));
  ASSERT_TRUE(first.Save());
  ASSERT_TRUE(second.Save());
  EXPECT_EQ(Stored(), (std::vector<std::string>{"t3/R", "ポンプ", "t1", "t2/R", "", "", "", "", "", "", "", "", "", "",
                                                ""}));
}

TEST_F(FindHistoryTest, ShortHistoryGrowsAndComparesCaseSensitively) {
  Fill(2);
  Record(u"T1", false);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"T1", "t1", "t2/R", "", "", "", "", "", "", "", "", "", "", "", ""}));
  const CIniFile ini(kPath);
  const auto loaded = LoadFindHistory(ini);
  ASSERT_EQ(loaded.size(), 3u);
  EXPECT_EQ(S(loaded[2].text), "t2");
  EXPECT_TRUE(loaded[2].isRegex);
}

TEST_F(FindHistoryTest, LoadingStopsAtTheFirstEmptyText) {
  Fill(5);
  CIniFile(kPath).SetString(u"StringFind", u"FindHistory03", u"");
  const CIniFile ini(kPath);
  EXPECT_EQ(LoadFindHistory(ini).size(), 2u);
}

// The settings file cannot hold a line break: such a text (a selection across
// a paragraph mark) stays out of the history and every entry keeps its place
// instead of entries 2.. moving down under an unchanged entry 1.
TEST_F(FindHistoryTest, TextWithALineBreakLeavesTheHistoryWhole) {
  Fill(4);
  const auto before = Stored();
  for (const std::u16string& text : {std::u16string(u"a\rb"), std::u16string(u"a\nb"), std::u16string(u"a\0b", 3)}) {
    SCOPED_TRACE(S(text));
    Record(text, false, false);
    EXPECT_EQ(Stored(), before);
  }
}

}  // namespace
