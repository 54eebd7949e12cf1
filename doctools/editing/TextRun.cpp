/*
 * Splits, joins and flattens run lists; the two functions that change a list build a new one and
 * move it over the caller's, so references into the old runs do not survive.
 */
#include "doctools/editing/TextRun.h"

void SplitRunsToChars(TextRuns& runs) {
  TextRuns chars;
  for (const TextRun& run : runs)
    for (char16_t c : run.Text) chars.push_back(TextRun{std::u16string(1, c), run.Attr});
  runs = std::move(chars);
}

void MergeRuns(TextRuns& runs) {
  TextRuns merged;
  std::u16string current;
  std::int64_t attr = TextRun::kUnchanged;
  bool first = true;
  for (const TextRun& run : runs) {
    // Skipped before the attribute is compared, so an empty run between two equal ones does not
    // part them.
    if (run.Text.empty()) continue;
    if (!first && run.Attr != attr) {
      merged.push_back(TextRun{std::move(current), attr});
      // A moved-from string has an unspecified value, so it is emptied before the next text is
      // appended.
      current.clear();
    }
    current += run.Text;
    attr = run.Attr;
    first = false;
  }
  if (!current.empty()) merged.push_back(TextRun{std::move(current), attr});
  runs = std::move(merged);
}

std::u16string RunsToText(const TextRuns& runs) {
  std::u16string text;
  for (const TextRun& run : runs) text += run.Text;
  return text;
}

std::u16string RunsToTextWithoutDeletions(const TextRuns& runs) {
  std::u16string text;
  for (const TextRun& run : runs)
    if (run.Attr != TextRun::kDeleted) text += run.Text;
  return text;
}
