// vnword on the real module: the claim dependency-tree report as a user meets it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/host/VnwordDocumentTest.h"

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// Runs the claim dependency report and the two ways of typing a reference to earlier claims,
// judging each by the lines vnword prints. Every test starts from a fresh root holding a copy of
// claim-tree.txt. Run then plays the command or menu choice with the prepared answers, and
// Starting narrows its lines to one kind, such as "report: " or "menu: ". A test that needs
// another text must replace the document before it calls Run.
class VnwordClaimTree : public VnwordDocumentTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-claimtree"); }
  void SetUp() override { OpenFixture("vn-host-claimtree", "claim-tree.txt"); }
};

}  // namespace

TEST_F(VnwordClaimTree, TheCommandPrintsTheReportDocumentAndItsSummary) {
  const auto lines = Run({"--caret", "0", "--command", "ct"}, "OK\n");
  const auto report = Starting(lines, "report: ");
  // Stops the test here when the report is too short, since the checks below index its first lines
  // directly.
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(report[0], "report: claim tree");
  // The report document, not the user's, gets the 40字×50行 layout.
  EXPECT_EQ(report[1], "report: layout margins 42.519691 43.937012 52.440952 52.440952, header 28.346460, "
                       "footer 28.346460, layout mode 1, line pitch 15");
  EXPECT_EQ(report[2], "report: title \"請求項従属解析レポート\" for \"claim-tree.txt\"");
  // A "layout: " line would mean that the user's own document had been given new margins.
  EXPECT_THAT(lines, Not(Contains(StartsWith("layout: "))));
  // The report reads as the document: a paragraph a line, the claim numbers
  // the report emphasises between "**", a table row a line.
  EXPECT_THAT(report, AllOf(Contains("report: | ３ | 1,2 | 請求項１又は２に記載の |"),
                            Contains("report: | ５ | 3,4 | 請求項３又は４に記載の |"), Contains("report: end of table"),
                            Contains("report: > 請求項の数（米国式の数え方）;7"), Contains("report: caret home")));
  EXPECT_THAT(report, Not(Contains(HasSubstr("\\r"))));
  // Returns up to `count` lines from the first exact match. A missing line gives an empty list, so
  // the comparison fails cleanly, and the count is cut off at the end of the report.
  const auto from = [&](const std::string& first, std::ptrdiff_t count) {
    const auto at = std::find(report.begin(), report.end(), first);
    return at == report.end() ? std::vector<std::string>{}
                              : std::vector<std::string>(at, at + std::min<std::ptrdiff_t>(count, report.end() - at));
  };
  // Claim 5 refers to 3 or 4, 4 to 3, 3 to 1 or 2, and 2 to 1. That makes four paths: 5-4-3-2-1,
  // 5-4-3-1, 5-3-2-1 and 5-3-1, one row each, then an empty row.
  EXPECT_THAT(from("report: > **５**┬４─３┬２─１", 5),
              ElementsAre("report: > **５**┬４─３┬２─１", "report: > 　│　　　└１", "report: > 　└３┬２─１",
                          "report: > 　　　└１", "report: >"));
  // The reverse tree runs the other way, from independent claim 1 down to the claims that refer to
  // it.
  EXPECT_THAT(from("report: > 　独**１**：　Ａを備える装置。", 3),
              ElementsAre("report: > 　独**１**：　Ａを備える装置。", "report: > 　　│　",
                          "report: > 　　├─**２**：　Ｂを備える"));
  EXPECT_THAT(report, Contains(StartsWith("report: > 　　　　└─**５**：　")));
  // The reverse tree and the tree each start on a page of their own.
  EXPECT_THAT(report, Contains("report: page break"));
  // The 10 combinations are the paths of claims 1 to 5 added up: 1 + 1 + 2 + 2 + 4.
  EXPECT_THAT(lines, Contains(AllOf(StartsWith("msgbox: 請求項従属ツリー | 請求項の従属解析が完了しました。"),
                                    HasSubstr("10通りの従属の組み合わせを20行にわたって出力しました。"))));
}

TEST_F(VnwordClaimTree, TheMainMenuTypesTheDependencyWording) {
  // Field 317 takes the claim numbers and #1 presses the button. The range 1-3 becomes a from-to
  // phrase, and 又は goes before the last item only.
  const auto lines = Run({"--caret", "0", "--drive", "103", "--pick", "請求項従属表現の入力(&D)"}, "317=1-3,5,9|#1\n");
  EXPECT_THAT(lines, Contains("event: TypeText(\"請求項１から請求項３までの何れか一項、請求項５、又は請求項９に記載の\")"))
      << [&] { std::string all; for (const auto& l : lines) if (l.rfind("menu:", 0) != 0) all += l + "\n"; return all; }();
}

// Claims 1 and 3 independent, every title 装置, the caret after 【請求項５】.
TEST_F(VnwordClaimTree, TheCommandDOffersFourProposalsAndTypesThePickedOne) {
  // SetUp has already put claim-tree.txt at this path, so the copy would fail without
  // overwrite_existing.
  fs::copy_file(fs::path(VN_SOURCE_DIR) / "tests" / "host" / "fixtures" / "claim-dependency.txt", Document(),
                fs::copy_options::overwrite_existing);
  // With the caret under the heading of claim 5, the claim just before is 4 and the nearest
  // independent one is 3, which gives the proposals 4, 1-4, 3 and 3-4.
  const auto lines = Run({"--caret-after", "【請求項５】\n", "--command", "d", "--pick", "1"}, "");
  const auto menu = Starting(lines, "menu: ");
  EXPECT_THAT(menu, testing::IsSupersetOf({HasSubstr("請求項４に従属　〔直前の請求項〕  (&J)"),
                                           HasSubstr("請求項１〜４に従属　〔全ての請求項〕  (&K)"),
                                           HasSubstr("請求項３に従属　〔直前の独立請求項〕  (&L)"),
                                           HasSubstr("請求項３〜４に従属　〔直前の独立請求項から全て〕  (&;)")}));
  EXPECT_THAT(lines, Contains("event: TypeText(\"請求項４に記載の装置であって、\")"));
}
