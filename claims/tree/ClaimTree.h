// claims/tree/ClaimTree.h - how the claims of one document depend on each other, and the two drawings of it.
//
// The claim dependency-tree report creates one ClaimTree on its stack, gives
// it the recognition patterns and the claim-block pattern, analyses the
// document text once and then asks for the reverse tree, the tree lines and
// their drawing:
//
//   ClaimTree tree;
//   tree.Ede = patterns;
//   tree.SetClaimPattern(u"【請求項([1-9][0-9]*|[１-９][０-９]*)】([^【]*)");
//   tree.Analyse(text);
//   if (!tree.IsAborted()) {
//     tree.BuildReverseTree();           // ReverseTreeText of each claim
//     tree.BuildRelations();             // the tree lines, depth first
//     if (!tree.IsAborted()) tree.BuildTreeText();
//   }
//
// Every pass runs over the claim numbers 1 to ClaimCount; a number in that
// range without a block of its own behaves as a claim without content and
// without cited claims. The numbers are bounded by kMaxClaimNumber (a larger
// heading stops the analysis with a message), the records are indexed by
// number, the counts saturate at INT64_MAX instead of overflowing, and both
// drawings stop at kMaxTreeLines lines, so a typo or a densely cross-cited
// claim set costs a message, never minutes or a wrong count.
//
// Nothing here reads the document or fires events; the only window is the
// modeless progress window shown while the relations are built. Nothing
// throws except std::bad_alloc and the out-of-range failure of the relation
// accessors. One object serves one report on one thread.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/strings/Int64List.h"
#include "recognition/patterns/EdePatternSet.h"

/// One claim of the analysis.
struct ClaimTreeRec {
  std::int64_t Number = 0;
  /// The claim's content as found: after the heading, cut before the first
  /// form feed and then before the first empty paragraph (two CRs).
  std::u16string Content;
  /// Content worded for display ("<claimcont jd sr>"), leading blanks and CRs removed.
  std::u16string WordedContent;
  /// The claim's block of the reverse tree; empty until BuildReverseTree.
  std::u16string ReverseTreeText;
  /// The claims cited by its last dependency phrase; empty for an independent claim.
  Int64List Parents;
  /// Every dependency phrase of Content in order, joined by "、".
  std::u16string DependencyPhrases;
  bool IsMultiDep = false;
  bool IsMultiDepOnMultiDep = false;
  /// Weight in the claim count of the US manner (saturating).
  std::int64_t UsCount = 0;
  /// Chains of dependency from an independent claim down to this claim (saturating).
  std::int64_t Paths = 0;
  bool TreeFlag = false;

  void Reset() { *this = ClaimTreeRec{}; }
  [[nodiscard]] Int64List GetParents() const { return Parents; }
  void SetTreeFlag(bool value) { TreeFlag = value; }
};

/// One line of the tree.
struct ClaimTreeRelation {
  std::int64_t Claim = 0;
  /// 1 for a root, the parent's level + 1 below it.
  std::int64_t Level = 0;
  /// Content of an independent claim, WordedContent of a dependent one.
  std::u16string Content;
  /// The drawn text of the line; empty until BuildTreeText.
  std::u16string TreeLine;

  void Reset() { *this = ClaimTreeRelation{}; }
};

class ClaimTree {
 public:
  /// Lines at which the tree (relations) and the reverse tree stop; reaching
  /// the limit aborts with kTooManyLinesText.
  static constexpr std::int64_t kMaxTreeLines = 10000;
  static constexpr char16_t kTooManyLinesText[] =
      u"申し訳ありませんが、レポートの最大出力行数を超えてしまいました。\r解析を中止します。";

  ClaimTree();

  /// The recognition patterns; assigned by the caller before Analyse.
  EdePatternSet Ede;

  /// Group 1 of `pattern` must be the claim number, group 2 the content.
  void SetClaimPattern(const std::u16string& pattern) { claimPattern_ = pattern; }
  void ResetError();

  /// Reads the claim blocks of `text`, their dependency phrases and cited
  /// claims, then (unless aborted) the statistics. Aborts with a message for:
  /// no block, one block, a number used twice, a number beyond
  /// kMaxClaimNumber, a dependency phrase that fails the check (ErrorClaim is
  /// then that claim). Cost: one wording expansion per block, one phrase
  /// search per claim, the statistics linear in the citations.
  void Analyse(const std::u16string& text);

