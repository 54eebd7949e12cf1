// numeraltable/FugouTableBuilder.cpp - the builder's state, setters, shared helpers and the line order.
#include "numeraltable/FugouTableBuilder.h"

#include "foundation/log/InternalLog.h"
#include "foundation/regex/Regex.h"
#include "numeraltable/LineOrder.h"

FugouTableBuilder::FugouTableBuilder() { Reset(); }

// Configuration goes along with the results, so after a reset the caller has to assign Patterns
// and call the setters again before Build.
void FugouTableBuilder::Reset() {
  Patterns.Init();
  title_.clear();
  helpFile_.clear();
  jumpText_.clear();
  helpContext_ = 0;
  log_ = nullptr;
  grayOut_ = false;
  rightAlign_ = false;
  disUniteCheck_ = false;
  blankFugouOut_ = false;
  disUniteCheckFugou_ = false;
  shijigoCheck_ = false;
  kakkoDel_ = false;
  entries_.clear();
  lines_.Clear();
  fugouVariantCount_ = 0;
  resultCount_ = 0;
  shijigoFound_ = false;
}

void FugouTableBuilder::SetHelp(std::u16string helpFile, std::int64_t helpContext) {
  helpFile_ = std::move(helpFile);
  helpContext_ = helpContext;
}

void FugouTableBuilder::Log(const std::u16string& text) {
  if (log_ != nullptr) log_->Add(text);
}

BstrList FugouTableBuilder::SplitFugou(const std::u16string& numeral) const {
  BstrList singles;
  CRegex re;
  const std::int64_t count = re.ExecuteGlobal(Patterns.GetFugouMatchPtn(), numeral);
  for (std::int64_t i = 0; i < count; ++i) {
    const std::u16string one = re.MatchValue(i);
    // HandleHit files an entry once for each item returned here, so dropping repeats keeps one
    // index from being added twice under the same numeral.
    if (!singles.Contains(one)) singles.Add(one);
  }
  return singles;
}

bool FugouTableBuilder::IsSingleFugou(const std::u16string& text) const {
  CRegex re;
  // The anchors turn the search into a whole-text test, which HandleHit uses to leave single
  // numerals to the first pass.
  return re.Test(u"^" + Patterns.GetFugouMatchPtn() + u"$", text);
}

std::int64_t FugouTableBuilder::AppendEntry(const FugouEntry& entry) {
  entries_.push_back(entry);
  return GetEntryCount() - 1;
}

// The leading :: selects the free function; without it the name would find this member, which
// takes no arguments.
void FugouTableBuilder::BuildSortKeys() { ::BuildSortKeys(lines_, Patterns.GetDashPtn()); }

void FugouTableBuilder::QuickSort(std::int64_t a, std::int64_t b) { QuickSortLines(lines_, a, b); }

std::int64_t FugouTableBuilder::FindPivot(std::int64_t a, std::int64_t b) const {
  return FindPivotLine(lines_, a, b);
}

std::int64_t FugouTableBuilder::Partition(std::int64_t a, std::int64_t b, const FugouLine& pivot) {
  // PartitionLines holds this key by reference while it swaps lines, so the pivot must be a copy
  // and not a reference into lines_.
  return PartitionLines(lines_, a, b, pivot.SortKey);
}
