// recognition/ede/EdeCandidates.h - up to two element-name candidates for one numeral occurrence.
//
// The drives and the numeral tools find numeral occurrences in a search text
// with their own patterns and ask this function which <element name +
// numeral> pairs they stand for: one for the numeral as found, and one for
// the numeral group that continues after it (１０ in 部材１０、２０ gives 部材 +
// １０ and 部材 + １０、２０).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/strings/BstrTriple.h"
#include "recognition/patterns/EdePatternSet.h"

/// Window sizes of the candidate search, in code units.
inline constexpr std::int64_t kEdeWindowBefore = 21;
inline constexpr std::int64_t kEdeWindowAfter = 35;

/// Candidates for the occurrence `occurrence` at the 0-based code-unit index
/// `position` of `searchText`, `length` code units long. The occurrence's
/// first character is the one in front of the numeral; the rest is the
/// numeral and must begin with a numeral group of FugouGMatchPtn.
///  - result.First (candidate 0): EdeRecognize on the 21 code units in front
///    of the occurrence plus the occurrence, with the 35 after it as the
///    following text.
///  - result.Second (candidate 1): the same for the whole numeral group that
///    begins one character into the occurrence, when that group reaches past
///    the occurrence; otherwise empty.
/// When candidate 1's name begins with 第 and holds exactly one ordinal group
/// at its start, candidate 0's name (when not empty) becomes candidate 1's
/// without it (部材 out of 第１の部材). Candidate 1 is emptied when it equals
/// candidate 0 in name and numeral. An empty name marks an empty candidate.
/// The drives' search texts begin and end with 40 blanks, so the windows lie
/// inside them; near the ends of another text the windows are cut to what is
/// there. Candidate 1 stays empty when no numeral group follows the
/// occurrence's first character. Fills `result` and returns a copy.
BstrTriplePair EdeFindCandidates(const EdePatternSet& patterns, BstrTriplePair& result,
                                 const std::u16string& searchText,
                                 const std::u16string& occurrence, std::int64_t position,
                                 std::int64_t length);
