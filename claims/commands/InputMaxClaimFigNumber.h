// claims/commands/InputMaxClaimFigNumber.h - the commands "cc" and "fc": type the largest heading number.
#pragma once

#include <cstdint>

class KernelApi;

/// Kind 1 (command "cc"): the largest N of the headings 【請求項N】 of the
/// whole text; kind 2 ("fc"): of the headings 【図N】. With such a heading the
/// number is typed at the caret in full-width digits through TypeWithTemplate
/// (messages 116, or 117 when it already stands there); without one the
/// status text is message 122 and nothing is typed. Any other kind does
/// nothing.
void InputMaxClaimFigNumber(KernelApi& k, std::int64_t kind);
