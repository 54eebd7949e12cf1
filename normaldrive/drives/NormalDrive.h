// normaldrive/drives/NormalDrive.h - the normal drive: the element name (or its beginning) before the caret becomes <element name + numeral>.
//
// With 制御 before the caret and 制御部１０ earlier in the text, the drive offers
// 制御部１０: it searches the document around the caret for the search word,
// lets the element-name engine read the element name and numeral at each hit,
// and offers every new pair whose element name begins exactly with the word.
//
//   std::u16string word;
//   std::int64_t n = NormalDrive(k, word, u"", BstrList(), false);  // word == u"制御"
#pragma once

#include <cstdint>
#include <string>

#include "kernel/api/VarnokeInterfaces.h"
#include "foundation/strings/BstrList.h"

class KernelApi;

/// Runs the normal drive on the texts around the caret (excluded regions
/// blanked). Empties the drive-choice list first.
///  - tail: "" or the ending of the text before the caret that begins words
///    of NotFugouButElm (ＬＳ of ＬＳＩ); then it is the search word and only
///    hits followed by one of `tailWords` are examined.
///  - elementOnly: offer element names alone, each ended in the text by a
///    terminator of ElementTerminate (a numeral among them).
/// Returns -1 with `searchWord` "" when the last line before the caret ends
/// in no element name; 0 when no pair was found; otherwise the number of
/// pairs handed to AddDriveChoice (it may exceed the 30 the list keeps).
/// `searchWord` receives the word searched for. With candidates it fires
/// SelectionExpand(length of the word, 0) and sets RecognizedStr to the word
/// and DriveType to 1. Throws std::bad_alloc only.
std::int64_t NormalDrive(KernelApi& k, std::u16string& searchWord, const std::u16string& tail,
                         BstrList tailWords, bool elementOnly);

/// Trims `right`, the 30 characters that follow the word part of `hit` (the
/// first `n` characters of the hit), before its numerals are looked at:
///  - rest := `right` without the hit's characters beyond the word part;
///  - no numeral character in rest: those characters alone;
///  - otherwise, when the terminator (a sentence or paragraph end "[。\r]"
///    when a guard word or a plural marker stands in hit + rest, else
///    RightTerminatePtn) occurs exactly once in rest: the hit beyond its word
///    part followed by rest up to and including the first character of that
///    occurrence;
///  - otherwise `right` unchanged.
[[nodiscard]] std::u16string RightPick(IMPattern& patterns, const std::u16string& right,
                                       const std::u16string& hit, std::int64_t n);
