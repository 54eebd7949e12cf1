// normaldrive/activation/BunkenLookup.h - the number lookup for a patent document number found at the caret.
//
//   std::u16string number = DetectPatentDocumentNumber(window, caretIndex);
//   if (!number.empty()) BunkenLookup(k, number);
#pragma once

#include <string_view>

class KernelApi;

/// Offers to open the number inquiry page for `documentName` (question box
/// "J-Platpat問合せ - varnoke", Yes/No, help topic 10385). On Yes reads
/// Option\BunkenUrl (the built-in address when missing); an empty stored
/// address does nothing more; a web address is opened and the number, made
/// half width, put on the clipboard; any other address is refused with a
/// message and the clipboard is left alone. Sets no status text.
void BunkenLookup(KernelApi& k, std::u16string_view documentName);