  /// Fills the relations by a depth-first walk from every independent claim
  /// in ascending order; aborts at kMaxTreeLines lines, keeping them.
  void BuildRelations();

  /// Fills TreeLine of every relation (call after BuildRelations succeeded).
  void BuildTreeText();
  /// One relation laid out in lines of at most 40 characters (see the .cpp).
  [[nodiscard]] static std::u16string FormatTreeLine(const std::u16string& head,
                                                     const std::u16string& continuationPrefix,
                                                     const std::u16string& content);
  /// Fills ReverseTreeText of every claim from 1 to ClaimCount (call after
  /// Analyse succeeded). Aborts with kTooManyLinesText, before building the
  /// block that would reach kMaxTreeLines lines in all; the blocks built
  /// before stay.
  void BuildReverseTree();

  // ---- Readers ------------------------------------------------------------------
  [[nodiscard]] std::vector<ClaimTreeRec> GetClaims() const { return claims_; }
  [[nodiscard]] const std::vector<ClaimTreeRelation>& GetRelations() const { return relations_; }
  [[nodiscard]] std::int64_t GetClaimCount() const { return claimCount_; }
  [[nodiscard]] std::int64_t GetIndependentCount() const { return independentCount_; }
  [[nodiscard]] std::int64_t GetDependentCount() const { return claimCount_ - independentCount_; }
  [[nodiscard]] std::int64_t GetCombinations() const { return combinations_; }
  [[nodiscard]] std::int64_t GetUsClaimCount() const { return usClaimCount_; }
  [[nodiscard]] Int64List GetMultiDep() const { return multiDep_; }
  [[nodiscard]] Int64List GetMultiDepOnMultiDep() const { return multiDepOnMultiDep_; }
  [[nodiscard]] std::u16string GetErrorText() const { return errorText_; }
  [[nodiscard]] std::int64_t GetErrorClaim() const { return errorClaim_; }
  [[nodiscard]] bool IsAborted() const { return aborted_; }

  // ---- The record list, looked up by claim number (constant time) ----------------
  /// Appends a copy; a second record with a number already held is kept in
  /// the list but never found by number.
  void AddClaimRecord(const ClaimTreeRec& rec);
  [[nodiscard]] bool FindClaimRecord(std::int64_t number) const;
  /// A copy of the record of `number`, or a reset record when none has it.
  [[nodiscard]] ClaimTreeRec GetClaimByNumber(std::int64_t number) const;
  /// Replaces the record of `number`; nothing when none has it.
  void SetClaimByNumber(std::int64_t number, const ClaimTreeRec& rec);

  // ---- The relations, in tree order -------------------------------------------------
  void AddRelation(const ClaimTreeRelation& relation) { relations_.push_back(relation); }
  /// The relation at `index`; std::out_of_range outside the list.
  [[nodiscard]] const ClaimTreeRelation& RelationAt(std::int64_t index) const;
  /// Replaces the relation at `index`; std::out_of_range outside the list.
  void SetRelationAt(std::int64_t index, const ClaimTreeRelation& relation);

 private:
  void ParseClaims(const std::u16string& text);
  void ComputeStatistics();
  void Abort(std::u16string text, std::int64_t errorClaim = 0);
  // The record of `number`, or nullptr for a number without a block.
  [[nodiscard]] const ClaimTreeRec* Find(std::int64_t number) const;
  [[nodiscard]] ClaimTreeRec* Find(std::int64_t number);
  [[nodiscard]] Int64List ParentsOf(std::int64_t number) const;

  std::vector<ClaimTreeRec> claims_;
  std::unordered_map<std::int64_t, std::size_t> byNumber_;
  std::vector<ClaimTreeRelation> relations_;
  std::int64_t claimCount_ = 0;
  std::int64_t independentCount_ = 0;
  Int64List multiDep_;
  Int64List multiDepOnMultiDep_;
  std::int64_t usClaimCount_ = 0;
  std::int64_t combinations_ = 0;
  std::u16string claimPattern_;
  bool aborted_ = false;
  std::u16string errorText_;
  std::int64_t errorClaim_ = 0;
};
