// claims/ClaimsDoc.cpp - parsing 【請求項N】 blocks and answering lookups.
#include "claims/ClaimsDoc.h"

#include <stdexcept>

#include "foundation/regex/Regex.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"

namespace {

// Cuts a text into claim blocks with one regular expression, turns each accepted block into a
// record, and answers lookups from those records. SetText and SetTitleSettings come first, then
// ParseClaims; lookups read whatever the last parse left. Lookups of one number scan the records
// for the first match, while walks over all numbers go through a table indexed by claim number.
constexpr const char16_t* kClaimBlockPattern =
    u"【請求項(?:[1-9][0-9]*|[１-９][０-９]*)】[^【]*";

// The sign is tested before the cast, since a negative position would otherwise turn into a huge
// unsigned one.
size_t CheckedPosition(int64_t position, size_t size) {
  if (position < 0 || static_cast<uint64_t>(position) >= size)
    throw std::out_of_range("ClaimsDoc: position names no claim record");
  return static_cast<size_t>(position);
}

}  // namespace

// The constructor relies on this for the first values of the counts and of Parsed, which have no
// initialisers.
void ClaimsDoc::Reset() {
  Parsed = false;
  Text.clear();
  TitleSettings.Reset();
  Claims.clear();
  DuplicateHeading.clear();
  FormatError.clear();
  MaxClaimNumber = 0;
  IndependentCount = 0;
  ClaimBlockCount = 0;
}

void ClaimsDoc::SetText(const std::u16string& text) {
  Text = text;
  Parsed = false;
}

// Parsed stays as it is, so after a parse new settings take no effect until SetText allows another
// one.
void ClaimsDoc::SetTitleSettings(const TitleExtractSettings& settings) {
  TitleSettings = settings;
}

void ClaimsDoc::ParseClaims() {
  if (Parsed) return;
  Claims.clear();
  DuplicateHeading.clear();
  FormatError.clear();
  // Indexed directly by claim number, hence one slot more than the largest accepted number.
  std::vector<bool> seen(kMaxClaimNumber + 1, false);
  int64_t largest = 0;
  int64_t independent = 0;

  CRegex re;
  const int64_t count = re.ExecuteGlobal(kClaimBlockPattern, Text);
  for (int64_t i = 0; i < count; ++i) {
    const std::u16string block = re.MatchValue(i);
    const int64_t close = InStr(block, u"】");
    const std::u16string heading = Left(block, static_cast<uint64_t>(close + 1));
    // The pattern admits only digits between 請求項 and 】; their count bounds
    // the value before it is read, so no length can overflow.
    const std::u16string digits = LeadingHalfWidthDigits(heading);
    if (static_cast<int64_t>(digits.size()) > 4 || StrToInt(digits) > kMaxClaimNumber) {
      FormatError = u"請求項の番号が大きすぎます（" + IntToZenStr(kMaxClaimNumber) +
                    u"まで）。見出し「" + heading + u"」を請求項として扱いませんでした。";
      // A refused block leaves `seen`, the ordinals and the largest number untouched, so repeating
      // a refused heading is no duplicate.
      continue;
    }
    const int64_t number = StrToInt(digits);

    ClaimRec rec;
    rec.Number = number;
    rec.Text = TrimSpaces(ExtractFirstBlock(DropLeft(block, heading.size())));
    rec.HasText = !rec.Text.empty();
    // Ordinals follow document order, not claim number: if claim 4 stands before claim 1 and both
    // are independent, 4 gets ordinal 1 and 1 gets ordinal 2.
    if (InStr(rec.Text, u"請求項") < 0) rec.IndependentOrdinal = ++independent;
    rec.Title = ExtractInventionTitle(TitleSettings, rec.Text);
    if (number > largest) largest = number;
    Claims.push_back(std::move(rec));

    // The repeated block still has its record; only the heading is noted here.
    if (seen[static_cast<size_t>(number)]) DuplicateHeading = heading;
    seen[static_cast<size_t>(number)] = true;
  }
  // Done after the loop because a repeat may turn up last, when earlier records already hold
  // ordinals.
  if (!DuplicateHeading.empty()) {
    for (ClaimRec& rec : Claims) rec.IndependentOrdinal = 0;
  }
  MaxClaimNumber = largest;
  ClaimBlockCount = static_cast<int64_t>(Claims.size());
  IndependentCount = independent;
  Parsed = true;
}

