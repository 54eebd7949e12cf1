// claims/dependency/InputClaimDependency.h - command "d": dependency wordings proposed for the claim at the caret.
#pragma once

class KernelApi;

/// For the claim N at the caret: message 124 outside a claim, 125 in claim
/// 1; in claim 2 the wording citing claim 1 is typed at once; otherwise a menu
/// of up to four proposals (the preceding claim, all preceding claims, the
/// nearest preceding independent claim, that claim and all after it), each
/// with its title and the ending (DCF_C at the start of the body, "。"
/// elsewhere), then the dependency dialog and cancel entries when there is
/// more than one proposal. A picked proposal comes back as action 2002.
void InputClaimDependency(KernelApi& k);
