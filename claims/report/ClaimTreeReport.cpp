// claims/report/ClaimTreeReport.cpp - analysis, then the table, statistics, reverse tree and tree as events.
#include "claims/report/ClaimTreeReport.h"

#include <algorithm>

#include "claims/commands/SelectClaimFigSection.h"
#include "claims/tree/ClaimTree.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "platform/os/TickCount.h"
#include "recognition/regions/ExcludeRegions.h"
#include "recognition/snapshot/PatternSnapshot.h"
#include "services/layout/LayoutPresets.h"

namespace {

// The limit itself does not ask: 500 combinations go straight on, 501 bring up the question.
constexpr std::int64_t kAskAboveCombinations = 500;
constexpr char16_t kErrorCaption[] = u"クレームツリーの作成";
constexpr char16_t kUndoLabel[] = u"vn請求項従属解析";
constexpr char16_t kReportTitle[] = u"請求項従属解析レポート";
constexpr char16_t kNone[] = u"−";  // U+2212: an empty cell of the table
constexpr std::int64_t kClaimsKind = 1;

// Works on its own copy, so patterns can be passed as literals, and replaces each occurrence of
// the placeholder.
std::u16string Filled(std::u16string text, std::u16string_view placeholder, const std::u16string& value) {
  ReplaceAll(text, placeholder, value);
  return text;
}

// "@ (~)" with the count and the list, or the count alone when it is 0.
std::u16string ListLine(std::u16string_view pattern, const Int64List& list) {
  // With an empty list the bracket goes together with the blank before it, so a line ends in ；0
  // rather than in an empty pair of brackets.
  std::u16string line(pattern);
  if (list.Count() == 0) {
    ReplaceAll(line, u" (~)", u"");
  } else {
    ReplaceAll(line, u"~", list.Join());
  }
  return Filled(line, u"@", IntToStr(list.Count()));
}

// Asks for one row per claim plus the heading row. Rows are fetched by claim number from 1 to the
// count, so they follow the numbering and not the position of the blocks.
void WriteTable(KernelApi& k, const ClaimTree& tree) {
  k.Fire_CTTypeText(u"（従属表現の解析）\r");
  k.Fire_CTAddTable(static_cast<std::int32_t>(tree.GetClaimCount() + 1));
  k.Fire_CTTypeInTable(u"請求項", u"従属先", u"従属表現", 0);
  for (std::int64_t i = 1; i <= tree.GetClaimCount(); ++i) {
    const ClaimTreeRec rec = tree.GetClaimByNumber(i);
    // A claim without parents counts as independent: it gets the prefix 独 and a dash as its cited
    // claims.
    const bool independent = rec.Parents.Count() == 0;
    const std::u16string claim = (independent ? u"独" : u"") + IntToZenStr(i);
    const std::u16string cited = independent ? std::u16string(kNone) : rec.Parents.Join();
    const std::u16string phrases = rec.DependencyPhrases.empty() ? std::u16string(kNone) : rec.DependencyPhrases;
    // The last argument is 0 for each row except the last claim's, which passes -1 to mark the end
    // of the table.
    k.Fire_CTTypeInTable(claim, cited, phrases, i == tree.GetClaimCount() ? -1 : 0);
  }
  k.Fire_CTTypeText(u"\r");
}

void WriteStatistics(KernelApi& k, const ClaimTree& tree) {
  k.Fire_CTTypeText(Filled(u"請求項の数；@\r", u"@", IntToStr(tree.GetClaimCount())));
  k.Fire_CTTypeText(Filled(u"　独立請求項の数；@\r", u"@", IntToStr(tree.GetIndependentCount())));
  k.Fire_CTTypeText(Filled(u"　従属請求項の数；@\r", u"@", IntToStr(tree.GetDependentCount())));
  // These three lines describe dependency, so they are left out when all claims are independent.
  // The count by the US method is written in either case.
  if (tree.GetDependentCount() > 0) {
    k.Fire_CTTypeText(ListLine(u"　　多数従属項の数；@ (~)\r", tree.GetMultiDep()));
    k.Fire_CTTypeText(ListLine(u"　　多数従属項に従属する多数従属項の数；@ (~)\r", tree.GetMultiDepOnMultiDep()));
    k.Fire_CTTypeText(Filled(u"従属の複雑さ；@\r", u"@", IntToStr(tree.GetCombinations())));
  }
  k.Fire_CTTypeText(u"");
  k.Fire_CTTypeText(Filled(u"請求項の数（米国式の数え方）;@\r", u"@", IntToStr(tree.GetUsClaimCount())));
}

bool ConfirmLargeTree(CCustomMessageBox& box, std::int64_t combinations) {
  const std::u16string text =
      u"解析したところ、請求項は相当に複雑な従属構造になっています。" +
      Filled(u"（考えられる独立・従属の組み合わせは@通りという結果になりました。）\r", u"@", IntToStr(combinations)) +
      u"このままツリーを作成しますか？\r" +
      u"　※[はい]を選んだ場合、ツリーが長大になり、また、ツリーの作成に長時間かかることがあります。";
  // Anything but an explicit No goes on with the tree.
  return box.Show(text, u"varnoke  請求項従属解析", MB_YESNO | MB_ICONQUESTION) != IDNO;
}

// The zero-based position of the block numbered `claim` among the claim
// blocks, in document order; -1 when none carries it.
std::int64_t BlockIndexOf(const ClaimTree& tree, std::int64_t claim) {
  // The search is by number because the order may differ: with blocks numbered 1, 3, 2, claim 2
  // has index 2. The list is kept in a local so that both iterators refer to the same vector.
  const std::vector<ClaimTreeRec> claims = tree.GetClaims();
  const auto it = std::find_if(claims.begin(), claims.end(), [&](const ClaimTreeRec& r) { return r.Number == claim; });
  return it == claims.end() ? -1 : it - claims.begin();
}

}  // namespace

