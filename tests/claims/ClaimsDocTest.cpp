// tests/claims/ClaimsDocTest.cpp - claim blocks, independence, repetitions and lookups.
#include "claims/ClaimsDoc.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Runs claim texts through ClaimsDoc and compares its lookups, which share the records that one
// parse leaves behind. Parse sets the text and the default patterns before ParseClaims, since
// titles are extracted with those patterns, and leaves the title method at its default. Two kinds
// of index meet in the tests: GetClaim, HasClaim and GetClaimTitle take a claim number, while
// ClaimHasText and SetClaimAt take a zero-based block position. GetState tells the outcomes apart:
// -1 without claims, -2 with a repeated number.
ClaimsDoc Parse(const std::string& utf8) {
  ClaimsDoc doc;
  TitleExtractSettings settings;
  settings.SetEde(testing_patterns::DefaultPatterns());
  doc.SetText(U(utf8));
  doc.SetTitleSettings(settings);
  doc.ParseClaims();
  return doc;
}

const std::u16string kNotFound = kTitleNotFound;

TEST(ClaimsDoc, WithoutHeadingsEveryLookupSaysNotFound) {
  // None of these numbers makes a heading: zero, a leading zero in either width, and １0, which
  // mixes full and half width.
  for (const char* text : {"", "【発明の名称】装置\r【０００１】本文。",
                           "【請求項０】Ａ。\r【請求項０１】Ｂ。\r【請求項１0】Ｃ。\r【請求項01】Ｄ。"}) {
    SCOPED_TRACE(text);
    ClaimsDoc doc = Parse(text);
    EXPECT_EQ(doc.GetState(), -1);
    EXPECT_EQ(doc.MaxClaimNumber, 0);
    EXPECT_EQ(doc.GetClaimBlockCount(), 0);
    EXPECT_EQ(S(doc.GetIndependentClaimList()), "");
    EXPECT_EQ(doc.FindNthIndependentClaim(1), -1);
    EXPECT_EQ(doc.FindNthIndependentClaim(0), -1);
    EXPECT_EQ(S(doc.GetClaimTitle(1)), S(kNotFound));
    EXPECT_EQ(doc.GetIndependentOrdinal(1), -1);
    EXPECT_FALSE(doc.HasClaim(1));
    EXPECT_THROW((void)doc.ClaimHasText(0), std::out_of_range);
  }
}

// Claims 1, 2 and 4 give three blocks but a highest number of 4. GetIndependentOrdinal separates
// the two kinds of failure: -1 for the absent claim 3, -2 for claim 2, which exists but depends on
// claim 1.
TEST(ClaimsDoc, GapInNumberingIsCheckedInEveryLookup) {
  ClaimsDoc doc = Parse(
      "【請求項１】ＡとＢとを備える装置。\r"
      "【請求項２】請求項１に記載の装置であって、Ｃを備える装置。\r"
      "【請求項４】Ｄを有する方法。\r");
  EXPECT_EQ(doc.GetState(), 2);
  EXPECT_EQ(doc.MaxClaimNumber, 4);
  EXPECT_EQ(S(doc.GetIndependentClaimList()), "1,4");
  EXPECT_EQ(doc.FindNthIndependentClaim(1), 1);
  EXPECT_EQ(doc.FindNthIndependentClaim(2), 4);
  EXPECT_EQ(doc.FindNthIndependentClaim(0), 2);  // first number whose record has ordinal 0
  EXPECT_EQ(doc.FindNthIndependentClaim(3), -1);
  EXPECT_EQ(doc.FindNthIndependentClaim(-1), -1);
  // A lookup by number does not throw for the gap; it answers with a blank record whose Number is
  // 0.
  EXPECT_EQ(doc.GetClaim(3).Number, 0);
  EXPECT_FALSE(doc.GetClaim(3).HasText);
  EXPECT_EQ(doc.GetIndependentOrdinal(3), -1);
  EXPECT_EQ(doc.GetIndependentOrdinal(2), -2);
  EXPECT_EQ(doc.GetIndependentOrdinal(4), 2);
  EXPECT_TRUE(doc.IsIndependentClaim(4));
  EXPECT_FALSE(doc.IsIndependentClaim(3));
  EXPECT_EQ(S(doc.GetClaimTitle(1)), "装置");
  EXPECT_EQ(S(doc.GetClaimTitle(2)), "装置");
  EXPECT_EQ(S(doc.GetClaimTitle(4)), "方法");
  EXPECT_EQ(S(doc.GetClaimTitle(3)), S(kNotFound));
  EXPECT_EQ(S(doc.GetClaimTitle(0)), S(kNotFound));
  EXPECT_EQ(S(doc.GetClaimTitle(-7)), S(kNotFound));
  // Three blocks fill positions 0 to 2, so position 3 throws although claim 4 exists.
  EXPECT_THROW((void)doc.ClaimHasText(3), std::out_of_range);
  EXPECT_THROW((void)doc.ClaimHasText(-1), std::out_of_range);
  EXPECT_THROW(doc.SetClaimAt(3, ClaimRec()), std::out_of_range);
}

