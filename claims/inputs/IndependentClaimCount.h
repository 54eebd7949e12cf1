// claims/inputs/IndependentClaimCount.h - "cic": how many independent claims the document has.
//
//   InputIndependentClaimCount(k);   // types "３" for claims 1, 2 and 5 independent
#pragma once

class KernelApi;

/// Parses the claims model of the whole text and types the number of
/// independent claims at the caret in full-width digits (TypeWithTemplate:
/// one undo step; message 150, or 117 when it already stands before the
/// caret). Nothing is typed when the count cannot be given: no claim heading
/// gives message 122 (【請求項○】), a repeated claim number message 152 with
/// its heading, claims of which none is independent message 153.
void InputIndependentClaimCount(KernelApi& k);
