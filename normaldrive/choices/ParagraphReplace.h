// normaldrive/choices/ParagraphReplace.h - the same replacement for the rest of the caret's paragraph.
#pragma once

#include <cstdint>
#include <string_view>

class KernelApi;

/// Called right after `replacement` was typed over the selection that held
/// `find` (the caret stands `offset` characters behind the start of that
/// replacement). Replaces every other occurrence of `find` in the caret's
/// paragraph (CR-delimited) by `replacement`, first those in front of the old
/// selection, then those behind it, and puts the caret back behind the
/// replacement at the old selection. Opens no undo step. An empty `find`,
/// or one that occurs nowhere else in the paragraph, changes nothing.
void ReplaceInCurrentParagraph(KernelApi& k, std::u16string_view find,
                               std::u16string_view replacement, std::int64_t offset);