// Blocks stand in the order 3, 1, 2, so claim 3 gets ordinal 1 and claim 1 ordinal 2. The list is
// sorted by number, so its first entry is not the first independent claim by ordinal.
TEST(ClaimsDoc, OutOfOrderClaimsAreListedAscending) {
  ClaimsDoc doc = Parse("【請求項３】Ｃ装置。【請求項１】Ａ装置。【請求項２】請求項１の装置。");
  EXPECT_EQ(S(doc.GetIndependentClaimList()), "1,3");
  EXPECT_EQ(doc.GetIndependentOrdinal(3), 1);  // ordinals follow the text, not the numbers
  EXPECT_EQ(doc.GetIndependentOrdinal(1), 2);
  EXPECT_EQ(doc.FindNthIndependentClaim(1), 3);
}

// A repeated number voids the independence result for the whole document, not just for the
// repeated claim: all three blocks stay, but the list is empty.
TEST(ClaimsDoc, RepeatedNumberMakesEveryOrdinalZero) {
  struct Case {
    const char* text;
    const char* duplicate;
  } cases[] = {
      {"【請求項１】Ａ。【請求項２】第一。【請求項２】第二。", "【請求項２】"},
      {"【請求項1】Ａ。【請求項２】Ｂ。【請求項１】Ｃ。", "【請求項１】"},  // 1 and １ collide
      {"【請求項３】Ａ。【請求項３】Ｂ。【請求項３】Ｃ。", "【請求項３】"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ClaimsDoc doc = Parse(c.text);
    EXPECT_EQ(doc.GetState(), -2);
    EXPECT_EQ(S(doc.GetDuplicateHeading()), std::string(c.duplicate));
    EXPECT_EQ(S(doc.GetIndependentClaimList()), "");
    EXPECT_EQ(doc.GetClaimBlockCount(), 3);
    EXPECT_GT(doc.IndependentCount, 0);  // the count made while parsing stays
    for (const ClaimRec& rec : doc.Claims) EXPECT_EQ(rec.IndependentOrdinal, 0);
    EXPECT_FALSE(doc.IsIndependentClaim(1));
    // The first block's own number is asked for because the last case has no claim 1. Its record
    // exists with ordinal 0, hence -2 and not -1.
    EXPECT_EQ(doc.GetIndependentOrdinal(doc.Claims[0].Number), -2);
  }
  ClaimsDoc doc = Parse(cases[0].text);
  EXPECT_EQ(doc.GetClaim(2).Text, u"第一。");  // the first of the two blocks answers
}

// White space around the text is trimmed, and an empty line, a form feed or the next 【 ends it. A
// claim counts as dependent as soon as it mentions 請求項, even without a number, as 前記請求項 shows.
TEST(ClaimsDoc, CleansEachClaimText) {
  struct Case {
    const char* text;
    const char* claimText;  // of claim 1
    bool independent;
  } cases[] = {
      {"【請求項１】\r　 Ａを備える装置。 \r\r【請求項２】Ｂ。", "Ａを備える装置。", true},
      {"【請求項１】Ａを備える装置。\r\r後の段落。", "Ａを備える装置。", true},
      {"【請求項１】Ａを備える装置。\f次頁", "Ａを備える装置。", true},
      {"【請求項１】Ａと\r【化１】\rを備える装置。", "Ａと", true},  // 【 ends the block
      {"【請求項１】【請求項２】Ｂ。", "", true},                      // empty text counts as independent
      {"【請求項１】前記請求項の装置。", "前記請求項の装置。", false},
      {"【請求項１】請求項１又は２に記載の装置。", "請求項１又は２に記載の装置。", false},
      {"【請求項１】Ａ】\rＢ。", "Ａ】Ｂ。", true},  // a CR after 】 is dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(U(c.text)));
    ClaimsDoc doc = Parse(c.text);
    ASSERT_TRUE(doc.HasClaim(1));
    const ClaimRec rec = doc.GetClaim(1);
    EXPECT_EQ(S(rec.Text), std::string(c.claimText));
    EXPECT_EQ(rec.HasText, !rec.Text.empty());
    // Claim 1 is the first heading in each case, so position 0 and number 1 name the same record.
    EXPECT_EQ(doc.ClaimHasText(0), rec.HasText);
    EXPECT_EQ(doc.IsIndependentClaim(1), c.independent);
    if (rec.Text.empty()) {
      EXPECT_EQ(S(rec.Title), S(kNotFound));
    }
  }
}

// Headings with oversized numbers get no record, so only claims 1 and 2 count and the highest
// number stays 2. The refused heading is quoted in the format error instead.
TEST(ClaimsDoc, HugeClaimNumberIsAFormatErrorNotAWalk) {
  ClaimsDoc doc = Parse(
      "【請求項１】Ａを備える装置。【請求項１０００００００００】Ｂ。"
      "【請求項１２３４５６７８９０１２３４５６７８９０１２】Ｃ。【請求項２】請求項１の装置。");
  EXPECT_EQ(doc.MaxClaimNumber, 2);
  EXPECT_EQ(doc.GetClaimBlockCount(), 2);
  EXPECT_EQ(S(doc.GetIndependentClaimList()), "1");
  EXPECT_EQ(doc.FindNthIndependentClaim(0), 2);
  EXPECT_NE(doc.GetFormatError().find(U("【請求項１２３４５６７８９０１２３４５６７８９０１２】")),
            std::u16string::npos);

  ClaimsDoc atBound = Parse("【請求項9999】Ａ装置。");
  EXPECT_EQ(atBound.MaxClaimNumber, 9999);
  EXPECT_EQ(S(atBound.GetFormatError()), "");
  // The search runs upward from number 1. No block has that number, and its blank record has
  // ordinal 0, so 1 is the answer although the only claim is 9999.
  EXPECT_EQ(atBound.FindNthIndependentClaim(0), 1);
}

// SetText is what makes the next ParseClaims work again. Assigning Text directly leaves the
// earlier parse valid, so the second ParseClaims changes nothing and the count stays 1.
TEST(ClaimsDoc, ParsesOnceUntilTheTextChanges) {
  ClaimsDoc doc = Parse("【請求項１】Ａ装置。");
  doc.Text = U("【請求項１】Ｂ装置。【請求項２】Ｃ装置。");  // not through SetText
  doc.ParseClaims();
  EXPECT_EQ(doc.GetClaimBlockCount(), 1);
  doc.SetText(U("【請求項１】Ｂ装置。【請求項２】Ｃ装置。"));
  EXPECT_EQ(doc.GetClaimBlockCount(), 1);  // records stay until the next parse
  doc.ParseClaims();
  EXPECT_EQ(doc.GetClaimBlockCount(), 2);
  EXPECT_EQ(S(doc.GetClaim(1).Text), "Ｂ装置。");

  ClaimRec replaced;
  replaced.Number = 7;
  // Position 1 holds claim 2. Once its record is replaced, number 7 is found at once, without
  // another parse.
  doc.SetClaimAt(1, replaced);
  EXPECT_TRUE(doc.HasClaim(7));
  EXPECT_FALSE(doc.ClaimHasText(1));

  // Reset also drops the title settings: the patterns that Parse supplied are empty afterwards and
  // have to be set again before another parse can use them.
  doc.Reset();
  EXPECT_EQ(doc.GetState(), -1);
  EXPECT_EQ(S(doc.TitleSettings.Method), "RUTA");
  EXPECT_EQ(S(doc.TitleSettings.Ede.GetNumDigitMatchPtn()), "");
}

}  // namespace
