// normaldrive/drives/FugouDrive.h - the numeral drive: a reference numeral at the caret becomes <element name + numeral>.
//
// With ケース1 before the caret and 0 after it, the numeral at the caret is 10;
// every element name that the document writes with 10 (in either width) is
// offered as a candidate, the pairs before the caret nearest first:
//
//   std::u16string numeral;
//   std::int64_t n = FugouDrive(k, numeral);   // numeral == u"10"
#pragma once

#include <cstdint>
#include <string>

#include "kernel/api/VarnokeInterfaces.h"

class KernelApi;

/// Runs the numeral drive on the texts around the caret. Empties the
/// drive-choice list first. Returns -1 when it does not apply (the numeral
/// begins with a dash character of DashPtn, the element-name engine reads
/// an element name but no numeral at the end of the line before the caret,
/// or the number follows a citation word such as 図 or 請求項,
/// EdeEndsWithCitationWord), with `numeralText` set to ""; 0 when no pair was
/// found; otherwise the
/// number of pairs handed to AddDriveChoice (it may exceed the 30 the list
/// keeps). When the engine reads an element name in front of the numeral
/// (ケース１０), only pairs of that name (in either width) are offered: a pair
/// of another name typed over the numeral would leave two names in a row.
/// `numeralText` receives the numeral at the caret. With candidates it
/// fires SelectionExpand(numeral length, numeral characters after the caret),
/// and sets RecognizedStr to the numeral and DriveType to 2. Throws
/// std::bad_alloc only.
std::int64_t FugouDrive(KernelApi& k, std::u16string& numeralText);

/// The run of characters matching the one-character pattern `charPattern`
/// (such as "[" + FugouCharMatchPtn + "]") on either side of the caret:
/// `after` counts those that begin the text after the caret, `total` adds
/// those that end the text before it. With `convert`, each character is first
/// put through ZenToHan with A-Z lowered. Each character is tested once, so
/// the cost is linear in the length of the run.
void GetFugouAtCaret(KernelApi& k, const std::u16string& charPattern, bool convert,
                     std::int64_t& after, std::int64_t& total);

/// `core` when `preFound` is empty, else
/// "(?:(" + NotElm2 + preFound + ")|(?:" + core + "))": an occurrence of a
/// pair already offered is matched whole by group 1, so the core alternative
/// does not match inside it.
[[nodiscard]] std::u16string BuildFugouSearchPtn(IMPattern& patterns, const std::u16string& core,
                                                 const std::u16string& preFound);

/// True when `text` begins with a character of DashPtn ("^[" + DashPtn + "]").
[[nodiscard]] bool StartsWithDashChar(IMPattern& patterns, const std::u16string& text);
