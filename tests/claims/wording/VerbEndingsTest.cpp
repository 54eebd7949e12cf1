// tests/claims/wording/VerbEndingsTest.cpp - past and continuative endings turned into final present forms.
#include <gtest/gtest.h>

#include "tests/claims/wording/WordingTestSupport.h"

using testing_text::S;
using testing_text::U;
using testing_wording::M;
using testing_wording::Shown;

namespace {

struct Case {
  const char* in;
  const char* out;
};

using VerbEndings = testing_wording::EngineTest;

TEST_F(VerbEndings, PastToPresent) {
  const Case cases[] = {
      {"処理した", "処理する"},   {"設けた", "設ける"},
      {"食べた", "食べた"},  // the list holds no voiced kana: べ is not read as a stem
      {"設けられた", "設けられる"}, {"書いた", "書いる"},   // い before た reads as a one-row stem
      {"言った", "言った"},       {"読んだ", "読んだ"},       {"見た", "見た"},
      {"装置", "装置"},           {"た", "た"},               {"した", "する"},
      {"", ""},                   {"した装置", "した装置"},  // only a final た counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(S(engine.DetectVerbType(U(c.in))), c.out);
  }
}

TEST_F(VerbEndings, ContinuativeToFinal) {
  const Case cases[] = {
      {"行い、", "行う。"},                  // rule of う
      {"行うとともに、", "行う。"},
      {"行うと共に、", "行う。"},
      {"置き、", "置く。"},                  // く
      {"持ち、", "持つ。"},                  // つ
      {"分かち、", "分かつ。"},
      {"死に、", "死ぬ。"},                  // ぬ
      {"含み、", "含む。"},                  // む
      {"有り、", "有る。"},                  // る
      {"一体となり、", "一体となる。"},      // な is in the る list
      {"尽くし、", "尽くす。"},              // す after a listed kana
      {"上にし、", "上にする。"},            // に/と + し
      {"残し、", "残す。"},                  // a verb in す, whatever the engine reads
      {"押し、", "押す。"},
      {"押すとともに、", "押す。"},          // the whole ending goes before す。
      {"処理し、", "処理する。"},            // a verbal noun the engine recognises
      {"移動し、", "移動する。"},
      {"接続するとともに、", "接続する。"},
      {"備えており、", "備えている。"},
      {"接続され、", "接続される。"},        // any other stem: a one-row verb
      {"備え、", "備える。"},
      // Left alone: no final 、, or a 、 after a digit, a letter, a bracket, と, は, に.
      {"部材Ａ、", "部材Ａ、"},
      {"第１、", "第１、"},
      {"前記Ａは、", "前記Ａは、"},
      {"ＡとＢと、", "ＡとＢと、"},
      {"装置（１）、", "装置（１）、"},
      {"有する", "有する"},
      {"", ""},
      // A closing phrase that says nothing on its own.
      {"ように構成した", ""},
      {"、ように構成する。", ""},
      {"ように構成した装置", "ように構成した装置"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(S(engine.ConvertVerbEndings(U(c.in))), c.out);
  }
}

TEST_F(VerbEndings, ConjugateElementsEndsEveryLineWithTheMarker) {
  const Case cases[] = {
      {"", ""},
      {"Ａと接続され、¶¶前記Ｂは、透明であり、¶ように構成した", "Ａと接続される。¶前記Ｂは、透明である。¶"},
      {"¶", ""},
      {"を備える", "を備える¶"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Shown(engine.ConjugateElements(M(c.in))), c.out);
  }
}

}  // namespace
