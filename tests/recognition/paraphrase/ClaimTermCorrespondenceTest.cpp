/*
 * Checks the report that DetectClaimTermCorrespondence builds from claim phrases and an embodiment
 * text. Report runs one detection on the default patterns and flattens the blocks into a single
 * string, which the tests compare with literal text. Phrases found without a numeral fill the
 * first block, and the numeral blocks follow it.
 */
#include "recognition/ede/ClaimTermCorrespondence.h"

#include <gtest/gtest.h>

#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_patterns::DefaultPatterns;
using testing_text::S;
using testing_text::U;

namespace {

// A null embodiment leaves SetEmbodimentText uncalled, a different setup from passing an empty
// text. The list comes back both as the return value and through result, so the two are compared.
std::string Report(const std::u16string& claims, const std::u16string* embodiment) {
  ClaimTermCorrespondence c;
  c.Patterns = DefaultPatterns();
  if (embodiment) c.SetEmbodimentText(*embodiment);
  BstrList result;
  const BstrList returned = DetectClaimTermCorrespondence(c, result, claims);
  EXPECT_EQ(returned.Join(u"|"), result.Join(u"|"));
  return S(result.Join(u"|"));
}

TEST(DetectClaimTermCorrespondence, GroupsByNumeralAfterTheNotFoundBlock) {
  struct Case {
    const char* note;
    const char* claims;
    const char* embodiment;
    const char* report;  // blocks joined by "|", lines inside a block by CR
  };
  // In the second case １０ occurs first in the embodiment, yet ２ leads; comparing the bare numerals
  // as strings would also put １０ first.
  const Case cases[] = {
      {"paraphrase and direct name under one numeral, in order of the phrases",
       "制御手段と、制御部とを備える装置。\r",
       "制御手段としての制御部１０が動作する。制御部１０は停止する。",
       "　■　■不明■（装置）|　１０　制御部（制御手段）\r　１０　制御部"},
      {"numerals ordered by key, not by discovery",
       "モータと、制御部とを備える装置。\r",
       "制御部１０とモータ２とがある。",
       "　■　■不明■（装置）|　２　モータ|　１０　制御部"},
      {"a phrase twice among the claim phrases is reported once",
       "制御部と、制御部とを備える。\r", "制御部１０がある。", "　１０　制御部"},
      {"phrases found nowhere, one line each, in order",
       "モータと、ギアとを備える。\r", "制御部１０がある。",
       "　■　■不明■（モータ）\r　■　■不明■（ギア）"},
      {"no phrase in the claims", "", "制御部１０がある。", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const std::u16string embodiment = U(c.embodiment);
    EXPECT_EQ(Report(U(c.claims), &embodiment), c.report);
  }
}

TEST(DetectClaimTermCorrespondence, WithoutEmbodimentTextEveryPhraseIsNotFound) {
  EXPECT_EQ(Report(U("モータと、ギアとを備える。\r"), nullptr),
            "　■　■不明■（モータ）\r　■　■不明■（ギア）");
}

}  // namespace
