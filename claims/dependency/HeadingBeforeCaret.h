// claims/dependency/HeadingBeforeCaret.h - whether the caret stands right after a heading.
#pragma once

class KernelApi;

/// True when the text before the caret (SelEndLeft) is empty, or when what
/// follows its last "】", without blanks (U+0020, U+3000), is nothing or one
/// CR: the caret stands right after a closing bracket with at most one
/// paragraph break between. False without any "】" or with other text after it.
[[nodiscard]] bool GetClaimHeadingBeforeCaret(KernelApi& k);
