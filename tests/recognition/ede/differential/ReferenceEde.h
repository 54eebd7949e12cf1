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

}  // namespace reference_ede
