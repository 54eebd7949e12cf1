// Which claim and figure blocks carry text, always about the current text.
#include "claims/blocks/FigHeadings.h"

#include <gtest/gtest.h>

#include "tests/support/DefaultPatterns.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing_text::S;

namespace {

TEST(FigHeadings, BlockHasText) {
  struct Case {
    const char16_t* block;
    bool has;
  } cases[] = {
      {u"【図１】本発明の装置の斜視図である。", true},
      {u"【図１】\r\u3000本発明の装置の斜視図である。\r", true},
      {u"【図１】\r", false},
      {u"【図１】\u3000 \r", false},
      {u"【図１】\r\r本文は空行の後", false},
      {u"【図１】\f次のページ", false},
      {u"【図１】", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.block));
    EXPECT_EQ(ClaimFigBlockHasText(c.block), c.has);
  }
}

constexpr char16_t kDoc[] =
    u"【請求項１】\r装置。\r【請求項２】\r請求項１に記載の装置。\r【請求項３】\r"
    u"【図面の簡単な説明】\r【図１】\r斜視図である。\r【図２】\r\r【図３】\r断面図である。\r"
    u"【図１】\r【図２】\r";

TEST(FigHeadings, TestsByKindAndPosition) {
  KernelHarness h;
  testing_patterns::StorePreparedPatterns(h.Api().MPatternObject(), u"C:\\dot");
  h.SetCaretText(kDoc, u"");
  KernelApi& k = h.Api();
  struct Case {
    std::int64_t kind, position;
    bool has;
  } cases[] = {
      {1, 0, true}, {1, 1, true}, {1, 2, false}, {1, 3, false}, {3, 0, true}, {3, -1, false},
      {2, 0, true}, {2, 1, false}, {2, 2, true}, {2, 3, false}, {2, 4, false}, {2, 5, false},
      {0, 0, false}, {4, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.position));
    EXPECT_EQ(HasClaimOrFigNumber(k, c.kind, c.position), c.has);
  }
  EXPECT_EQ(k.State().FigHeadingCache.TextFlags, u"10100");
  EXPECT_TRUE(HasClaimsOrFigs(k, 1));
  EXPECT_TRUE(HasClaimsOrFigs(k, 2));
  EXPECT_TRUE(HasClaimsOrFigs(k, 3));
  EXPECT_FALSE(HasClaimsOrFigs(k, 0));

  h.SetCaretText(u"【請求項１】\r装置。\r【請求項１】\r方法。\r【図１】\r【図２】\r", u"");
  EXPECT_TRUE(HasClaimsOrFigs(k, 1));
  EXPECT_FALSE(HasClaimsOrFigs(k, 2));  // every heading stands without text
  EXPECT_FALSE(HasClaimsOrFigs(k, 3));  // a repeated claim number
}

// Former fault: the scan was kept for the kernel object's life, so after an
// edit the content check answered for a figure other than the block index
// names.
TEST(FigHeadings, ScanFollowsTheCurrentText) {
  KernelHarness h;
  KernelApi& k = h.Api();
  h.SetCaretText(u"【図１】\r斜視図である。\r【図２】\r", u"");
  EXPECT_TRUE(HasClaimOrFigNumber(k, 2, 0));
  EXPECT_FALSE(HasClaimOrFigNumber(k, 2, 1));
  h.SetCaretText(u"【図１】\r【図２】\r側面図である。\r", u"");
  EXPECT_FALSE(HasClaimOrFigNumber(k, 2, 0));
  EXPECT_TRUE(HasClaimOrFigNumber(k, 2, 1));
  h.SetCaretText(u"本文のみ", u"");
  EXPECT_FALSE(HasClaimsOrFigs(k, 2));
  EXPECT_EQ(k.State().FigHeadingCache.TextFlags, u"");
}

// Former fault: a heading whose number the claims model refuses had no
// record there, so the model's records no longer lined up with the block
// index (and a check of the last block asked for a record that did not exist).
TEST(FigHeadings, ClaimCheckFollowsTheBlockIndex) {
  KernelHarness h;
  h.SetCaretText(u"【請求項１００００】\r大きすぎる番号。\r【請求項１】\r【請求項２】\r装置。\r", u"");
  EXPECT_TRUE(HasClaimOrFigNumber(h.Api(), 1, 0));
  EXPECT_FALSE(HasClaimOrFigNumber(h.Api(), 1, 1));
  EXPECT_TRUE(HasClaimOrFigNumber(h.Api(), 1, 2));
}

}  // namespace
