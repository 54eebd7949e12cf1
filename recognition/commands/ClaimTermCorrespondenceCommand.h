// recognition/commands/ClaimTermCorrespondenceCommand.h - the commands "fl" and "flc1": the claim-term report typed at the caret.
#pragma once

#include <string>

#include "kernel/api/KernelApi.h"

/// The claim bodies of `wholeText` for the check: the text after each
/// 【請求項N】 heading (N in half-width or full-width digits without a leading
/// zero) up to the next "【", cut before its first form feed and its first
/// empty paragraph, without leading and trailing half- and full-width
/// spaces; each non-empty body followed by "\r" (a body of nothing but
/// spaces and paragraph marks, a claim still to be written, is empty). With
/// `firstOnly` only the first non-empty body.
[[nodiscard]] std::u16string ClaimsTextForCorrespondence(const std::u16string& wholeText, bool firstOnly);

/// The embodiment section of `wholeText`: what follows 【発明の実施の形態】,
/// then 【発明を実施するための形態】, then 【発明を実施するための最良の形態】
/// (each step only when the heading occurs), cut before the first 【書類名】.
[[nodiscard]] std::u16string EmbodimentTextForCorrespondence(const std::u16string& wholeText);

/// Runs the claim-term correspondence check of the claims (all of them, or
/// the first one with `firstOnly`) against the embodiment section of
/// WholeText, with the internal log of InternalLog\LogSwitch, and types the
/// report blocks joined by "\r" with one TypeText (also when empty). Fires
/// nothing else and shows no message.
void CheckClaimTermCorrespondence(KernelApi& k, bool firstOnly);
