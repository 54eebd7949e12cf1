// tests/recognition/regions/ExcludeRegionsTest.cpp - finding and blanking the excluded regions.
#include "recognition/regions/ExcludeRegions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/strings/StringOps.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// "~" in an expectation stands for one blanked character (U+3000).
std::u16string Blanked(const char* utf8) {
  // One "~" stands for one UTF-16 unit, and a blanked \r also becomes U+3000. An expectation
  // therefore has as many units as its source text.
  std::u16string t = U(utf8);
  ReplaceAll(t, u"~", u"\u3000");
  return t;
}

// In the list, "|" separates the field names and ○ stands for a number. The number may mix both
// digit widths but must not start with zero: 【特許文献1２】 is found and 【特許文献０１】 is not.
ExcludeRegionSettings Settings(bool gansho, bool beforeClaim, bool freeStr,
                               const char* list = "特許文献○|非特許文献○") {
  ExcludeRegionSettings s;
  s.ExcludeGansho = gansho;
  s.ExcludeBeforeClaim = beforeClaim;
  s.ExcludeFreeStr = freeStr;
  s.FreeStrCont = U(list);
  return s;
}

// Both numbers count UTF-16 units, with the start measured from the beginning of the text.
struct Region {
  std::int64_t start, length;
  const char* name;
};

