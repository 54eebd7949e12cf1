// normaldrive/activation/ClaimAtCaret.cpp - the claim that holds the caret, read from the condition.
#include "normaldrive/activation/ClaimAtCaret.h"

#include "claims/HeadingNumbers.h"
#include "kernel/api/KernelApi.h"

std::int64_t GetClaimNumberAtCaret(KernelApi& k) {
  return GetClaimNumberAtCaret(k.GetFieldHeading(false));
}
