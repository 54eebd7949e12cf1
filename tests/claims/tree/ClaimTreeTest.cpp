// tests/claims/tree/ClaimTreeTest.cpp - claim analysis, statistics, tree lines and the two drawings.
#include "claims/tree/ClaimTree.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/strings/Numbers.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// The first group is the number, in half-width or in full-width digits but not a mix, and without
// a leading zero. The second is the content, which runs across line breaks up to the next 【, so a
// 【 inside a claim body would end its content there.
constexpr char16_t kClaimPattern[] = u"【請求項([1-9][0-9]*|[１-９][０-９]*)】([^【]*)";

// The patterns and the claim pattern have to be set before Analyse, which works with both. A
// failed analysis does not throw: it stays recorded in the returned tree, and the caller has to
// look at IsAborted.
ClaimTree Analysed(const std::u16string& text) {
  ClaimTree tree;
  tree.Ede = testing_patterns::DefaultPatterns();
  tree.SetClaimPattern(kClaimPattern);
  tree.Analyse(text);
  return tree;
}

// Claim n with the given citation ("" for an independent claim).
std::u16string Claim(std::int64_t n, const std::string& citation, const std::string& body = "Ａを備える装置。") {
  std::u16string text = u"【請求項" + IntToZenStr(n) + u"】\r　";
  if (!citation.empty()) text += u"請求項" + U(citation) + u"に記載の";
  return text + U(body) + u"\r";
}

// The five claims of the usual example: 2 cites 1, 3 cites 1 and 2, 4 cites
// 3, 5 cites 3 and 4.
std::u16string FiveClaims() {
  return Claim(1, "") + Claim(2, "１", "Ｂを備える装置。") + Claim(3, "１又は２", "Ｃを備える装置。") +
         Claim(4, "３", "Ｄを備える装置。") + Claim(5, "３又は４", "Ｅを備える装置。");
}

