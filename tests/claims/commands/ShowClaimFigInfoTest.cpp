// Claim and figure texts in the information window: the command display and
// the kernel object's member ClaimFigNewInfo.
#include "claims/commands/ShowClaimFigInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kernel/frame/Messages.h"
#include "platform/com/Bstr.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

namespace {

using testing::ElementsAreArray;
using testing_text::S;
using testing_text::U;

// Claims 1 and 3 independent, 2 dependent; two figures. A blank line and a
// following 【 end a block's shown text.
const char kDocument[] =
    "【書類名】特許請求の範囲\r"
    "【請求項１】\rＡを備える装置。\r"
    "【請求項２】\r請求項１に記載の装置。\r"
    "【請求項３】\rＢを備える方法。\r\r"
    "【書類名】明細書\r"
    "【図１】\r正面図である。\r"
    "【図２】\r側面図である。\r";

const char kClaim1[] = "【請求項１】Ａを備える装置。";
const char kClaim2[] = "【請求項２】請求項１に記載の装置。";
const char kClaim3[] = "【請求項３】Ｂを備える方法。";

std::string Info(const char* word, int num, int max, const std::string& text) {
  return "InfoWindow(" + std::string(word) + ", " + std::to_string(num) + ", " + std::to_string(max) +
         ", " + text + ")";
}

TEST(ClaimFigNewInfo, ShowsTheBlockAtTheIndexOrTheListAndNeverTheStatus) {
  struct Case {
    const char* caption;
    std::int32_t num;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"請求項", 0, {Info("請求項", 1, 3, kClaim1)}},
      {"請求項", 2, {Info("請求項", 3, 3, kClaim3)}},
      // Beyond the last block: the last one, with Num equal to MaxNum.
      {"請求項", 7, {Info("請求項", 3, 3, kClaim3)}},
      // Below the first block: the first one rather than no block at all.
      {"請求項", -5, {Info("請求項", 1, 3, kClaim1)}},
      {"請求項", -1,
       {Info("請求項", 0, 0, std::string(kClaim1) + "<~>" + kClaim2 + "<~>" + kClaim3 + "<~>")}},
      {"図", 1, {Info("図", 2, 2, "【図２】側面図である。")}},
      {"図", -1, {Info("図", 0, 0, "【図１】正面図である。<~>【図２】側面図である。<~>")}},
      // Any other caption means bare 【N】 headings; this document has none.
      {"段落", 0, {}},
      {"", -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " " + std::to_string(c.num));
    KernelHarness h;
    h.SetCaretText(U(kDocument), u"");
    platform::Bstr caption(U(c.caption));
    EXPECT_EQ(h.Object().ClaimFigNewInfo(caption.Get(), c.num), S_OK);
    EXPECT_THAT(h.DocumentEvents(), ElementsAreArray(c.events));
    EXPECT_EQ(h.Status(), u"");
  }
}

TEST(ClaimFigNewInfo, BareNumberHeadings) {
  KernelHarness h;
  h.SetCaretText(u"【1】\r一つ目。\r【２】\r二つ目。\r【03】\r", u"");
  ClaimFigNewInfo(h.Api(), u"その他", -1);
  EXPECT_THAT(h.DocumentEvents(), ElementsAreArray({Info("", 0, 0, "【1】一つ目。<~>【２】二つ目。<~>")}));
}

TEST(ShowClaimFigInfo, CommandDisplayReportsWhatItShowed) {
  const std::string duplicated = "【請求項１】\rＡ。\r【請求項２】\rＢ。\r【請求項２】\rＣ。\r";
  const std::string allDependent = "【請求項１】\r請求項２に記載の装置。\r【請求項２】\r請求項１に記載の装置。\r";
  struct Case {
    const char* name;
    std::string document;
    std::int64_t kind;
    std::int64_t index;
    const char* command;
    std::int64_t number;
    std::vector<std::string> events;
    int message;
    std::string sprm2;
  };
  const Case cases[] = {
      {"list of claims", kDocument, 1, -1, "cv", 0,
       {Info("請求項", 0, 0, std::string(kClaim1) + "<~>" + kClaim2 + "<~>" + kClaim3 + "<~>")}, 113,
       "【請求項○】"},
      {"one figure", kDocument, 2, 0, "f1v", 1, {Info("図", 1, 2, "【図１】正面図である。")}, 126,
       "【図１】"},
      {"list of independent claims only", kDocument, 3, -1, "icv", 0,
       {Info("請求項", 0, 0, std::string(kClaim1) + "<~>" + kClaim3 + "<~>")}, 113, "独立請求項"},
      {"one independent claim names its rank", kDocument, 3, 2, "i2v", 2,
       {Info("請求項", 3, 3, kClaim3)}, 126, "2番目の独立請求項（【請求項３】）"},
      {"no figure at all: list", "【請求項１】\rＡ。\r", 2, -1, "fv", 0, {}, 134, "【図○】"},
      {"no figure at all: one block", "【請求項１】\rＡ。\r", 2, 0, "f1v", 1, {}, 134, "【図○】"},
      {"a repeated claim number leaves no independent claim", duplicated, 3, -1, "icv", 0, {}, 153, ""},
      {"every claim dependent", allDependent, 3, -1, "icv", 0, {}, 153, ""},
      {"no claim at all", "【図１】\r", 3, -1, "icv", 0, {}, 134, "【請求項○】"},
      // A typo's claim number is beyond what the claims model accepts: that
      // block is listed as no independent claim, and nothing walks up to it.
      {"an oversized claim number", "【請求項１】\rＡ。\r【請求項１２３４５６７８９０１２３４５６７８９０１２】\rＢ。\r", 3,
       -1, "icv", 0, {Info("請求項", 0, 0, "【請求項１】Ａ。<~>")}, 113, "独立請求項"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    h.SetCaretText(U(c.document), u"");
    ShowClaimFigInfo(h.Api(), c.kind, c.index, true, U(c.command), c.number);
    EXPECT_THAT(h.DocumentEvents(), ElementsAreArray(c.events));
    EXPECT_EQ(S(h.Status()), S(LoadMessage(c.message, U(c.command), U(c.sprm2))));
  }
}

TEST(ShowClaimFigInfo, WithoutMessageTheStatusStays) {
  KernelHarness h;
  h.SetCaretText(u"【請求項１】\r", u"");
  h.Api().PutStatusBar(u"前の表示");
  ShowClaimFigInfo(h.Api(), 2, -1, false, u"fv", 0);
  ShowClaimFigInfo(h.Api(), 1, 0, false, u"c1v", 1);
  EXPECT_EQ(h.events.size(), 1u);
  EXPECT_EQ(h.Status(), u"前の表示");
}

}  // namespace
