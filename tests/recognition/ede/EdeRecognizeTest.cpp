#include "recognition/ede/EdeRecognize.h"

#include <gtest/gtest.h>

#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_patterns::DefaultPatterns;
using testing_text::S;
using testing_text::U;

namespace {

struct RecognizeCase {
  const char* text;
  int64_t numeralLength;
  const char* following;
  bool flag;
  const char* name;     // expected First
  const char* numeral;  // expected Second
  const char* leading;  // expected Third
};

const RecognizeCase kCases[] = {
    // The numeral found at the end of the text.
    {"部材１０", -1, "", false, "部材", "１０", "１０"},
    {"回転する部材１０", -1, "を", false, "部材", "１０", "１０"},
    {"部材１０、２０", -1, "を", false, "部材", "１０、２０", "１０、２０"},
    {"部材", -1, "", false, "", "", ""},
    // Abbreviations written with numeral characters stay in the name.
    {"ＣＰＵ１０", -1, "", false, "ＣＰＵ", "１０", "１０"},
    {"制御ＣＰＵ１０", -1, "", false, "制御ＣＰＵ", "１０", "１０"},
    // ... also the ones the EDE parameters add by default.
    {"ドライバＩＣ４０", -1, "", false, "ドライバＩＣ", "４０", "４０"},
    // Single characters that take a number but never a reference numeral.
    {"図１", -1, "", false, "", "", ""},
    {"式２", -1, "", false, "", "", ""},
    {"約３", -1, "", false, "", "", ""},
    {"略４", -1, "", false, "", "", ""},
    // An ordinal: the numeral belongs to the name.
    {"第１", -1, "", false, "第１", "", ""},
    {"第１の部材１０", -1, "", false, "第１の部材", "１０", "１０"},
    // A numeral that begins with a dash mark is none.
    {"部材’１", 2, "", false, "", "", ""},
    // Quantities: the whole numeral read with a unit is none ...
    {"長さ１０", -1, "メートル", false, "", "", ""},
    {"幅１０", -1, "ピクセル", false, "", "", ""},
    // ... only its tail: the numeral is shortened, the name still found.
    {"部材１０、２", -1, "個", false, "部材", "１０", "１０"},
    // Guard words are never cut inside, though し ends a name elsewhere.
    {"逃がし溝１０", -1, "", false, "逃がし溝", "１０", "１０"},
    {"押し溝１０", -1, "", false, "溝", "１０", "１０"},
    {"ならい１０", -1, "", false, "ならい", "１０", "１０"},
    // The cut words of the EDE parameters.
    {"結果メインシャフト１１", -1, "", false, "メインシャフト", "１１", "１１"},
    // A dummy numeral appended by the caller.
    {"前記部材１", 1, "が", true, "部材", "１", "１"},
    {"前記１", 1, "が", true, "", "", ""},
    // Empty following text: no unit, no plural marker.
    {"長さ１０", -1, "", false, "長さ", "１０", "１０"},
    // A character outside the BMP in front of the name counts two code units.
    {"𠮷の部材１０", -1, "", false, "部材", "１０", "１０"},
};

}  // namespace

TEST(EdeRecognize, DefaultPatternCases) {
  for (const RecognizeCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " | " + c.following);
    BstrTriple result;
    result.Set(u"stale", u"stale", u"stale");
    const BstrTriple returned = EdeRecognize(DefaultPatterns(), result, U(c.text), c.numeralLength,
                                             U(c.following), c.flag, u"");
    EXPECT_EQ(S(result.First), c.name);
    EXPECT_EQ(S(result.Second), c.numeral);
    EXPECT_EQ(S(result.Third), c.leading);
    EXPECT_EQ(S(returned.Concat()), S(result.Concat()));
    BstrTriple detected;
    EdeDetect(DefaultPatterns(), detected, U(c.text), c.numeralLength, U(c.following), c.flag);
    EXPECT_EQ(S(detected.Concat() + u"|" + detected.Third), S(result.Concat() + u"|" + result.Third));
  }
}

TEST(EdeRecognize, CallerGuardWordsKeepTitleWordsWhole) {
  // The title extraction protects its own words; without them ため cuts.
  BstrTriple plain;
  EdeDetect(DefaultPatterns(), plain, U("検査のための装置１"), 1, u"", false);
  BstrTriple guarded;
  EdeRecognize(DefaultPatterns(), guarded, U("検査のための装置１"), 1, u"", false,
               U("請求項|に[お於]ける|(?:ため|)?の"));
  EXPECT_EQ(S(plain.First), "装置");
  EXPECT_EQ(S(guarded.First), "検査のための装置");
}

TEST(EdeRecognize, InputMayAliasTheResult) {
  BstrTriple result;
  result.First = U("部材１０");
  EdeDetect(DefaultPatterns(), result, result.First, -1, u"", false);
  EXPECT_EQ(S(result.First), "部材");
  EXPECT_EQ(S(result.Second), "１０");
}

TEST(EdeRecognize, GuardPatternThatDoesNotCompileProtectsNothing) {
  EdePatternSet broken = DefaultPatterns();
  broken.SetGuardCommonRepGuardSingle(u"((");
  BstrTriple result;
  EdeDetect(broken, result, U("逃がし溝１０"), -1, u"", false);
  EXPECT_EQ(S(result.First), "溝");
  EXPECT_EQ(S(result.Second), "１０");
}
