// normaldrive/search/WidthVariantPattern.h - a pattern that finds a text in either character width.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A regular-expression fragment that matches `text` literally, written in
/// half-width and in full-width forms (the width table of ZenToHan and
/// HanToZen):
///   "10"   -> "(?:10|１０)"     only half-width forms: the full-width one added
///   "１０" -> "(?:１０|10)"     only full-width forms: the half-width one added
///   "1０"  -> "(?:1０)"         mixed widths: the text alone
///   "装置" -> "装置"            nothing the table changes: the text alone
/// Every variant is RegexEscape'd, so a text such as "Ｓ．１" (whose
/// half-width form is "S.1") matches only itself and its width twin and
/// never makes the pattern fail to compile.
[[nodiscard]] std::u16string WidthVariantPattern(std::u16string_view text);

/// The texts that WidthVariantPattern(text) matches, unescaped, in its order:
/// `text`, then its width twin when it has one ("10" -> "10", "１０").
[[nodiscard]] std::vector<std::u16string> WidthVariants(std::u16string_view text);
