// tests/recognition/ede/differential/ReferenceEde.h - the element-name engine as it stood before its calls were prepared once per pattern set.
//
// A frozen copy of EdeRecognize, EdeFindCandidates and their cut and
// quantity searches, asking every pattern through the wrapper's string
// calls (compiled-pattern cache looked up per call, shapes read per call).
// The differential test holds the engine to these answers.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/strings/BstrTriple.h"
#include "recognition/patterns/EdePatternSet.h"

namespace reference_ede {

BstrTriple EdeRecognize(const EdePatternSet& patterns, BstrTriple& result, const std::u16string& text,
                        std::int64_t numeralLength, const std::u16string& following, bool flag,
                        const std::u16string& guardWords);

BstrTriplePair EdeFindCandidates(const EdePatternSet& patterns, BstrTriplePair& result,
                                 const std::u16string& searchText, const std::u16string& occurrence,
                                 std::int64_t position, std::int64_t length);

/// The cut and the quantity step as they stood (each reads its pattern's
/// shape and asks the wrapper's string calls at every call).
std::int64_t EdeFindCut(const std::u16string& marked, const std::u16string& cutPattern);
std::int64_t EdeLongestQuantityTail(const std::u16string& text, std::int64_t n, const std::u16string& following,
                                    const std::u16string& unitPattern);

}  // namespace reference_ede
