// tests/claims/wording/PreambleSplitTest.cpp - a claim's preamble made a sentence of its own.
#include <gtest/gtest.h>

#include "tests/claims/wording/WordingTestSupport.h"

using testing_text::U;
using testing_wording::M;
using testing_wording::Shown;

namespace {

TEST(SplitPreamble, Cases) {
  struct Case {
    const char* text;
    const char* title;
    const char* out;
  } cases[] = {
      {"ＡとＢとを有する装置であって、¶前記Ａは、透明であり、¶前記Ｂは、前記Ａに接続され", "装置",
       "ＡとＢとを有する。¶前記Ａは、透明である。¶前記Ｂは、前記Ａに接続され¶"},
      // The において form wins even where the であって form comes first (that
      // line stays in the lead, where the ending rules read て、 as a stem).
      {"Ｃを有する装置であって、¶Ａを備えた装置において、¶Ｄを有する", "装置",
       "Ｃを有する装置であってる。¶Ａを備える。¶Ｄを有する¶"},
      // Without a marker behind it the phrase is not split.
      {"Ａを有する装置であって、Ｂを備える", "装置", "Ａを有する装置であって、Ｂを備える¶"},
      // An empty lead makes no sentence.
      {"装置であって、¶Ａを備え、", "装置", "Ａを備える。¶"},
      {"、装置において、¶Ａを備える", "装置", "Ａを備える¶"},
      // Only the first phrase is split; the second line keeps its phrase (and
      // goes through the ending rules like any line).
      {"Ａを備えた装置において、¶Ｂを有する装置において、¶Ｃ", "装置",
       "Ａを備える。¶Ｂを有する装置においてる。¶Ｃ¶"},
      // The title is plain text, never a pattern.
      {"Ａを有する装置(改)であって、¶Ｂ", "装置(改)", "Ａを有する。¶Ｂ¶"},
      {"Ａを有する装置Xであって、¶Ｂ", "装置.", "Ａを有する装置Xであってる。¶Ｂ¶"},
      {"Ａを有する装置.であって、¶Ｂ", "装置.", "Ａを有する。¶Ｂ¶"},
      {"Ａ@~@Ｂ", "装置", "Ａ¶Ｂ¶"},
      {"", "装置", ""},
  };
  ClaimWording engine;
  testing_wording::UseDefaultPatterns(engine);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Shown(engine.SplitPreamble(M(c.text), U(c.title))), c.out);
  }
}

}  // namespace
