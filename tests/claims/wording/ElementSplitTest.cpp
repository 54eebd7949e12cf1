// tests/claims/wording/ElementSplitTest.cpp - a claim's list of parts rewritten as description sentences.
#include <gtest/gtest.h>

#include "tests/claims/wording/WordingTestSupport.h"

using testing_text::S;
using testing_text::U;
using testing_wording::M;
using testing_wording::Shown;

namespace {

struct Case {
  const char* content;
  const char* title;
  const char* prefix;
  const char* out;
};

class SplitClaimElements : public testing_wording::EngineTest {
 protected:
  void Check(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
      SCOPED_TRACE(c->content);
      EXPECT_EQ(Shown(engine.SplitClaimElements(M(c->content), U(c->title), U(c->prefix))), c->out);
    }
  }
};

TEST_F(SplitClaimElements, WorkedExamples) {
  const Case cases[] = {
      {"基板と、¶前記基板上に設けられた第１電極と、¶前記第１電極に対向する第２電極と、¶を備える", "装置", "この",
       "この装置は、基板と、第１電極と、第２電極と、を備える。¶前記第１電極は、前記基板上に設けられる。¶"
       "前記第２電極は、前記第１電極に対向する¶"},
      {"データを取得する取得工程と、¶取得した前記データを処理する処理工程と、¶を含む", "方法", "この",
       "この方法は、取得工程と、処理工程と、を含む。¶前記取得工程では、データを取得する。¶"
       "前記処理工程では、取得した前記データを処理する¶"},
  };
  Check(std::begin(cases), std::end(cases));
}

TEST_F(SplitClaimElements, LineKinds) {
  const Case cases[] = {
      {"", "装置", "この", ""},
      {"前記Ａは透明である", "装置", "この", "前記Ａは透明である¶"},
      // A first line that lists the parts itself gets the subject in front.
      {"ＡとＢとを備え、", "装置", "この", "この装置は、ＡとＢとを備える¶"},
      // A subject line heads the main sentence instead of prefix + title.
      {"前記制御部は、¶基板と、¶を有する", "装置", "この", "前記制御部は、基板と、を有する¶"},
      // A qualified plural: the main list keeps 複数の, the sentence does not.
      {"基板上に配置された複数の電極と、¶を備える", "装置", "本",
       "本装置は、複数の電極と、を備える。¶前記電極は、基板上に配置される¶"},
      // …するための + name: the engine cuts between た and めの.
      {"部材を固定するための部品と、¶を備える", "装置", "この",
       "この装置は、部品と、を備える。¶前記部品は、部材を固定する¶"},
      // Quantifiers move into the name; only 複数の leaves the sentence's name.
      {"基板上の少なくとも２つの電極と、¶を備える", "装置", "この",
       "この装置は、少なくとも２つの電極と、を備える。¶前記少なくとも２つの電極は、基板上の¶"},
      // A qualifier ending in な is completed with である.
      {"透明な基板と、¶を備える", "装置", "この", "この装置は、基板と、を備える。¶前記基板は、透明である¶"},
      // After a closed run a new element line needs a subject line: it is
      // dropped, and so is the continuation behind it.
      {"前記制御部は、¶基板と、¶を有し、¶電極と、¶を備える", "装置", "この", "前記制御部は、基板と、を有する¶"},
      // Without any subject line every run opens a sentence of its own.
      {"基板と、¶を有し、¶電極と、¶を備える", "装置", "この",
       "この装置は、基板と、を有する。¶この装置は、電極と、を備える¶"},
      // A closing line that holds the preamble phrase splits there.
      {"基板と、¶を有する装置であって、前記基板が透明である", "装置", "この",
       "この装置は、基板と、を有する。前記基板が透明である¶"},
      // A preamble line makes prefix + title the subject again.
      {"前記制御部は、¶基板と、¶を有し、¶Ｃを有する装置であって、¶電極と、¶を備える", "装置", "この",
       "前記制御部は、基板と、を有する。¶Ｃを有する。¶この装置は、電極と、を備える¶"},
  };
  Check(std::begin(cases), std::end(cases));
}

TEST_F(SplitClaimElements, NothingOfTheClaimIsLost) {
  const Case cases[] = {
      // The engine finds no name: the element text is the name as a whole,
      // never cut by the length of the failure text.
      {"Ａ及びＢと、¶を備える", "装置", "この", "この装置は、Ａ及びＢと、を備える¶"},
      // The name the engine gives is not the end as written (brackets and
      // blanks are dropped, letters widened): the whole text is the name.
      {"電極（１０）と、¶を備える", "装置", "この", "この装置は、電極（１０）と、を備える¶"},
      {"第１と、¶を備える", "装置", "この", "この装置は、第１と、を備える¶"},  // the engine reads 第１１
      {"前記基板上の robot と、¶を備える", "装置", "この", "この装置は、前記基板上の robot と、を備える¶"},
      // A subject line followed by an other line is written as it is.
      {"前記Ａは、¶透明である", "装置", "この", "前記Ａは、¶透明である¶"},
      {"Ｂを有する装置であって、¶前記Ａは、", "装置", "この", "Ｂを有する。¶前記Ａは、¶"},
      // A run that no continuation closes is written as it stands.
      {"基板と、¶電極と、¶からなる", "装置", "この", "この装置は、基板と、電極と、¶からなる¶"},
      {"基板と、¶前記基板上の透明な電極と、", "装置", "この",
       "この装置は、基板と、電極と、¶前記電極は、前記基板上の透明である¶"},
  };
  Check(std::begin(cases), std::end(cases));
}

TEST(ConvertDearu, FinalNa) {
  const Case cases[] = {
      {"透明な", "", "", "透明である"}, {"な", "", "", "である"}, {"", "", "", ""}, {"透明", "", "", "透明"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    EXPECT_EQ(S(ClaimWording::ConvertDearu(U(c.content))), c.out);
  }
}

}  // namespace
