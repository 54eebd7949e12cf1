// claims/DependencyPhrase.h - the dependency phrase of a dependent claim.
//
// A dependent claim opens with "請求項", the cited numbers and a tail such as
// "のいずれか一項に記載の", spelt in many ways. BuildDependencyPhrasePattern
// turns the claim-number group pattern of the pattern set into one tolerant
// expression for the whole phrase; CheckClaimDependency reads the cited
// numbers out of one matched phrase and checks that the claim holding it
// cites only earlier claims. Both are pure functions.
//
//   CRegex re;
//   re.ExecuteGlobal(BuildDependencyPhrasePattern(numDigitMatchPtn), claimText);
//   bool error = false; std::u16string message;
//   Int64List cited = CheckClaimDependency(re.MatchValue(0), 3, error, message);
#pragma once

#include <cstdint>
#include <string>

#include "foundation/strings/Int64List.h"

// The tail alternation: the sixteen spellings of the tail after the cited
// numbers, loosened ("内" for "うち", "何れか"/"どれか", "１つ", a missing "に" or
// "の"), fullest spelling first, in one optional non-capturing group.
[[nodiscard]] std::u16string DependencyTailAlternation();

// The dependency-phrase pattern built from `numberGroupPattern` (callers pass
// NumDigitMatchPtn of their pattern set, which begins with "[１-９1-9]"):
// "請求項", the number group in which every later number may repeat "請求項"
// and every range may carry a tail, then the tail and an optional
// "(いず|何|ど)れかの". The result is pattern text; it is not compiled here, so a
// user's broken number pattern gives a pattern that does not compile, which
// the caller's regular-expression wrapper reports as no match.
[[nodiscard]] std::u16string BuildDependencyPhrasePattern(const std::u16string& numberGroupPattern);

// Reads the claim numbers cited by `phrase` (one match of the dependency-phrase
// pattern) and checks them against `claimNumber`, the claim that holds it.
//
// Every number of either width counts, a range written with ないし, 乃至, から
// or 〜 is expanded. Only the largest cited number is compared. On any error
// `error` becomes true and `message` the composed Japanese message: the
// numbers do not form a valid range list (also: no digit, a range running
// down, a number beyond the bounds of ParseNumberRanges), the largest equals
// the claim number (self reference), or it is greater (a later claim).
// Otherwise `error` becomes false and `message` is left as it was.
// Returns the cited numbers in phrase order, ranges expanded, duplicates kept
// (empty when the numbers do not parse).
Int64List CheckClaimDependency(const std::u16string& phrase, int64_t claimNumber,
                               bool& error, std::u16string& message);
