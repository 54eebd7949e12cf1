// claims/tree/ClaimTree.cpp - reading the claim blocks, the statistics and the tree lines.
#include "claims/tree/ClaimTree.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <stdexcept>

#include "claims/ClaimsDoc.h"
#include "claims/DependencyPhrase.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "foundation/ui/Progress.h"
#include "claims/wording/ClaimWording.h"

namespace {

// The ceiling doubles as the overflow marker: once a count reaches it, each further addition
// leaves it there.
constexpr std::int64_t kSaturated = std::numeric_limits<std::int64_t>::max();

// Counts of chains grow exponentially with dense citations; past 64 bits they
// stay at the largest value instead of wrapping into nonsense.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  // The test subtracts instead of adding because a + b itself could overflow, which is undefined
  // for signed integers. It relies on b not being negative, which holds for counts.
  return a > kSaturated - b ? kSaturated : a + b;
}

// The content as the claim block holds it: cut before a form feed, then
// before the first empty paragraph.
std::u16string CutContent(const std::u16string& group) {
  // A missing separator makes find return npos, and substr then keeps the whole text. "A。\r\rB\fC"
  // becomes "A。\r\rB" here and "A。" after the next cut.
  std::u16string content = group.substr(0, group.find(u'\f'));
  return content.substr(0, content.find(u"\r\r"));
}

std::u16string StripLeadingBlanks(const std::u16string& text) {
  const std::size_t start = text.find_first_not_of(u" \u3000\r");
  return start == std::u16string::npos ? std::u16string() : text.substr(start);
}

// The distinct cited numbers below `claim`, ascending: the only citations the
// statistics and the walk follow.
std::vector<std::int64_t> CitedBelow(const Int64List& parents, std::int64_t claim) {
  std::vector<std::int64_t> cited;
  for (std::int64_t k = 0; k < parents.Count(); ++k) {
    const std::int64_t j = parents.At(k);
    // Dropping the claim itself and later numbers leaves citations that only point downwards, so
    // the passes over them cannot loop. For claim 5 with parents 5, 2, 2, 7 the result is just 2.
    if (j >= 1 && j < claim) cited.push_back(j);
  }
  // unique removes only adjacent duplicates, so the sort has to come first.
  std::sort(cited.begin(), cited.end());
  cited.erase(std::unique(cited.begin(), cited.end()), cited.end());
  return cited;
}

}  // namespace

ClaimTree::ClaimTree() { ResetError(); }

void ClaimTree::ResetError() {
  aborted_ = false;
  errorText_.clear();
  errorClaim_ = 0;
}

// Only records the failure; the caller has to return by itself. A later call replaces the text and
// claim of an earlier one.
void ClaimTree::Abort(std::u16string text, std::int64_t errorClaim) {
  aborted_ = true;
  errorText_ = std::move(text);
  errorClaim_ = errorClaim;
}

// ---- Record list ------------------------------------------------------------------

void ClaimTree::AddClaimRecord(const ClaimTreeRec& rec) {
  // The size before push_back is the index the new record will get, so these two lines must stay
  // in this order. Indexes are stored rather than pointers because the vector moves its records
  // when it grows.
  byNumber_.try_emplace(rec.Number, claims_.size());
  claims_.push_back(rec);
}

const ClaimTreeRec* ClaimTree::Find(std::int64_t number) const {
  const auto it = byNumber_.find(number);
  return it == byNumber_.end() ? nullptr : &claims_[it->second];
}

// The pointer is valid only until the next AddClaimRecord, which may reallocate the list.
ClaimTreeRec* ClaimTree::Find(std::int64_t number) {
  const auto it = byNumber_.find(number);
  return it == byNumber_.end() ? nullptr : &claims_[it->second];
}

bool ClaimTree::FindClaimRecord(std::int64_t number) const { return Find(number) != nullptr; }

ClaimTreeRec ClaimTree::GetClaimByNumber(std::int64_t number) const {
  const ClaimTreeRec* rec = Find(number);
  return rec ? *rec : ClaimTreeRec{};
}

