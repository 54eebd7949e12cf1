// numeraltable/BuildPipeline.cpp - the order of a numeral-table build, and the builder's forms of its steps.
#include "numeraltable/EntryMarks.h"
#include "numeraltable/FirstAppearance.h"
#include "numeraltable/FugouTableBuilder.h"
#include "numeraltable/RepresentativeElements.h"

void FugouTableBuilder::Build(const std::u16string& text) {
  // Reset first: the variant and demonstrative steps run only when their options ask, so a rebuild
  // without them would otherwise still show the previous results.
  fugouVariantCount_ = 0;
  resultCount_ = 0;
  shijigoFound_ = false;
  DetectPairs(text);
  if (entries_.empty()) return;
  // Has to come before the marking steps, which skip switched-off entries when they compare names,
  // count them or look for demonstratives.
  ResolveOverlaps();
  if (blankFugouOut_) AskNumeralOnlyRange();
  MarkElementMismatch();
  if (disUniteCheckFugou_) fugouVariantCount_ = DetectFugouVariants();
  if (shijigoCheck_) CheckShijigo();
  BuildSortKeys();
  QuickSort(0, lines_.Count() - 1);
}

// The leading "::" reaches the free function; without it the name would find this member, which
// takes no arguments.
void FugouTableBuilder::ResolveOverlaps() { ::ResolveOverlaps(entries_); }

void FugouTableBuilder::MarkElementMismatch() { ::MarkElementMismatch(entries_, lines_); }

std::int64_t FugouTableBuilder::DetectFugouVariants() { return ::DetectFugouVariants(entries_); }

void FugouTableBuilder::CheckShijigo() {
  shijigoFound_ = ::CheckShijigo(entries_, Patterns.GetShijigoFugouhyouCheck());
}

void FugouTableBuilder::SetRepresentativeElements() {
  ::SetRepresentativeElements(entries_, lines_, Patterns, log_);
}

void FugouTableBuilder::SetFirstAppearance(const Int64List& positions) {
  ::SetFirstAppearance(entries_, lines_, positions);
}
