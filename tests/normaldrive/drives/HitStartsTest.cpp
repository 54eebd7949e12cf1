// tests/normaldrive/drives/HitStartsTest.cpp - where the element search pattern's hits can begin, and when that is known for sure.
#include "normaldrive/drives/HitStarts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "normaldrive/search/ElementSearchPattern.h"
#include "normaldrive/search/PreFoundPattern.h"
#include "normaldrive/search/WidthVariantPattern.h"
#include "tests/normaldrive/drives/DriveHarness.h"

using drive_test::DriveHarness;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::U;

namespace {

// The patterns the drive builds from the default pattern properties, with
// and without leading attached strings, are read for sure in both modes.
TEST(HitsBeginWithTexts, TheDrivesPatternsOnTheDefaultProperties) {
  DriveHarness h;
  std::u16string q;
  PreFoundPtnAdd(q, U("制御部１０"));
  PreFoundPtnAdd(q, U("制御部(a)|２０"));
  for (const std::u16string& sentou : {std::u16string(), BuildPreFoundPtn(u"", U("第１の"))}) {
    const std::u16string w = sentou + WidthVariantPattern(U("ＣＰ"));
    EXPECT_TRUE(HitsBeginWithTexts(BuildElementSearchPtn(h.Api(), w, q), w, q, false));
    EXPECT_TRUE(HitsBeginWithTexts(ExpandFgPlaceholder(h.Api(), w, q), w, q, true));
    EXPECT_TRUE(HitsBeginWithTexts(w, w, u"", false));
  }
}

// Numeral-group patterns a user could set up that let a hit begin elsewhere,
// or that the check cannot read for sure: the drive must search everywhere.
TEST(HitsBeginWithTexts, AnyOtherShapeIsNotTrusted) {
  const std::u16string q = u"(?:ab)";
  const std::u16string w = u"a";
  struct Case {
    const char* name;
    std::u16string group;  // the numeral-group pattern with its "@@@"
    bool trusted;
  } cases[] = {
      {"plain", u"@@@(?:[、]x)*", true},
      {"a class holding a bar", u"@@@[|(]y", true},
      {"a further top-level alternative", u"@@@y|z", false},
      {"the already-found text not first", u"x@@@", false},
      {"the first group optional", u"@@@?y", false},
      {"the first group repeated", u"@@@{0,2}y", false},
      {"options for the rest", u"@@@(?i)y", false},
      {"a comment", u"@@@(?#)|)y", false},
      {"the search start anchor", u"@@@\\Gy", false},
      {"an unbalanced group", u"@@@)|(y", false},
      {"a class opening with ]", u"@@@[]|]y", false},
      {"a U+0000", std::u16string(u"@@@\0y", 5), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::u16string pattern = c.group;
    const std::u16string first = u"(?:" + q + u"(?![0-9]))";
    for (std::size_t at = pattern.find(u"@@@"); at != std::u16string::npos; at = pattern.find(u"@@@", at))
      pattern.replace(at, 3, first), at += first.size();
    pattern += u"|" + w;
    EXPECT_EQ(HitsBeginWithTexts(pattern, w, q, false), c.trusted);
  }
  // A numeral character class that closes the lookahead early.
  EXPECT_FALSE(HitsBeginWithTexts(u"(?:" + q + u"(?![0]|x[]))|" + w, w, q, false));
  // Element-name-only mode: a terminator that opens a further alternative.
  EXPECT_FALSE(HitsBeginWithTexts(q + u"(x)|(y)|" + w, w, q, true));
  EXPECT_TRUE(HitsBeginWithTexts(q + u"(x|y)|" + w, w, q, true));
}

TEST(HitStartFinder, StartsOfTheTextsThatEndInsideTheLimit) {
  HitStartFinder f(U("制御部１０と制御と第１の制御部"));
  EXPECT_THAT(f.Starts({U("制御"), U("制御部１０")}, 100), ElementsAre(0, 6, 12));
  EXPECT_THAT(f.Starts({U("制御"), U("第１の")}, 13), ElementsAre(0, 6, 9));
  EXPECT_THAT(f.Starts({U("制御部１０")}, 4), IsEmpty());
  EXPECT_THAT(f.Starts({u"", U("と")}, 100), ElementsAre(5, 8));
}

}  // namespace