int64_t ClaimsDoc::FirstIndexOf(int64_t n) const {
  for (size_t i = 0; i < Claims.size(); ++i) {
    if (Claims[i].Number == n) return static_cast<int64_t>(i);
  }
  return -1;
}

std::vector<int64_t> ClaimsDoc::OrdinalsByNumber() const {
  std::vector<int64_t> ordinals(static_cast<size_t>(MaxClaimNumber) + 1, 0);
  std::vector<bool> filled(ordinals.size(), false);
  for (const ClaimRec& rec : Claims) {
    // SetClaimAt can store a number outside the range the table was sized for; such a record is
    // skipped rather than written out of bounds.
    if (rec.Number < 1 || rec.Number > MaxClaimNumber) continue;
    const size_t n = static_cast<size_t>(rec.Number);
    if (filled[n]) continue;  // the first record of a number answers for it
    // A separate flag is needed because ordinal 0 is also a real answer, that of a dependent
    // claim.
    filled[n] = true;
    ordinals[n] = rec.IndependentOrdinal;
  }
  return ordinals;
}

// When every heading was refused there are no records, so this gives -1 and only FormatError tells
// why.
int64_t ClaimsDoc::GetState() const {
  if (Claims.empty()) return -1;
  if (!DuplicateHeading.empty()) return -2;
  return IndependentCount;
}

bool ClaimsDoc::HasClaim(int64_t n) const { return FirstIndexOf(n) >= 0; }

ClaimRec ClaimsDoc::GetClaim(int64_t n) const {
  const int64_t i = FirstIndexOf(n);
  return i < 0 ? ClaimRec() : Claims[static_cast<size_t>(i)];
}

std::u16string ClaimsDoc::GetClaimTitle(int64_t n) const {
  const int64_t i = FirstIndexOf(n);
  return i < 0 ? std::u16string(kTitleNotFound) : Claims[static_cast<size_t>(i)].Title;
}

int64_t ClaimsDoc::GetIndependentOrdinal(int64_t n) const {
  const int64_t i = FirstIndexOf(n);
  if (i < 0) return -1;
  const int64_t ordinal = Claims[static_cast<size_t>(i)].IndependentOrdinal;
  return ordinal == 0 ? -2 : ordinal;
}

bool ClaimsDoc::IsIndependentClaim(int64_t n) const {
  const int64_t i = FirstIndexOf(n);
  return i >= 0 && Claims[static_cast<size_t>(i)].IndependentOrdinal > 0;
}

// With claims 1 and 4 independent in that order, k = 2 gives 4. A negative k matches nothing in a
// parsed model.
int64_t ClaimsDoc::FindNthIndependentClaim(int64_t k) const {
  const std::vector<int64_t> ordinals = OrdinalsByNumber();
  for (int64_t i = 1; i <= MaxClaimNumber; ++i) {
    if (ordinals[static_cast<size_t>(i)] == k) return i;
  }
  return -1;
}

std::u16string ClaimsDoc::GetIndependentClaimList() const {
  if (!DuplicateHeading.empty()) return u"";
  const std::vector<int64_t> ordinals = OrdinalsByNumber();
  std::u16string list;
  // Walking by number keeps the list ascending even when the blocks stand in another order.
  for (int64_t i = 1; i <= MaxClaimNumber; ++i) {
    if (ordinals[static_cast<size_t>(i)] <= 0) continue;
    if (!list.empty()) list += u",";
    list += IntToStr(i);
  }
  return list;
}

bool ClaimsDoc::ClaimHasText(int64_t position) const {
  return Claims[CheckedPosition(position, Claims.size())].HasText;
}

// Only the record changes: the counts, MaxClaimNumber and DuplicateHeading keep the values of the
// last parse.
void ClaimsDoc::SetClaimAt(int64_t position, const ClaimRec& record) {
  Claims[CheckedPosition(position, Claims.size())] = record;
}