// Gives seconds with one decimal, cut and not rounded. Padding to four digits guarantees a digit
// before the point: 250 becomes 0250 and then 0.2, while 12345 gives 12.3.
std::u16string TreeSecondsText(std::uint32_t milliseconds) {
  const std::u16string digits = IntToStrPad(milliseconds, 4);
  return digits.substr(0, digits.size() - 3) + u"." + digits.substr(digits.size() - 3, 1);
}

// Locates the claim number within a tree line so that it can be passed on with the text. A line
// without a match gives a default span.
TreeNumberSpan FindTreeNumber(const std::u16string& treeLine) {
  CRegex re;
  if (re.ExecuteFirst(u"[独─][１-９][０-９]*：", treeLine) == 0) return {};
  // The match includes one leading character, 独 or ─, and the closing colon. Starting one further
  // and taking two off the length leaves the digits: 独１２： gives a length of 2.
  return {static_cast<std::int32_t>(re.MatchFirstIndex(0) + 1), static_cast<std::int32_t>(re.MatchLength(0) - 2)};
}

// Analyses the text first and opens the report document only when that succeeds. The parts are
// then written in order of growing cost: table, statistics, reverse tree and finally the full
// tree, so a stop on the way leaves the earlier parts in the report.
void ClaimTreeReport(KernelApi& k) {
  CCustomMessageBox box;
  InitMessageBox(k, box);
  ClaimTree tree;
  // The patterns and the claim pattern must be in place before Analyse runs, since it works with
  // what the tree holds by then.
  LoadPatternsFromMPattern(k, tree.Ede);
  tree.SetClaimPattern(kClaimTreeClaimPattern);
  std::u16string text = k.GetWholeText();
  // Masking changes this local copy, not the document, and has to come before the analysis so that
  // excluded regions do not take part in it.
  MaskExcludeRegions(k.State().DotFolder, text);
  tree.Analyse(text);
  if (tree.IsAborted()) {
    // Select the block that carries the faulty claim's number, wherever it
    // stands among the blocks.
    if (tree.GetErrorClaim() > 0) {
      // An error tied to no claim number leaves the selection alone, and so does a number that no
      // block carries.
      const std::int64_t index = BlockIndexOf(tree, tree.GetErrorClaim());
      if (index >= 0) SelectClaimFigSection(k, kClaimsKind, index, u"ct");
    }
    box.ShowInfo(tree.GetErrorText(), kErrorCaption);
    return;
  }

  k.Fire_CTDocAdd();
  // The report document gets the 40字×50行 layout, in its own undo record.
  ApplyDocFmtPreset(k, 1, false);
  // From here on each return has to close this record first, as the early exits below do; a new
  // exit must do the same.
  k.UndoRecordStart(kUndoLabel);
  k.Fire_TypeDocTitle(kReportTitle, k.GetDocumentName());
  WriteTable(k, tree);
  WriteStatistics(k, tree);
  // Asked after the statistics are written, so answering No still leaves a report with the table
  // and the counts.
  if (tree.GetCombinations() > kAskAboveCombinations && !ConfirmLargeTree(box, tree.GetCombinations())) {
    box.ShowInfoText(u"従属ツリーの作成は行わず中止しました。");
    k.UndoRecordEnd();
    return;
  }

  k.Fire_CTTypeText(u"\f");
  k.Fire_CTTypeText(u"（逆ツリー）\r\r");
  tree.BuildReverseTree();
  if (tree.IsAborted()) {
    box.ShowInfoText(tree.GetErrorText());
    k.UndoRecordEnd();
    return;
  }
  for (std::int64_t i = 1; i <= tree.GetClaimCount(); ++i) {
    // The second argument is the number of digits in the claim number: 1 for claim 9, 2 for claim
    // 12.
    k.Fire_CTTypeTextRevTree(tree.GetClaimByNumber(i).ReverseTreeText + u"\r",
                             static_cast<std::int32_t>(IntToStr(i).size()));
  }

  // The measured time covers building the relations, building the tree text and writing it out,
  // but not the reverse tree.
  const std::uint32_t start = GetTickCount();
  tree.BuildRelations();
  if (tree.IsAborted()) {
    box.ShowInfoText(tree.GetErrorText());
    k.UndoRecordEnd();
    return;
  }
  // Comes after BuildRelations, whose result holds the lines, and before they are read through the
  // reference below.
  tree.BuildTreeText();
  const std::vector<ClaimTreeRelation>& relations = tree.GetRelations();
  k.Fire_CTTypeText(u"\f");
  k.Fire_CTTypeText(u"（ツリー）\r");
  std::int64_t lineTotal = 0;
  const std::int64_t n = static_cast<std::int64_t>(relations.size());
  for (std::int64_t pos = 0; pos < n; ++pos) {
    const std::u16string& line = relations[static_cast<std::size_t>(pos)].TreeLine;
    // A tree line may itself contain breaks. One with two of them counts as three lines together
    // with the break typed after it.
    lineTotal += std::count(line.begin(), line.end(), u'\r');
    const TreeNumberSpan span = FindTreeNumber(line);
    k.Fire_CTTypeTextTree(line, span.NumX, span.NumLen);
    k.Fire_CTTypeText(u"\r");
    ++lineTotal;
    // Reports progress at positions 1, 11, 21 and so on, not for each relation, to keep the number
    // of events down. With 50 relations, position 11 shows 22%.
    if (pos % 10 == 1) k.Fire_StatusBarOut(Filled(u"ツリー文字列を文書に出力しています...(@%)", u"@", IntToStr(pos * 100 / n)), 0);
  }
  k.Fire_StatusBarOut(u"", 0);
  // Both values are unsigned 32-bit, so the difference stays right even if the tick counter wraps
  // round once in between.
  const std::uint32_t elapsed = GetTickCount() - start;
  k.Fire_SelectionHome();
  k.UndoRecordEnd();

  std::u16string done = u"請求項の従属解析が完了しました。\r　@1通りの従属の組み合わせを@2行にわたって出力しました。\r"
                        u"ツリー作成に要した時間は、@3秒でした。\r";
  // The figures are the combinations from the analysis, the lines counted while writing, and the
  // time shortened to tenths of a second.
  ReplaceAll(done, u"@1", IntToStr(tree.GetCombinations()));
  ReplaceAll(done, u"@2", IntToStr(lineTotal));
  ReplaceAll(done, u"@3", TreeSecondsText(elapsed));
  box.ShowInfo(done, u"請求項従属ツリー");
}
