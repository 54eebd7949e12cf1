// tests/claims/dependency/InputClaimDependencyTest.cpp - command "d": the proposals for the claim at the caret.
#include "claims/dependency/InputClaimDependency.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/strings/Numbers.h"
#include "tests/support/DefaultPatterns.h"
#include "foundation/regex/Regex.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// Claims with their titles; "" makes an independent claim, a citation a dependent one.
std::u16string Claims(const std::vector<std::pair<std::string, std::string>>& claims) {
  std::u16string text;
  std::int64_t n = 0;
  for (const auto& [citation, title] : claims) {
    // The counter is raised before use, so the claims are numbered from 1 in list order.
    text += u"【請求項" + IntToZenStr(++n) + u"】\r　";
    // The citation is given in full-width digits. A pair of １ and 装置 yields
    // 請求項１に記載の装置であって、Ａを備える装置。 as the claim's text.
    if (!citation.empty()) text += u"請求項" + U(citation) + u"に記載の" + U(title) + u"であって、";
    text += u"Ａを備える" + U(title) + u"。\r";
  }
  return text;
}

// Holds copies of what a run left behind, so a test can read them after the kernel is gone. The
// captions and parameters come from the menu, the events from the document; a run that offers a
// menu is expected to leave the events empty.
struct Outcome {
  std::vector<std::string> events;
  std::vector<std::string> captions;
  std::vector<std::string> parameters;
  std::string status;
};

// Each call builds its own kernel with the patterns stored, puts the caret at the end of the text
// and runs the command. The menu arrives as one string and is cut into captions and parameters
// here.
Outcome RunAt(const std::u16string& left) {
  KernelHarness h;
  testing_patterns::StorePreparedPatterns(h.Api().MPatternObject(), u"C:\\dot");
  h.SetCaretText(left, u"");
  InputClaimDependency(h.Api());
  Outcome r;
  r.events = h.DocumentEvents();
  r.status = S(h.Status());
  const std::string menu = S(h.Api().MenuString());
  // A caption runs from behind the eight characters of "Caption=" to the next carriage return.
  for (std::size_t at = menu.find("Caption="); at != std::string::npos; at = menu.find("Caption=", at + 1))
    r.captions.push_back(menu.substr(at + 8, menu.find('\r', at) - at - 8));
  // A typed text ends at the separator @||@. Entries without InputString add nothing, so this list
  // can be shorter than the captions and the two must not be paired by index.
  for (std::size_t at = menu.find("InputString="); at != std::string::npos; at = menu.find("InputString=", at + 1))
    r.parameters.push_back(menu.substr(at + 12, menu.find("@||@", at) - at - 12));
  return r;
}

}  // namespace

// Claims 1 to 4, claims 1 and 3 independent, every title 装置.
const std::u16string kFourClaims = Claims({{"", "装置"}, {"１", "装置"}, {"", "装置"}, {"３", "装置"}});

// Seen from claim 5, the preceding claim is 4, the whole set is 1 to 4 and the nearest independent
// claim is 3. The last proposal covers 3 to 4, which is only two claims and is therefore worded
// with 又は instead of a range. Nothing is typed until an entry is chosen.
TEST(InputClaimDependency, FourProposalsWithFixedAccessKeys) {
  const Outcome r = RunAt(kFourClaims + u"【請求項５】\r");
  EXPECT_THAT(r.captions, ElementsAre("請求項４に従属　〔直前の請求項〕  (&J)", "請求項１〜４に従属　〔全ての請求項〕  (&K)",
                                      "請求項３に従属　〔直前の独立請求項〕  (&L)",
                                      "請求項３〜４に従属　〔直前の独立請求項から全て〕  (&;)", "ダイアログで指定...(&D)",
                                      "キャンセル(&A)"));
  EXPECT_THAT(r.parameters, ElementsAre("請求項４に記載の装置であって、", "請求項１から請求項４までの何れか一項に記載の装置であって、",
                                        "請求項３に記載の装置であって、", "請求項３又は請求項４に記載の装置であって、"));
  EXPECT_THAT(r.events, IsEmpty());
}

TEST(InputClaimDependency, AfterWrittenTextTheWordingClosesWithAFullStop) {
  const Outcome r = RunAt(kFourClaims + u"【請求項５】\r　Ｂを有し、前記");
  // The next line reads the first element, so an empty list has to stop the test here.
  ASSERT_FALSE(r.parameters.empty());
  EXPECT_EQ(r.parameters[0], "請求項４に記載の装置。");
}

// The expected lists are complete, so an extra entry fails as well as a missing one. In the last
// row claim 1 has another title, which rules out citing both, and claim 2 is itself independent,
// which rules out keys L and ;. With one proposal left, the dialog and cancel entries are omitted
// too.
TEST(InputClaimDependency, ProposalsLeftOutKeepTheirKeys) {
  struct Case {
    const char* name;
    std::u16string text;
    std::vector<std::string> captions;
  } cases[] = {
      // Claim 1 has another title: no "all claims"; the nearest independent claim keeps key L.
      {"titles differ", Claims({{"", "方法"}, {"１", "装置"}, {"", "装置"}, {"３", "装置"}}) + u"【請求項５】\r",
       {"請求項４に従属　〔直前の請求項〕  (&J)", "請求項３に従属　〔直前の独立請求項〕  (&L)",
        "請求項３〜４に従属　〔直前の独立請求項から全て〕  (&;)", "ダイアログで指定...(&D)", "キャンセル(&A)"}},
      // The preceding claim is itself independent: no proposals 3 and 4.
      {"preceding claim independent", Claims({{"", "装置"}, {"１", "装置"}, {"", "装置"}}) + u"【請求項４】\r",
       {"請求項３に従属　〔直前の請求項〕  (&J)", "請求項１〜３に従属　〔全ての請求項〕  (&K)", "ダイアログで指定...(&D)",
        "キャンセル(&A)"}},
      // One proposal alone: a one-entry menu.
      {"single proposal", Claims({{"", "方法"}, {"", "装置"}}) + u"【請求項３】\r", {"請求項２に従属　〔直前の請求項〕  (&J)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunAt(c.text).captions, c.captions);
  }
}

// Claim 2 has just claim 1 to cite, so there is nothing to choose and the wording is typed without
// a menu.
TEST(InputClaimDependency, ClaimTwoTypesAtOnceAndOtherPlacesAreRefused) {
  const Outcome two = RunAt(Claims({{"", "装置"}}) + u"【請求項２】\r");
  EXPECT_THAT(two.captions, IsEmpty());
  EXPECT_THAT(two.events, testing::Contains("TypeText(請求項１に記載の装置であって、)"));
  EXPECT_THAT(two.status, HasSubstr("コマンド文字列「d」を認識し、請求項の従属表現を作り出して入力しました。"));

  struct Case {
    const char* name;
    std::u16string text;
    const char* status;
  } cases[] = {
      {"outside the claims", u"【発明の名称】装置\r", "カーソルが【請求項○】の欄にありませんでした。"},
      {"heading without a number", u"【請求項】\r", "カーソルが【請求項○】の欄にありませんでした。"},
      {"claim 1", u"【請求項１】\r", "【請求項１】は、従属請求項にすることができません。"},
  };
  // A refused place explains itself in the status and must leave both the menu and the document
  // untouched. A heading without a number is treated like a place outside the claims, whereas
  // claim 1 gets a message of its own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome r = RunAt(c.text);
    EXPECT_THAT(r.status, HasSubstr(c.status));
    EXPECT_THAT(r.captions, IsEmpty());
    EXPECT_THAT(r.events, IsEmpty());
  }
}
