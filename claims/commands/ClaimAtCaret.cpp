// claims/commands/ClaimAtCaret.cpp - the claim that holds the caret, read from the condition.
#include "claims/commands/ClaimAtCaret.h"

#include "claims/HeadingNumbers.h"
#include "kernel/api/KernelApi.h"

std::int64_t GetClaimNumberAtCaret(KernelApi& k) {
  return GetClaimNumberAtCaret(k.GetFieldHeading(false));
}
