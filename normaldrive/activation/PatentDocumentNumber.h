// normaldrive/activation/PatentDocumentNumber.h - a patent document number at the caret.
//
//   std::u16string number = DetectPatentDocumentNumber(window, caretIndex);
//   if (!number.empty()) BunkenLookup(k, number);   // normaldrive/activation/BunkenLookup.h
#pragma once

#include <cstdint>
#include <string>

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
