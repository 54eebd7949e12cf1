// normaldrive/activation/PatentDocumentNumber.h - a patent document number at the caret and its lookup.
//
//   std::u16string number = DetectPatentDocumentNumber(window, caretIndex);
//   if (!number.empty()) BunkenLookup(k, number);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class KernelApi;

/// The pattern of a publication number (特開2005-123456, 特開平１７−１２３４５６
/// ...) or a registration number (特許第1234567 ...), with a trailing 号 and
/// 公報 taken into the match.
[[nodiscard]] const std::u16string& PatentDocumentNumberPattern();

/// The first match of PatentDocumentNumberPattern in `window` that begins
/// before the caret and ends at it or after it (start < caretIndex <= end),
/// `caretIndex` being the number of characters of the window in front of the
/// caret; "" when none does.
[[nodiscard]] std::u16string DetectPatentDocumentNumber(const std::u16string& window,
                                                        std::int64_t caretIndex);

/// The address of the number inquiry page used when Option\BunkenUrl is
/// missing or empty.
inline constexpr char16_t kDefaultBunkenUrl[] = u"https://www.j-platpat.inpit.go.jp/p0000";

/// Offers to open the number inquiry page for `documentName` (question box
/// "J-Platpat問合せ - varnoke", Yes/No, help topic 10385). On Yes reads
/// Option\BunkenUrl (the built-in address when missing); an empty stored
/// address does nothing more; a web address is opened and the number, made
/// half width, put on the clipboard; any other address is refused with a
/// message and the clipboard is left alone. Sets no status text.
void BunkenLookup(KernelApi& k, std::u16string_view documentName);
