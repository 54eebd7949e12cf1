// claims/dependency/InputClaimDependencyExpression.h - asks for the cited claims and types their wording.
#pragma once

class KernelApi;

/// Command "dd", the main menu's dependency-wording item and the automatic
/// input's "ダイアログで指定...": asks in dialog 225 (history DepClaimHistory)
/// until the text parses or the user gives up, types the wording at the
/// caret (with DCF_C right after a heading, "。" elsewhere, when the title
/// was added) and writes a warning after it when the claim at the caret
/// cites itself or a later claim. Cancelling or an empty text changes nothing.
void InputClaimDependencyExpression(KernelApi& k);
