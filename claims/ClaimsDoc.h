// claims/ClaimsDoc.h - the claims of one document text, parsed into records.
//
// An operation builds the model on its own stack, gives it the whole text and
// the title settings, parses once, asks the lookups and drops it:
//
//   ClaimsDoc doc;
//   doc.SetText(wholeText);
//   doc.SetTitleSettings(settings);
//   doc.ParseClaims();
//   if (doc.GetState() >= 0) list = doc.GetIndependentClaimList();  // "1,4"
//
// A block is a heading 【請求項N】, N wholly half-width or wholly full-width
// and without a leading zero, and everything up to the next "【". A claim is
// independent when its cleaned text does not contain "請求項". Claim numbers
// 3 and ３ are the same number; a repeated number makes every ordinal 0.
// Claim numbers above kMaxClaimNumber are refused as a format error (see
// GetFormatError), so that a typo cannot make a lookup walk a billion numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "claims/ClaimRec.h"
#include "claims/TitleExtract.h"

// The largest claim number the model accepts in a heading.
inline constexpr int64_t kMaxClaimNumber = 9999;

// Value object: copying copies every record. Not thread-safe; built and used
// by one call on one thread.
class ClaimsDoc {
 public:
  // ---- Construction and input ----------------------------------------------

  // An empty model (Reset).
  ClaimsDoc() { Reset(); }

  // Parsed false, Text "", TitleSettings back to "RUTA" with empty patterns,
  // no records, DuplicateHeading and FormatError "", the counts 0.
  void Reset();

  // Text becomes `text` and Parsed false; the records of an earlier parse stay
  // until the next ParseClaims.
  void SetText(const std::u16string& text);

  // Copies the title method and patterns; give them before ParseClaims.
  void SetTitleSettings(const TitleExtractSettings& settings);

  // Builds the records from Text; does nothing when Parsed is already true.
  // A heading whose number exceeds kMaxClaimNumber makes no record: its block
  // belongs to no claim and FormatError names it. Cost: one regular-expression
  // pass over Text and one title extraction per block.
  void ParseClaims();

  // ---- Lookups (none parses; before the first parse there are no records) ---
  // n is a claim number, k an independent ordinal, a position counts the
  // records from 0 in list order. Lookups by number find the first record
  // carrying that number.

  // -1 without records; else -2 when a claim number is repeated; else the
  // number of independent claims (0 when every claim is dependent).
  [[nodiscard]] int64_t GetState() const;
  // The heading, as written, of the last block whose number had appeared before.
  [[nodiscard]] std::u16string GetDuplicateHeading() const { return DuplicateHeading; }
  // "" when every heading was accepted; else a message naming the last heading
  // refused because its number exceeds kMaxClaimNumber.
  [[nodiscard]] std::u16string GetFormatError() const { return FormatError; }
  [[nodiscard]] int64_t GetClaimBlockCount() const { return ClaimBlockCount; }
  [[nodiscard]] bool HasClaim(int64_t n) const;
  // A copy of the first record with number n; the empty record when none.
  [[nodiscard]] ClaimRec GetClaim(int64_t n) const;
  // Title of claim n; "《◆発明の名称を検出できませんでした。》" when there is no claim n.
  [[nodiscard]] std::u16string GetClaimTitle(int64_t n) const;
  // -1 when there is no claim n; -2 when its ordinal is 0; else the ordinal.
  [[nodiscard]] int64_t GetIndependentOrdinal(int64_t n) const;
  [[nodiscard]] bool IsIndependentClaim(int64_t n) const;
  // The first i in 1..MaxClaimNumber whose claim (the empty record when i is
  // missing) has ordinal k; -1 when none. So k = 0 finds the first dependent
  // or missing number.
  [[nodiscard]] int64_t FindNthIndependentClaim(int64_t k) const;
  // The independent claim numbers ascending, half-width, joined with ",";
  // "" when a claim number is repeated or no claim is independent.
  [[nodiscard]] std::u16string GetIndependentClaimList() const;
  // HasText of the record at `position`. Throws std::out_of_range when the
  // position names no record.
  [[nodiscard]] bool ClaimHasText(int64_t position) const;
  // Replaces the record at `position`. Throws std::out_of_range as ClaimHasText.
  void SetClaimAt(int64_t position, const ClaimRec& record);

  // ---- Fields ---------------------------------------------------------------
  // Public so that a caller can read the parse as a whole; after a parse:
  // ClaimBlockCount == Claims.size(), MaxClaimNumber the largest Number (0 for
  // none), ordinals 1, 2, 3 ... in list order unless DuplicateHeading is set,
  // in which case every ordinal is 0 and IndependentCount keeps its count.

  std::u16string Text;
  bool Parsed;
  TitleExtractSettings TitleSettings;
  std::vector<ClaimRec> Claims;
  int64_t MaxClaimNumber;
  int64_t ClaimBlockCount;
  int64_t IndependentCount;
  std::u16string DuplicateHeading;
  std::u16string FormatError;

 private:
  // Index into Claims of the first record with number n; -1 when none.
  [[nodiscard]] int64_t FirstIndexOf(int64_t n) const;
  // For i in 0..MaxClaimNumber: the ordinal of the first record numbered i,
  // 0 for a missing number. One pass, so the walks over 1..MaxClaimNumber
  // stay linear.
  [[nodiscard]] std::vector<int64_t> OrdinalsByNumber() const;
};
