// recognition/commands/NounPhraseMarking.h - the command "elmmark": the noun-like phrases of the selection in yellow.
#pragma once

#include "kernel/api/KernelApi.h"

/// Finds the noun-like phrases of the selected text (SelText) with the
/// noun-phrase finder on the kernel's patterns and marks each with the
/// yellow highlighter (HighLight 7), walking from the start of the selection
/// with relative SelectionExpand moves, all in one undo record
/// "vn入力[名詞的な語句のマーク]". Tells the count in an information box
/// (empty caption, the help file attached). No selection or no phrase: a
/// message and no event. The caret ends on the last phrase, selected.
void MarkNounPhrases(KernelApi& k);