// Turns a list into one string such as "1,1,2,2,4", so that a single comparison covers the number,
// the order and the value of the entries.
std::string Join(const std::vector<std::int64_t>& values) {
  std::string out;
  for (const std::int64_t v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
  return out;
}

// Writes each relation as (claim,level) in stored order. This shows the walk through the tree: a
// level one higher than the entry before it means a dependent of that entry.
std::string RelationsOf(const ClaimTree& tree) {
  std::string out;
  for (const ClaimTreeRelation& r : tree.GetRelations())
    out += "(" + std::to_string(r.Claim) + "," + std::to_string(r.Level) + ")";
  return out;
}

TEST(ClaimTree, FiveClaimExampleStatisticsAndRelations) {
  ClaimTree tree = Analysed(FiveClaims());
  ASSERT_FALSE(tree.IsAborted()) << S(tree.GetErrorText());
  std::vector<std::int64_t> paths, us;
  for (std::int64_t n = 1; n <= 5; ++n) {
    paths.push_back(tree.GetClaimByNumber(n).Paths);
    us.push_back(tree.GetClaimByNumber(n).UsCount);
  }
  // A claim without citations has one chain and a dependent claim has the sum of the chains of the
  // claims it cites: claim 3 has 1+1=2, claim 4 takes over those 2, and claim 5 has 2+2=4. The
  // combinations below are the sum, 10.
  EXPECT_EQ(Join(paths), "1,1,2,2,4");
  EXPECT_EQ(Join(us), "1,1,2,2,1");
  EXPECT_EQ(tree.GetClaimCount(), 5);
  EXPECT_EQ(tree.GetIndependentCount(), 1);
  EXPECT_EQ(tree.GetDependentCount(), 4);
  EXPECT_EQ(tree.GetCombinations(), 10);
  EXPECT_EQ(tree.GetUsClaimCount(), 7);
  // Claim 4 cites a single claim and is still listed, because claim 3 passes its two chains on to
  // it. The list of multiple dependents on multiple dependents holds claim 5 but not claim 4,
  // which has just one citation of its own.
  EXPECT_EQ(S(tree.GetMultiDep().Join()), "3,4,5");
  EXPECT_EQ(S(tree.GetMultiDepOnMultiDep().Join()), "5");
  EXPECT_EQ(S(tree.GetClaimByNumber(3).DependencyPhrases), "請求項１又は２に記載の");
  EXPECT_EQ(S(tree.GetClaimByNumber(3).Parents.Join()), "1,2");

  tree.BuildRelations();
  ASSERT_FALSE(tree.IsAborted());
  // The walk goes down before it goes on to the next sibling. A claim is entered once for each
  // chain leading to it, so claim 5 stands here four times, and the length of the list equals the
  // 10 combinations.
  EXPECT_EQ(RelationsOf(tree), "(1,1)(2,2)(3,3)(4,4)(5,5)(5,4)(3,2)(4,3)(5,4)(5,3)");
  // A root relation carries the claim's content as it was read, while a dependent one carries the
  // worded content.
  EXPECT_EQ(S(tree.RelationAt(0).Content), S(tree.GetClaimByNumber(1).Content));
  EXPECT_EQ(S(tree.RelationAt(1).Content), S(tree.GetClaimByNumber(2).WordedContent));
  // Ten relations have the indexes 0 to 9, so 10 is the first one out of range.
  EXPECT_THROW((void)tree.RelationAt(10), std::out_of_range);
}

// Errors in the headings leave the error claim at 0, since no single block is to blame. A faulty
// citation sets it to the number of the citing claim. The message repeats the number as written in
// the heading, so the duplicate appears as ２ in one case and as 2 in the other.
TEST(ClaimTree, AnalysisErrors) {
  struct Case {
    const char* name;
    std::u16string text;
    std::string error;
    std::int64_t errorClaim;
  } cases[] = {
      {"no block", u"【発明の名称】装置\r", "【請求項○】の欄が一つも見つかりませんでした。従属ツリーレポートは作成されません。", 0},
      {"one block", u"【請求項１】\rＡ。\r",
       "請求項は、【請求項１】\rＡ。\rの１つしか見つかりませんでした。従属ツリーレポートは作成されません。", 0},
      {"duplicate written full width", Claim(1, "") + Claim(2, "") + Claim(2, ""),
       "【請求項２】の欄が重複しています。従属ツリーレポートを作ることができませんでした。", 0},
      {"duplicate written half width", u"【請求項1】Ａ。【請求項2】Ｂ。【請求項2】Ｃ。",
       "【請求項2】の欄が重複しています。従属ツリーレポートを作ることができませんでした。", 0},
      // A typo in a heading would otherwise make every pass run over ten
      // million numbers.
      {"number beyond the bound", Claim(1, "") + u"【請求項１０００００００】Ｂ。",
       "【請求項１０００００００】の番号が大きすぎます（請求項の番号は９９９９までです）。"
       "従属ツリーレポートは作成されません。",
       0},
      {"citing a later claim", Claim(1, "") + Claim(2, "") + Claim(3, "") + Claim(4, "５") + Claim(5, ""),
       "【請求項４】の従属表現の解析中に、以下のエラーが発生しました。レポートの作成を中止します。\r\r", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ClaimTree tree = Analysed(c.text);
    EXPECT_TRUE(tree.IsAborted());
    // Just the start of the message is compared, because the text for a faulty citation goes on
    // with details behind the two line breaks.
    EXPECT_EQ(S(tree.GetErrorText()).substr(0, c.error.size()), c.error);
    EXPECT_EQ(tree.GetErrorClaim(), c.errorClaim);
    EXPECT_EQ(tree.GetCombinations(), 0);  // no statistics after an error
  }
}

// 9999 itself is still accepted. The claim count is the highest number and not the number of
// blocks, so 2 to 9998 count as independent claims although they have no text. Combinations come
// from existing blocks alone, which leaves 2.
TEST(ClaimTree, HighestNumberWithinTheBoundIsAnalysed) {
  const ClaimTree tree = Analysed(Claim(1, "") + Claim(9999, ""));
  ASSERT_FALSE(tree.IsAborted());
  EXPECT_EQ(tree.GetClaimCount(), 9999);
  EXPECT_EQ(tree.GetIndependentCount(), 9999);
  EXPECT_EQ(tree.GetCombinations(), 2);
}

TEST(ClaimTree, IndependentClaimsAndGaps) {
  ClaimTree all = Analysed(Claim(1, "") + Claim(2, "") + Claim(3, ""));
  EXPECT_EQ(all.GetIndependentCount(), 3);
  EXPECT_EQ(all.GetCombinations(), 3);
  EXPECT_EQ(all.GetUsClaimCount(), 3);
  EXPECT_EQ(all.GetMultiDep().Count(), 0);
  all.BuildRelations();
  EXPECT_EQ(RelationsOf(all), "(1,1)(2,1)(3,1)");

  // Number 3 has no block: independent, adds nothing, stands once as an empty root.
  ClaimTree gap = Analysed(Claim(1, "") + Claim(2, "１") + Claim(4, "１"));
  EXPECT_EQ(gap.GetClaimCount(), 4);
  // The two independent claims are 1 and the missing 3, while the three combinations come from the
  // blocks 1, 2 and 4.
  EXPECT_EQ(gap.GetIndependentCount(), 2);
  EXPECT_EQ(gap.GetCombinations(), 3);
  gap.BuildRelations();
  // Claims 2 and 4 are both entered below claim 1 before the next root, so the empty claim 3 comes
  // last although its number is lower than 4.
  EXPECT_EQ(RelationsOf(gap), "(1,1)(2,2)(4,2)(3,1)");
  EXPECT_EQ(S(gap.RelationAt(3).Content), "");
}

TEST(ClaimTree, TwoPhrasesKeepBothAndTheLastCitation) {
  const ClaimTree tree =
      Analysed(Claim(1, "") + Claim(2, "") + u"【請求項３】請求項１に記載の装置であって、請求項２に記載のＡを備える。\r");
  const ClaimTreeRec rec = tree.GetClaimByNumber(3);
  EXPECT_EQ(S(rec.DependencyPhrases), "請求項１に記載の、請求項２に記載の");
  // The phrases are collected and joined with 、, but the parents of the second citation replace
  // those of the first: claim 1 is lost from the list and 2 remains.
  EXPECT_EQ(S(rec.Parents.Join()), "2");
}

// Every claim cites all claims before it: the chains double with each claim,
// which overflowed 64 bits at about 64 claims.
TEST(ClaimTree, CountsSaturateInsteadOfOverflowing) {
  std::u16string text = Claim(1, "");
  // Claim 2 has a single claim before it and cites it alone, where the general form would give the
  // range １〜１.
  for (std::int64_t n = 2; n <= 70; ++n) text += Claim(n, n == 2 ? "１" : "１〜" + S(IntToZenStr(n - 1)));
  ClaimTree tree = Analysed(text);
  ASSERT_FALSE(tree.IsAborted()) << S(tree.GetErrorText());
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // From claim 2 on the count is 2 to the power n-2, so claim 10 has 2^8=256. Claim 65 would need
  // 2^63, one more than the largest signed 64-bit value, so from there on the count stays at the
  // maximum.
  EXPECT_EQ(tree.GetClaimByNumber(10).Paths, 256);
  EXPECT_EQ(tree.GetClaimByNumber(70).Paths, kMax);
  EXPECT_EQ(tree.GetCombinations(), kMax);
  // A sum that had wrapped round could come out negative or zero, so being positive is what
  // matters here and not the exact value.
  EXPECT_GT(tree.GetUsClaimCount(), 0);

  tree.BuildReverseTree();
  EXPECT_TRUE(tree.IsAborted());
  EXPECT_EQ(S(tree.GetErrorText()), S(ClaimTree::kTooManyLinesText));
  // Claims drawn before the limit was reached keep their text, so an aborted tree can hold
  // finished drawings for the low numbers.
  EXPECT_EQ(S(tree.GetClaimByNumber(3).ReverseTreeText), "３┬２─１\r　└１\r");
}

// Claim 2 cites 1, every later claim cites 1 and 2 (two lines each); a last
// independent claim adds one line.
TEST(ClaimTree, RelationsStopAtTheLineLimitInclusive) {
  // Claims 1 and 2 give one line each, and a claim citing both gives two, one below claim 1 and
  // one below claim 2. So 2+2*4998+1=9999 lines pass, and 2+2*4999=10000 lines abort.
  struct Case {
    std::int64_t doubleCited;
    bool extraRoot;
    std::size_t lines;
    bool aborted;
  } cases[] = {{4998, true, 9999, false}, {4999, false, 10000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    std::u16string text = Claim(1, "") + Claim(2, "１");
    for (std::int64_t n = 3; n < 3 + c.doubleCited; ++n) text += Claim(n, "１又は２");
    if (c.extraRoot) text += Claim(3 + c.doubleCited, "");
    ClaimTree tree = Analysed(text);
    // The analysis itself must succeed for either size, as the line limit comes into play in
    // BuildRelations.
    ASSERT_FALSE(tree.IsAborted()) << S(tree.GetErrorText());
    tree.BuildRelations();
    EXPECT_EQ(tree.IsAborted(), c.aborted);
    EXPECT_EQ(S(tree.GetErrorText()), c.aborted ? S(ClaimTree::kTooManyLinesText) : "");
    // The line that reaches the limit is still stored before the abort, so the list holds 10000
    // entries and not 9999.
    EXPECT_EQ(tree.GetRelations().size(), c.lines);
  }
}

// The drawings of the usual example, with the worded contents given.
ClaimTree DrawnExample() {
  // The contents have to be replaced between BuildRelations, which creates the entries, and
  // BuildTreeText, which turns them into tree lines. A replacement after that would not show in
  // the drawing.
  ClaimTree tree = Analysed(FiveClaims());
  // Indexed by claim number. Entry 0 fills the place of a number that does not exist, and entry 1
  // is not read, because claim 1 gets its content in the loop.
  const char* worded[] = {"", "", "Ｂを備える装置。", "Ｃを備える装置。", "Ｄを備える装置。", "Ｅを備える装置。"};
  tree.BuildRelations();
  for (std::int64_t k = 0; k < static_cast<std::int64_t>(tree.GetRelations().size()); ++k) {
    ClaimTreeRelation r = tree.RelationAt(k);
    // The root content keeps the line break and blank that follow a heading and the break at its
    // end, so the drawing also has to show that these are dropped.
    if (r.Claim == 1) r.Content = U("\r　Ａを備える装置。\r");
    else r.Content = U(worded[r.Claim]);
    tree.SetRelationAt(k, r);
  }
  tree.BuildTreeText();
  tree.BuildReverseTree();
  return tree;
}

TEST(ClaimTreeText, TreeOfTheExampleLineForLine) {
  const ClaimTree tree = DrawnExample();
  std::u16string typed;
  // A tree line holds the text line and the connector line below it but no closing break, so one
  // is added here. Ten relations thus give the twenty lines expected.
  for (const ClaimTreeRelation& r : tree.GetRelations()) typed += r.TreeLine + u"\r";
  EXPECT_EQ(S(typed),
            "　独１：　Ａを備える装置。\r"
            "　　│　\r"
            "　　├─２：　Ｂを備える装置。\r"
            "　　│　│　\r"
            "　　│　└─３：　Ｃを備える装置。\r"
            "　　│　　　│　\r"
            "　　│　　　├─４：　Ｄを備える装置。\r"
            "　　│　　　│　│　\r"
            "　　│　　　│　└─５：　Ｅを備える装置。\r"
            "　　│　　　│　　　　　\r"
            "　　│　　　└─５：　Ｅを備える装置。\r"
            "　　│　　　　　　　\r"
            "　　└─３：　Ｃを備える装置。\r"
            "　　　　│　\r"
            "　　　　├─４：　Ｄを備える装置。\r"
            "　　　　│　│　\r"
            "　　　　│　└─５：　Ｅを備える装置。\r"
            "　　　　│　　　　　\r"
            "　　　　└─５：　Ｅを備える装置。\r"
            "　　　　　　　　\r");
}

TEST(ClaimTreeText, ReverseTreeOfTheExample) {
  const ClaimTree tree = DrawnExample();
  // A block has one line for each chain, so claims 1 to 5 have 1, 1, 2, 2 and 4 lines. Cited
  // claims are drawn from the highest number down, and a claim that several others cite is drawn
  // again each time.
  const char* blocks[] = {"１\r", "２─１\r", "３┬２─１\r　└１\r", "４─３┬２─１\r　　　└１\r",
                          "５┬４─３┬２─１\r　│　　　└１\r　└３┬２─１\r　　　└１\r"};
  for (std::int64_t n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(S(tree.GetClaimByNumber(n).ReverseTreeText), blocks[n - 1]);
  }
}

TEST(ClaimTreeText, ReverseTreeConnectorsAndWideNumbers) {
  std::u16string text;
  // Claim 11 cites three claims, so its drawing needs all three connectors: ┬ for the first, ├ for
  // a middle one and └ for the last. Its two-digit number also shifts the following lines by two
  // blanks instead of one.
  for (std::int64_t n = 1; n <= 11; ++n) text += Claim(n, n == 11 ? "１、２又は３" : (n == 10 ? "９" : ""));
  ClaimTree tree = Analysed(text);
  ASSERT_FALSE(tree.IsAborted()) << S(tree.GetErrorText());
  tree.BuildReverseTree();
  EXPECT_EQ(S(tree.GetClaimByNumber(10).ReverseTreeText), "１０─９\r");
  EXPECT_EQ(S(tree.GetClaimByNumber(11).ReverseTreeText), "１１┬３\r　　├２\r　　└１\r");
}

// The result is the head, ： and the content, then a last line of prefix and blank that carries the
// connector down to the next entry. That last line is there even for empty content and has no
// closing break, which the caller adds.
TEST(ClaimTreeText, FormatTreeLineLayout) {
  const std::u16string root = u"　独１";
  const std::u16string cont = u"　　│";
  // A head of 40 characters uses up the whole line width by itself. With an empty prefix the
  // following line is filled with blanks to the width of the head plus one, which gives the 41
  // expected.
  const std::u16string longHead = std::u16string(39, u'　') + u"１";
  struct Case {
    const char* name;
    std::u16string head, prefix, content, expected;
  } cases[] = {
      {"root without dependents", root, u"　　　", u"Ａ。", u"　独１：　Ａ。\r　　　　"},
      {"empty content", root, cont, u"", u"　独１：　\r　　│　"},
      {"CR inside closes a line", root, cont, u"\rＡ\rＢ", u"　独１：　Ａ\r　　│　Ｂ\r　　│　"},
      // Head of three characters: 36 content characters per line (the added
      // leading blank is one of them), 40 characters in all.
      {"long content wraps at 40 characters", root, cont, std::u16string(40, u'あ'),
       u"　独１：　" + std::u16string(35, u'あ') + u"\r　　│　" + std::u16string(5, u'あ') + u"\r　　│　"},
      {"head longer than the budget closes only at CRs", longHead, u"", u"ＡＢ",
       longHead + u"：　ＡＢ\r" + std::u16string(41, u'　')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(S(ClaimTree::FormatTreeLine(c.head, c.prefix, c.content)), S(c.expected));
  }
}

// A chain of 25 claims, each citing the one before: levels past 20 drew from
// connector flags that did not exist.
TEST(ClaimTreeText, DeepChainsDrawEveryLevel) {
  std::u16string text = Claim(1, "");
  for (std::int64_t n = 2; n <= 25; ++n) text += Claim(n, S(IntToZenStr(n - 1)));
  ClaimTree tree = Analysed(text);
  tree.BuildRelations();
  // The entries 23 and 24 are read below, so the test must not go on with a shorter list.
  ASSERT_EQ(tree.GetRelations().size(), 25u);
  tree.BuildTreeText();
  const ClaimTreeRelation& last = tree.RelationAt(24);
  EXPECT_EQ(last.Level, 25);
  // Each level below the root indents by two characters: level 25 starts after 2*24=48 blanks, and
  // └─２５ takes the four after them. The claims in the chain have one dependent each, so no
  // vertical line is left open in the indent.
  EXPECT_EQ(S(last.TreeLine.substr(0, 48 + 4)), S(std::u16string(48, u'　') + u"└─２５"));
  const ClaimTreeRelation& before = tree.RelationAt(23);
  EXPECT_EQ(S(before.TreeLine.substr(0, 46 + 4)), S(std::u16string(46, u'　') + u"└─２４"));
}

}  // namespace
