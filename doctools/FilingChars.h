// doctools/FilingChars.h - the filing-character check: characters a filing may not contain.
//
// A filing may only hold the characters of a fixed repertoire (the generated
// FilingCharTable.h): four control characters, printable ASCII and JIS X 0208
// rows 1-8 and 16-84 with a few cells fixed. ▲ and ▼ are in it, but a filing
// may use them only inside the notation of replacement rules, so the check
// points them out separately.
//
//   const FilingCharFindings f = FindUnusableFilingChars(text);
//   if (f.Occurrences > 0) report(f.Distinct, f.Occurrences);
//
// Work is per character: a character outside the Basic Multilingual Plane
// (two UTF-16 code units) is one character, one occurrence and one entry of
// the list; a lone surrogate is a character of its own. No permitted
// character lies outside the BMP.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class KernelApi;

/// The permitted set: 6976 distinct characters, each one code unit.
[[nodiscard]] std::u16string BuildFilingCharSet();

/// True when the code unit is a permitted character. Surrogates never are.
[[nodiscard]] bool IsFilingChar(char16_t c);

/// What FindUnusableFilingChars found.
struct FilingCharFindings {
  /// Every occurrence of every unusable character, in document order (the
  /// text with every permitted character removed; surrogate pairs whole).
  std::u16string Unusable;
  /// Number of unusable characters in Unusable (a surrogate pair counts once).
  std::int64_t Occurrences = 0;
  /// The distinct unusable characters in the order of their first occurrence.
  std::u16string Distinct;
  /// "▲" when the text holds ▲, then "▼" when it holds ▼; "" for neither.
  std::u16string Marks;
};

/// The unusable characters and the replacement-rule marks of `text`.
/// Cost: one pass over the text with a table look-up per character, and a
/// hashed look-up per unusable character.
[[nodiscard]] FilingCharFindings FindUnusableFilingChars(std::u16string_view text);

/// The report of CheckFilingChars for `f` (its lines separated by CR):
/// "手続書類で使用できる文字のチェックが完了しました。", then either the
/// count line with the occurrences, an ideographic space and Distinct, and
/// the request to replace them, or the sentence that none was found; then,
/// when marks were found, the sentence naming them, begun with "また、" after
/// unusable characters and "なお、" otherwise.
[[nodiscard]] std::u16string FilingCharReport(const FilingCharFindings& f);

/// The command (command "chr", tool 92). An empty document (its whole text
/// one character) gets the refusal message without a caption. Otherwise the
/// whole text is checked; when marks were found, SelectionHome is fired and
/// NextCommand set to "VBA_FindWildCard[" + Distinct + Marks + "]" so that
/// the Word side finds the first of them; then the report is shown under the
/// caption "使用可能文字のチェック". The document is never changed.
void CheckFilingChars(KernelApi& k);
