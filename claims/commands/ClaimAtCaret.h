// claims/commands/ClaimAtCaret.h - the claim that holds the caret, read from the condition.
#pragma once

#include <cstdint>

class KernelApi;

/// N when the field that holds the caret (GetFieldHeading(false)) is
/// 【請求項N】; 0 otherwise.
[[nodiscard]] std::int64_t GetClaimNumberAtCaret(KernelApi& k);