void ClaimTree::SetClaimByNumber(std::int64_t number, const ClaimTreeRec& rec) {
  if (ClaimTreeRec* target = Find(number)) *target = rec;
}

Int64List ClaimTree::ParentsOf(std::int64_t number) const {
  const ClaimTreeRec* rec = Find(number);
  return rec ? rec->Parents : Int64List{};
}

const ClaimTreeRelation& ClaimTree::RelationAt(std::int64_t index) const {
  // The sign is tested first because a negative index cast to unsigned would turn into a huge
  // number.
  if (index < 0 || static_cast<std::uint64_t>(index) >= relations_.size())
    throw std::out_of_range("ClaimTree::RelationAt");
  return relations_[static_cast<std::size_t>(index)];
}

void ClaimTree::SetRelationAt(std::int64_t index, const ClaimTreeRelation& relation) {
  (void)RelationAt(index);
  // The call above serves only for its range check, so the write here cannot leave the list.
  relations_[static_cast<std::size_t>(index)] = relation;
}

// ---- Analysis ---------------------------------------------------------------------

void ClaimTree::Analyse(const std::u16string& text) {
  // Both containers go together, since byNumber_ holds positions in claims_.
  claims_.clear();
  byNumber_.clear();
  ResetError();
  ParseClaims(text);
  if (!aborted_) ComputeStatistics();
}

void ClaimTree::ParseClaims(const std::u16string& text) {
  CRegex blocks;
  const std::int64_t found = blocks.ExecuteGlobal(claimPattern_, text);
  if (found == 0) {
    Abort(u"【請求項○】の欄が一つも見つかりませんでした。従属ツリーレポートは作成されません。");
    return;
  }
  if (found == 1) {
    Abort(u"請求項は、" + blocks.MatchValue(0) + u"の１つしか見つかりませんでした。従属ツリーレポートは作成されません。");
    return;
  }
  ClaimWording wording;
  // The wording reads its number patterns from its own Ede, so it needs them before the first
  // ExpandClaimFormat.
  wording.Ede = Ede;
  std::int64_t largest = 0;
  for (std::int64_t m = 0; m < found; ++m) {
    const std::u16string numberText = blocks.SubMatchValue(m, 0);
    const std::int64_t number = StrToInt(ZenToHan(numberText));
    // Every pass runs over 1..ClaimCount, so a typo such as 【請求項１０００００００】
    // would mean millions of rows; the claims model stops at the same bound.
    if (number > kMaxClaimNumber) {
      Abort(u"【請求項" + numberText + u"】の番号が大きすぎます（請求項の番号は" + IntToZenStr(kMaxClaimNumber) +
            u"までです）。従属ツリーレポートは作成されません。");
      return;
    }
    // Checked before adding, because AddClaimRecord would accept the duplicate and merely leave it
    // unreachable by number.
    if (FindClaimRecord(number)) {
      Abort(u"【請求項" + numberText + u"】の欄が重複しています。従属ツリーレポートを作ることができませんでした。");
      return;
    }
    ClaimTreeRec rec;
    rec.Number = number;
    rec.Content = CutContent(blocks.SubMatchValue(m, 1));
    rec.WordedContent = StripLeadingBlanks(wording.ExpandClaimFormat(rec.Content, u"", u"<claimcont jd sr>"));
    AddClaimRecord(rec);
    largest = std::max(largest, number);
  }
  // The highest number, not the number of blocks: headings 1, 2 and 5 give 5, and the later passes
  // meet 3 and 4 without a record. It is set only once every block has been accepted.
  claimCount_ = largest;

  const std::u16string phrasePattern = BuildDependencyPhrasePattern(Ede.GetNumDigitMatchPtn());
  // Runs in number order, not document order, so if claims 7 and 4 both fail, 4 is reported. The
  // list no longer grows here, which keeps rec valid.
  for (std::int64_t t = 1; t <= claimCount_; ++t) {
    ClaimTreeRec* rec = Find(t);
    if (rec == nullptr) continue;  // a number without a block has no content to search
    CRegex phrases;
    const std::int64_t count = phrases.ExecuteGlobal(phrasePattern, rec->Content);
    for (std::int64_t p = 0; p < count; ++p) {
      const std::u16string phrase = phrases.MatchValue(p);
      bool error = false;
      std::u16string message;
      Int64List cited = CheckClaimDependency(phrase, t, error, message);
      if (error) {
        std::u16string head = u"【請求項@】の従属表現の解析中に、以下のエラーが発生しました。レポートの作成を中止します。\r\r";
        // The placeholder is filled before the message is appended, so an "@" inside the message
        // stays untouched.
        ReplaceAll(head, u"@", IntToZenStr(t));
        Abort(head + message, t);
        return;
      }
      if (!rec->DependencyPhrases.empty()) rec->DependencyPhrases += u"、";
      rec->DependencyPhrases += phrase;
      // Each phrase replaces the list while the phrase text accumulates: a phrase citing 1
      // followed by one citing 2 and 3 leaves the parents 2 and 3.
      rec->Parents = std::move(cited);
    }
  }
}

