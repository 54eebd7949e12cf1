// normaldrive/choices/FindChoices.h - selecting a candidate's text near the caret.
#pragma once

#include <string_view>

class KernelApi;

/// The quick search of a candidate (the Word side's "VNHdl_FindChoices"):
/// empties the status text, then selects the occurrence of `text` nearest
/// before the caret (SelectionExpand(n, -p)), or else the first one after it
/// (SelectionExpand(n, n + p)), and reports message 107; when `text` occurs
/// on neither side (or is empty) nothing is selected and message 108 is shown.
void FindChoices(KernelApi& k, std::u16string_view text);
