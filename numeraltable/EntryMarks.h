// numeraltable/EntryMarks.h - the marks a numeral-table build puts on its entries and lines.
//
// After detection the build switches off entries that another entry covers,
// marks lines whose numeral carries different element names, and, when its
// options ask, numbers the groups of one element name written with several
// numerals and marks demonstratives in front of element names. None of them
// adds or removes an entry or a line; each writes one member and reads the
// lists as they stand. They are free functions over the lists so that any
// list can be marked; FugouTableBuilder calls them on its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "numeraltable/FugouEntry.h"
#include "numeraltable/FugouLineList.h"

/// Switches off every entry whose span lies inside the span of an entry
/// after it in the list. The span of an entry runs from Position to Position
/// + length(Element) + length(Fugou) (code units); "inside" includes equal
/// bounds, so of two entries with equal spans the earlier is switched off.
/// Entries already switched off take part on both sides; an entry is never
/// switched on. A partial overlap switches nothing off.
/// Cost: every pair of entries, as integer comparisons only.
void ResolveOverlaps(std::vector<FugouEntry>& entries);

/// Sets ElementMismatch on every line with more than one entry whose enabled
/// entries do not all carry the Element of the line's first entry (that
/// first entry counts as the reference whether or not it is switched off).
/// Lines with one entry are left as they are. Every index of a line must
/// name an entry of `entries` (std::out_of_range otherwise).
void MarkElementMismatch(const std::vector<FugouEntry>& entries, FugouLineList& lines);

/// Numeral variants: an element name carried by two or more enabled entries
/// (a non-empty Element; entries are distinct by name + numeral, so their
/// numerals differ) forms a group. Groups are numbered 1, 2, ... in the order
/// of the first entry of the list, enabled or not, that carries the name,
/// and every entry carrying it, switched off ones included, gets the group's
/// number in VariantGroup. Other entries keep theirs. Returns the number of
/// groups. Cost: one pass to count names and one to number them, hashed.
std::int64_t DetectFugouVariants(std::vector<FugouEntry>& entries);

/// Demonstratives: for each enabled entry, searches `shijigoPattern` + "$"
/// once in EFLeft and, on a match, sets ShijigoCheckHighLightLen to the
/// match's length (code units at the end of EFLeft to highlight). Other
/// entries keep theirs. Returns true when some entry matched. A pattern that
/// does not compile matches nothing.
bool CheckShijigo(std::vector<FugouEntry>& entries, const std::u16string& shijigoPattern);
