// normaldrive/search/FugouSetsumei.h - whether the caret stands in the 【符号の説明】 section.
#pragma once

#include <string_view>

#include "kernel/api/KernelApi.h"

/// True when `textBeforeCaret` holds "【符号の説明】" and at most one "】"
/// follows its last occurrence (the heading's own bracket not counted): the
/// caret is in that section, at most one paragraph heading further on.
[[nodiscard]] bool IsCaretInFugouSetsumei(std::u16string_view textBeforeCaret);

/// IsCaretInFugouSetsumei of the text before the caret (SelEndLeft).
[[nodiscard]] bool IsCaretInFugouSetsumei(KernelApi& api);