// Ascending order matters, as each claim sums values already final for lower numbers. With 1 and 2
// independent, 3 citing 1 and 2, 4 citing 3, and 5 citing 3 and 4, Paths are 1, 1, 2, 2, 4 (10
// combinations) and UsCount 1, 1, 2, 2, 1 (7 in all).
void ClaimTree::ComputeStatistics() {
  // Numbers without a block count as independent here, but their records are
  // never stored, so they add nothing to the counts of the claims citing them.
  independentCount_ = 0;
  multiDep_.Clear();
  multiDepOnMultiDep_.Clear();
  for (std::int64_t i = 1; i <= claimCount_; ++i) {
    ClaimTreeRec* rec = Find(i);
    const Int64List parents = ParentsOf(i);
    if (parents.Count() == 0) {
      ++independentCount_;
      if (rec) rec->Paths = 1;
      continue;
    }
    std::int64_t paths = 0;
    bool citesMultiDep = false;
    // rec cannot be null here: ParentsOf returns a non-empty list only from a stored record.
    bool onMultiDep = rec->IsMultiDepOnMultiDep;
    const std::vector<std::int64_t> cited = CitedBelow(parents, i);
    for (const std::int64_t j : cited) {
      const ClaimTreeRec* c = Find(j);
      if (c == nullptr) continue;
      paths = SaturatingAdd(paths, c->Paths);
      citesMultiDep = citesMultiDep || c->IsMultiDep;
      onMultiDep = onMultiDep || c->IsMultiDepOnMultiDep;
    }
    rec->Paths = paths;
    // Cited numbers without a block still count here, although they added no path above.
    if (cited.size() > 1) {
      onMultiDep = onMultiDep || citesMultiDep;
      rec->IsMultiDep = true;
    } else if (citesMultiDep) {
      // A claim citing a single multiple-dependent claim inherits that flag, but is not thereby
      // multiple on multiple.
      rec->IsMultiDep = true;
    }
    rec->IsMultiDepOnMultiDep = onMultiDep;
    if (rec->IsMultiDep) multiDep_.Push(i);
    if (onMultiDep) multiDepOnMultiDep_.Push(i);
  }
  for (std::int64_t i = 1; i <= claimCount_; ++i) {
    ClaimTreeRec* rec = Find(i);
    if (rec == nullptr) continue;
    // Needs the flag settled by the pass above. A multiple on multiple weighs 1 however many
    // chains lead to it.
    if (rec->Parents.Count() == 0 || rec->IsMultiDepOnMultiDep) {
      rec->UsCount = 1;
      continue;
    }
    std::int64_t us = 0;
    for (const std::int64_t j : CitedBelow(rec->Parents, i))
      if (const ClaimTreeRec* c = Find(j)) us = SaturatingAdd(us, c->UsCount);
    rec->UsCount = us;
  }
  usClaimCount_ = 0;
  combinations_ = 0;
  for (std::int64_t i = 1; i <= claimCount_; ++i) {
    if (const ClaimTreeRec* rec = Find(i)) {
      usClaimCount_ = SaturatingAdd(usClaimCount_, rec->UsCount);
      combinations_ = SaturatingAdd(combinations_, rec->Paths);
    }
  }
}

