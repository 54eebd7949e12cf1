// tests/claims/TitleExtractTest.cpp - both title methods on the default patterns.
#include "claims/TitleExtract.h"

#include <gtest/gtest.h>

#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

TitleExtractSettings Settings(const char* method) {
  TitleExtractSettings s;
  s.SetEde(testing_patterns::DefaultPatterns());
  s.Method = U(method);
  return s;
}

const char* const kFail = "《◆発明の名称を検出できませんでした。》";

TEST(ExtractInventionTitle, CutOffMethod) {
  struct Case {
    const char* claim;
    const char* title;
  } cases[] = {
      {"ＡとＢとを備える装置。", "装置"},
      {"車両における制御装置。", "車両における制御装置"},  // the る of における does not cut
      {"Ａを有する車両に於ける制御装置。", "車両に於ける制御装置"},
      {"ＡとＢ（Ｃ）とを備えたロボット（１）。", "ロボット"},
      {"Aとを備えたrobot(1)。", "ｒｏｂｏｔ"},  // half-width brackets go, letters come back full width
      {"（ＡとＢとを備える装置。", "装置"},      // unbalanced: the bracket stays
      {"備える 装置。", "装置"},
      {"備える\r　装置<~_r~r_~>部。", "装置部"},
      {"請求項１に記載の装置であって、Ｃを備える装置。", "装置"},
      {"請求項１又は２に記載の制御装置。", "制御装置"},  // the phrase goes before the cut
      {"【請求項１】Ａを備えた装置。", "装置"},         // the part up to 】 goes
      {"ＡとＢ、Ｃ装置。", "Ｃ装置"},
      {"Ａを備える。", kFail},  // nothing left between the cut and 。
      {"Ａを備える装置", kFail},
      {"。Ａを備える装置", kFail},
      {"", kFail},
      // Text after the first 。 never becomes part of the title.
      {"制御装置。これは説明である。", "制御装置"},
  };
  const TitleExtractSettings s = Settings("RUTA");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.claim);
    EXPECT_EQ(S(ExtractInventionTitle(s, U(c.claim))), std::string(c.title));
  }
}

TEST(ExtractInventionTitle, EdeMethod) {
  struct Case {
    const char* claim;
    const char* title;
  } cases[] = {
      {"ＡとＢとを備える装置。", "装置"},
      {"請求項１に記載の制御装置。", "制御装置"},
      {"Ａを備える装置", kFail},
      {"。Ａ", kFail},
      {"", kFail},
  };
  const TitleExtractSettings s = Settings("EDE");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.claim);
    EXPECT_EQ(S(ExtractInventionTitle(s, U(c.claim))), std::string(c.title));
  }
}

TEST(ExtractInventionTitle, UnknownMethodAlwaysFails) {
  for (const char* method : {"ruta", "", "ede", "RUTA "}) {
    SCOPED_TRACE(method);
    EXPECT_EQ(S(ExtractInventionTitle(Settings(method), U("ＡとＢとを備える装置。"))), std::string(kFail));
  }
}

TEST(ExtractInventionTitle, BrokenNumberPatternStillGivesATitle) {
  TitleExtractSettings s = Settings("RUTA");
  EdePatternSet broken = s.Ede;
  broken.SetNumDigitMatchPtn(u"[１-９1-9](");
  s.SetEde(broken);
  EXPECT_EQ(S(ExtractInventionTitle(s, U("ＡとＢとを備える装置。"))), "装置");
}

TEST(StripBracketedParts, RemovesNestedPairsOrKeepsUnbalancedText) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Ａ（Ｂ（Ｃ）Ｄ）Ｅ", "ＡＥ"},
      {"a(b)c 1", "ａｃ　１"},
      {"Ａ）Ｂ（Ｃ", "Ａ）Ｂ（Ｃ"},  // closes before it opens: unbalanced, nothing lost
      {"Ａ（Ｂ", "Ａ（Ｂ"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(S(StripBracketedParts(U(c.in))), std::string(c.out));
  }
}

TEST(TitleExtractSettings, StartsAndResetsToCutOffWithEmptyPatterns) {
  TitleExtractSettings s = Settings("EDE");
  s.Reset();
  EXPECT_EQ(S(s.Method), "RUTA");
  EXPECT_EQ(s.Ede, EdePatternSet());
}

}  // namespace
