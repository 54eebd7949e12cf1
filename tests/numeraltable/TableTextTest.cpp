// The text of the simple numeral table: cited numbers masked, line breaks, the split headings and the parts.
#include "numeraltable/TableText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing_text::S;
using testing_text::U;

TEST(TableText, CitedNumbersAreMaskedAndNothingElse) {
  // Claims, examples and the like are masked with half-width or full-width digits, but the word
  // alone, as in 請求項の範囲, stays. A paragraph number needs exactly four full-width digits:
  // half-width, three-digit and five-digit ones are left as they are.
  const struct {
    const char* text;
    const char* masked;
  } cases[] = {
      {"請求項１に記載の基板１０", "〜に記載の基板１０"},
      {"請求項12と実施例３と変形例４", "〜と〜と〜"},
      {"実施形態例５、実施形態６、実施形態は", "〜、〜、実施形態は"},
      {"【０００１】　基板１０", "〜　基板１０"},
      {"【0001】【００１】【０００１２】", "【0001】【００１】【０００１２】"},
      {"請求項の範囲", "請求項の範囲"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(S(MaskCitedNumbers(U(c.text))), c.masked);
  }
}

TEST(TableText, PageBreaksTabsAndLineBreaksBecomeParagraphMarks) {
  std::u16string text = u"a\fb\tc\vd\re\n";
  BreaksToParagraphMarks(text);
  // Each break is exchanged one for one, so the length and all offsets stay the same. A CR or LF
  // already in the text is not touched.
  EXPECT_EQ(text, u"a\rb\rc\rd\re\n");
}

TEST(TableText, HeadingsOfTheSplit) {
  // The pattern joins the chosen headings with "|" in a fixed order: document name, embodiments,
  // own text. With Kugiri off the other switches count for nothing, and an empty own text adds no
  // alternative, since an empty one would match everywhere.
  const struct {
    const char* note;
    bool kugiri, shoruimei, jissikeitai, other;
    const char* otherText;
    const char* pattern;
  } cases[] = {
      {"no split", false, true, true, true, "【x】", ""},
      {"split with nothing chosen", true, false, false, false, "【x】", ""},
      {"own headings without a text", true, false, false, true, "", ""},
      {"defaults with the split", true, true, true, false, "", "【書類名】|【発明の実施の形態】|【発明を実施するための最良の形態】"},
      {"document names and own", true, true, false, true, "【x】|【y】", "【書類名】|【x】|【y】"},
      {"own headings unchosen", true, false, true, false, "【x】", "【発明の実施の形態】|【発明を実施するための最良の形態】"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    NumeralTableOptions o;
    o.Kugiri = c.kugiri;
    o.KugiriShoruimei = c.shoruimei;
    o.KugiriJissikeitai = c.jissikeitai;
    o.KugiriOther = c.other;
    o.KugiriOtherText = U(c.otherText);
    EXPECT_EQ(S(SplitHeadingPattern(o)), c.pattern);
  }
}

TEST(TableText, HeadingSearchFindsStartsAndRefusesWhatCannotBeTrusted) {
  const std::u16string text = u"前文【書類名】明細書\r本文【書類名】要約書\r";
  HeadingSearch found = FindSplitHeadings(text, u"【書類名】");
  // 前文 takes 0 and 1, so the first heading starts at 2; the heading, 明細書, the CR and 本文 fill 2 to
  // 12, so the next starts at 13.
  EXPECT_THAT(found.Starts, ElementsAre(2, 13));
  EXPECT_FALSE(found.Stopped);

  EXPECT_TRUE(FindSplitHeadings(text, u"").Starts.empty());
  EXPECT_TRUE(FindSplitHeadings(text, u"【見出し】").Starts.empty());

  // A user's alternation that ends in "|" matches the empty text everywhere:
  // those are no headings.
  EXPECT_THAT(FindSplitHeadings(text, u"【書類名】|要約|").Starts, ElementsAre(2, 13, 18));

  found = FindSplitHeadings(text, u"【書類名】|(");
  // A pattern that does not compile comes back as an error text in the result, so the caller has
  // to look at PatternError before taking empty Starts to mean no headings.
  EXPECT_FALSE(found.PatternError.empty());
  EXPECT_TRUE(found.Starts.empty());

  // A search the library stops is no split at all, not a partial one.
  found = FindSplitHeadings(u"【書類名】" + std::u16string(30, u'a') + u"!", u"【書類名】|(a|a)+$");
  // The run of 30 letters can be matched by (a|a)+ in 2 to the power of 30 ways, and the final "!"
  // makes every one fail. The heading at 0 is dropped as well, and Stopped tells this apart from a
  // pattern error.
  EXPECT_TRUE(found.Stopped);
  EXPECT_TRUE(found.Starts.empty());
  EXPECT_TRUE(found.PatternError.empty());
}

TEST(TableText, PartsRunFromHeadingToHeadingAndTheFirstTakesTheOpening) {
  const std::u16string text = u"前文【Ａ】一\r【Ｂ】二\r";
  // The first part starts at 0 although its heading is at 2, so the opening 前文 is not lost; it
  // ends at 7, where the second heading begins. With no headings there are no parts at all, not
  // one part holding the whole text.
  EXPECT_THAT(SplitAtHeadings(text, {2, 7}), ElementsAre(u"前文【Ａ】一\r", u"【Ｂ】二\r"));
  EXPECT_THAT(SplitAtHeadings(text, {7}), ElementsAre(text));
  EXPECT_TRUE(SplitAtHeadings(text, {}).empty());
}

TEST(TableText, PartTitles) {
  const std::u16string thirty(30, u'あ');
  // A title ends at the first CR, tab or page break, but not at a vertical tab. Up to 30 UTF-16
  // units are kept whole; a longer one is cut to 29 and gets ・・・. When unit 29 would be the first
  // half of a pair, as with 𠮷 after 28 others, the cut moves back to 28.
  const struct {
    std::u16string part;
    std::u16string title;
  } cases[] = {
      {u"【書類名】明細書\r【発明】", u"【書類名】明細書"},
      {u"【書類名】\t明細書\r", u"【書類名】"},
      {u"見出し\f次\r", u"見出し"},
      {u"改行\v込み\r", u"改行\v込み"},
      {thirty + u"\r", thirty},
      {thirty + u"い", std::u16string(29, u'あ') + u"・・・"},
      // A character outside the basic plane is never cut in two.
      {std::u16string(28, u'あ') + u"𠮷𠮷\r", std::u16string(28, u'あ') + u"・・・"},
      {u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(S(c.part));
    EXPECT_EQ(PartTitle(c.part), c.title);
  }
}