// ---- Relations --------------------------------------------------------------------

void ClaimTree::BuildRelations() {
  relations_.clear();
  // Who cites whom, ascending, built once instead of scanning every claim for
  // every line.
  std::vector<std::vector<std::int64_t>> dependents(static_cast<std::size_t>(claimCount_) + 1);
  // The outer loop ascends, so each list of dependents comes out sorted without a sort.
  for (std::int64_t i = 1; i <= claimCount_; ++i)
    for (const std::int64_t j : CitedBelow(ParentsOf(i), i)) dependents[static_cast<std::size_t>(j)].push_back(i);
  std::vector<bool> placed(static_cast<std::size_t>(claimCount_) + 1, false);

  CProgress progress;
  progress.Create();
  progress.ClearText();
  progress.SetRange(0, 100);

  struct Pending {
    std::int64_t claim;
    std::int64_t level;
  };
  std::deque<Pending> work;
  if (claimCount_ >= 1) work.push_back({1, 1});
  std::int64_t nextRoot = 1;
  std::int64_t line = 1;
  bool limitReached = false;
  // Pending dependents go first; only when none are left does the scan look for the next number
  // not yet drawn. Lower numbers have then been walked with everything below them, so what remains
  // cites no lower claim and starts at level 1.
  for (;;) {
    Pending current{};
    if (!work.empty()) {
      current = work.front();
      work.pop_front();
    } else {
      while (nextRoot <= claimCount_ && placed[static_cast<std::size_t>(nextRoot)]) ++nextRoot;
      if (nextRoot > claimCount_) break;
      current = {nextRoot, 1};
    }
    std::u16string status = u"ツリー関係を作成しています...(請求項@1、レベル@2)";
    ReplaceAll(status, u"@1", IntToZenStr(current.claim));
    ReplaceAll(status, u"@2", IntToStr(current.level));
    progress.SetText(status);
    // Combinations is 0 when every chain ends at a number without a block.
    if (combinations_ > 0) progress.SetPos(std::min<std::int64_t>(line, combinations_) * 100 / combinations_);

    const ClaimTreeRec* rec = Find(current.claim);
    ClaimTreeRelation relation;
    relation.Claim = current.claim;
    relation.Level = current.level;
    if (rec) relation.Content = rec->Parents.Count() == 0 ? rec->Content : rec->WordedContent;
    relations_.push_back(std::move(relation));
    ++line;
    // Tested right after the append, so a tree of exactly kMaxTreeLines lines counts as over the
    // limit too.
    if (static_cast<std::int64_t>(relations_.size()) >= kMaxTreeLines) {
      limitReached = true;
      break;
    }
    // This only keeps a claim from becoming a root again. Under parents it is drawn once per
    // chain, so a claim citing 1 and 2 appears below both.
    placed[static_cast<std::size_t>(current.claim)] = true;
    if (ClaimTreeRec* stored = Find(current.claim)) stored->TreeFlag = true;
    const auto& below = dependents[static_cast<std::size_t>(current.claim)];
    // Pushed to the front in reverse so the smallest is taken first: for 2 and 3, 3 goes in, then
    // 2, and all of 2's subtree is drawn before 3.
    for (auto it = below.rbegin(); it != below.rend(); ++it) work.push_front({*it, current.level + 1});
  }
  // Both ways out of the loop pass here, so the window is closed before any failure is recorded.
  progress.DestroyWindow();
  if (limitReached) Abort(kTooManyLinesText);
}