TEST(GetExcludeRegions, FindsAndBlanksInPlace) {
  struct Case {
    const char* label;
    ExcludeRegionSettings settings;
    const char* text;
    const char* blanked;
    std::vector<Region> regions;
  };
  // The searches run in a fixed order, request part, part before the claims, then listed fields,
  // and each one sees what the earlier ones have blanked. In the case with all three, the field
  // lies within the 27 units in front of the claims heading and is already gone when its turn
  // comes, so only two regions are listed. The length of a request part includes the five units of
  // the next 【書類名】, which is not blanked: 12 blanked units are listed with length 17.
  const Case cases[] = {
      {"all off", Settings(false, false, false), "【書類名】特許願\r【書類名】明細書\r【特許文献１】x",
       "【書類名】特許願\r【書類名】明細書\r【特許文献１】x", {}},
      {"request part up to the next heading, which stays", Settings(true, false, false),
       "【書類名】特許願\r氏名\r【書類名】明細書",
       "~~~~~~~~~~~~【書類名】明細書",
       {{0, 17, "【書類名】特許願／実用新案登録願 の部分"}}},
      {"request part without a later heading", Settings(true, false, false),
       "【書類名】実用新案登録願\r氏名", "【書類名】実用新案登録願\r氏名", {}},
      {"claims heading at the very start: empty region listed", Settings(false, true, false),
       "【書類名】特許請求の範囲\r【請求項１】", "【書類名】特許請求の範囲\r【請求項１】",
       {{0, 0, "【書類名】〜請求の範囲 より前の部分"}}},
      {"everything before the claims", Settings(false, true, false),
       "明細書\r【書類名】 特許請求の範囲", "~~~~【書類名】 特許請求の範囲",
       {{0, 4, "【書類名】〜請求の範囲 より前の部分"}}},
      {"no claims heading", Settings(false, true, false), "明細書", "明細書", {}},
      {"field up to the next bracket, named by its heading", Settings(false, false, true),
       "【背景】\r【特許文献１】特開\r【非特許文献２】論文", "【背景】\r~~~~~~~~~~~~~~~~~~~~",
       {{5, 10, "【特許文献１】"}, {15, 10, "【非特許文献２】"}}},
      {"leading zero is no number", Settings(false, false, true), "【特許文献０１】x",
       "【特許文献０１】x", {}},
      {"digits of both widths", Settings(false, false, true), "【特許文献1２】x", "~~~~~~~~~",
       {{0, 9, "【特許文献1２】"}}},
      {"the user's own list", Settings(false, false, true, "参考文献○"), "【参考文献3】x\r【特許文献１】y",
       "~~~~~~~~~【特許文献１】y", {{0, 9, "【参考文献3】"}}},
      {"a list that does not compile leaves the other regions", Settings(false, true, true, "特許文献("),
       "前\r【書類名】特許請求の範囲【特許文献１】x", "~~【書類名】特許請求の範囲【特許文献１】x",
       {{0, 2, "【書類名】〜請求の範囲 より前の部分"}}},
      {"a field inside a blanked region is not found again", Settings(false, true, true),
       "【特許文献１】x\r【書類名】特許請求の範囲", "~~~~~~~~~【書類名】特許請求の範囲",
       {{0, 9, "【書類名】〜請求の範囲 より前の部分"}}},
      {"all three, in list order", Settings(true, true, true),
       "【書類名】特許願\r【書類名】明細書\r【特許文献１】x\r【書類名】特許請求の範囲",
       "~~~~~~~~~~~~~~~~~~~~~~~~~~~【書類名】特許請求の範囲",
       {{0, 14, "【書類名】特許願／実用新案登録願 の部分"},
        {0, 27, "【書類名】〜請求の範囲 より前の部分"}}},
      // Positions are UTF-16 code units: the surrogate pair in front counts two.
      {"a character outside the BMP in front", Settings(false, false, true), "𠮷【特許文献１】x",
       "𠮷~~~~~~~~", {{2, 8, "【特許文献１】"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh copy, because the function blanks the text in place.
    std::u16string text = U(c.text);
    Int64List starts, lengths;
    starts.Push(99);  // emptied first
    BstrList names;
    GetExcludeRegions(c.settings, text, starts, lengths, names);
    EXPECT_EQ(S(text), S(Blanked(c.blanked)));
    // Blanking replaces unit by unit and keeps the length, so positions in the blanked text also
    // hold for the original.
    EXPECT_EQ(text.size(), U(c.text).size());
    // The three lists run in parallel, one entry per region. The counts are asserted, since the
    // loop below would otherwise read past the end of a list.
    ASSERT_EQ(starts.Count(), static_cast<std::int64_t>(c.regions.size()));
    ASSERT_EQ(lengths.Count(), starts.Count());
    ASSERT_EQ(names.Count(), starts.Count());
    for (std::size_t i = 0; i < c.regions.size(); ++i) {
      EXPECT_EQ(starts.At(i), c.regions[i].start) << i;
      EXPECT_EQ(lengths.At(i), c.regions[i].length) << i;
      EXPECT_EQ(S(names.GetAt(i)), c.regions[i].name) << i;
    }
  }
}

// The caret is the seam between the two texts. It belongs to a region if it is behind the start
// and not behind the end: for the region from 4 to 13, caret 4 gives no name, 8 and 13 give the
// name, and 14 gives none again.
TEST(GetExcludeRegionAtCaret, NamesTheRegionThatHoldsTheCaret) {
  // 【特許文献１】x\r is the region (4, 9): it starts after "前文\r\r".
  const char* doc = "前文\r\r【特許文献１】x\r【発明】本文";
  const std::u16string whole = U(doc);
  std::u16string blankedWhole = whole;
  // The blanked reference for the whole text; each case cuts it at the caret in the same way as
  // the input.
  blankedWhole.replace(4, 9, 9, u'\u3000');
  struct Case {
    const char* label;
    std::size_t caret;
    const char* name;
  };
  const Case cases[] = {
      {"caret at the region's start", 4, ""},
      {"caret inside", 8, "【特許文献１】"},
      {"caret at the region's end", 13, "【特許文献１】"},
      {"caret after the region", 14, ""},
      {"caret at the start of the text", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::u16string before = whole.substr(0, c.caret);
    std::u16string after = whole.substr(c.caret);
    EXPECT_EQ(S(GetExcludeRegionAtCaret(Settings(false, false, true), before, after)), c.name);
    // Both parts are blanked even if the caret is in no region, and each keeps its length. With
    // caret 8 the region is split, four units in the first part and five in the second.
    EXPECT_EQ(before, blankedWhole.substr(0, c.caret));
    EXPECT_EQ(after, blankedWhole.substr(c.caret));
  }
}

TEST(GetExcludeRegionAtCaret, LeavesBothTextsWhenNoRegionIsFound) {
  std::u16string before = u"【特許文献１】x";
  std::u16string after = u"y";
  // The text has a field that the list would find, but that switch is off, and the two headings do
  // not occur.
  EXPECT_EQ(GetExcludeRegionAtCaret(Settings(true, true, false), before, after), u"");
  EXPECT_EQ(before, u"【特許文献１】x");
  EXPECT_EQ(after, u"y");
}

// With the claims heading at the very start the region has start 0 and length 0. The caret is at
// 12, behind that end, so no name is returned and nothing is blanked.
TEST(GetExcludeRegionAtCaret, EmptyRegionAtStartHoldsNoCaret) {
  std::u16string before = u"【書類名】特許請求の範囲";
  std::u16string after;
  EXPECT_EQ(GetExcludeRegionAtCaret(Settings(false, true, false), before, after), u"");
  EXPECT_EQ(before, u"【書類名】特許請求の範囲");
}

}  // namespace
