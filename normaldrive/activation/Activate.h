// normaldrive/activation/Activate.h - the activation at the caret (drive code 101).
//
// The user's main gesture: the Word side fills the condition and calls the
// kernel with drive code 101; the dispatch calls Activate. It decides, in a
// fixed order, what the text around the caret asks for: the deleted-revision
// guard, the input-method flush, the special fields of the filing form
// (【国際特許分類】, 【提出日】, 【識別番号】), an empty text before the caret
// (message 136), a patent document number (the number lookup), a choice
// template, an excluded region (message 171), the format drive, then the
// numeral, demonstrative and normal drives with the activation's status
// message and the candidates handed to ShowDriveChoices. When the numeral
// drive found pairs for a numeral that takes in the whole tail of an
// abbreviation (１０Ｃ, Ｃ beginning ＣＰＵ), its candidates stay first, the
// normal drive's follow, and the numeral stays selected.
#pragma once

#include <string_view>

class KernelApi;

/// Runs one activation at the caret. Reports through the status text, message
/// boxes and events; throws only std::bad_alloc (the COM member turns it into
/// E_OUTOFMEMORY).
void Activate(KernelApi& k);

/// True when "^[" + FugouCharMatchPtn + "]$" matches `text`, the pattern read
/// from the MPattern object at each call: a text of one numeral character.
[[nodiscard]] bool IsAllFugouChars(KernelApi& k, std::u16string_view text);
