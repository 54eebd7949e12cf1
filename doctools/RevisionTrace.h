// doctools/RevisionTrace.h - the revision list the Word side reports, and the conversion of deletion-only revisions.
//
// Tracked revisions live in Word. To convert the deletions that stand alone
// (no insertion touches them, so they are no half of a replacement) the Word
// side resets the list, reports every revision in document order, then asks
// for the conversion:
//
//   RevTraceReset(k);
//   RevTrace(k, 2, 10, 20);       // type (1 insertion, 2 deletion), start, end
//   RevTrace(k, 2, 21, 30);
//   DeleteRevisionConvert(k);     // selects each one and fires RevDelModify
//
// The list is k.State().PageRevisionList, a CParamList text (separator
// "@||@") whose entry n (key "n") holds 18 characters: the type in 2 digits,
// then start and end in 8 digits each; RevisionRangeCount counts the entries.
// The page list of page-limited printing shares the text: whichever ran
// last owns it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class KernelApi;

/// Empties the list and its count.
void RevTraceReset(KernelApi& k);

/// Appends one revision. A position that eight digits cannot hold (negative,
/// or 100,000,000 and more) is stored cut to its last eight characters, and
/// the list notes it (key "Unreadable"): DeleteRevisionConvert then converts
/// nothing.
void RevTrace(KernelApi& k, std::int32_t revType, std::int32_t rangeStart, std::int32_t rangeEnd);

/// One entry as the list reads back: type, start, end (0 for what is not a number).
struct RevisionEntry {
  std::int64_t Type = 0;
  std::int64_t Start = 0;
  std::int64_t End = 0;
};
/// Reads an 18-character entry value; an empty or malformed one reads as 0s.
[[nodiscard]] RevisionEntry ReadRevisionEntry(std::u16string_view value);

/// Classifies the listed revisions and converts the deletion-only ones: the
/// Word side is led to each with SelectionHome and SelectionExpand events and
/// asked to convert it with RevDelModify; then SelectionHome and the count.
/// Cost: linear in the list.
void DeleteRevisionConvert(KernelApi& k);
