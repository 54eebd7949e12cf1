// doctools/editing/TextRun.h - runs of text with a revision attribute, as the replacement field shows them.
//
// The replacement field of the replace-with-revisions dialog shows an edited
// copy of the search text in the manner of tracked revisions: characters the
// user typed are insertions, characters the user deleted stay in place as
// deletions. A run list holds that text in order, each run with one
// attribute. Values: copied freely.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One run of text with one revision attribute.
struct TextRun {
  static constexpr std::int64_t kUnchanged = 0;
  static constexpr std::int64_t kInserted = 1;
  static constexpr std::int64_t kDeleted = 2;

  std::u16string Text;
  std::int64_t Attr = kUnchanged;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

using TextRuns = std::vector<TextRun>;

/// Replaces every run by one run per code unit with the run's attribute, in
/// place. Cost: one run per code unit.
void SplitRunsToChars(TextRuns& runs);

/// Joins neighbouring runs of equal attribute, in place. Empty runs vanish;
/// the texts keep their order.
void MergeRuns(TextRuns& runs);

/// The texts of all runs, in order.
[[nodiscard]] std::u16string RunsToText(const TextRuns& runs);

/// The text the replacement stands for: every run except the deletions.
[[nodiscard]] std::u16string RunsToTextWithoutDeletions(const TextRuns& runs);
