// normaldrive/choices/OutputForm.h - how a pair is written, and the demonstrative put in front of it.
//
// Both read the settings file (section Option) at every call and never write it.
#pragma once

#include <string>
#include <string_view>

class KernelApi;

/// The output form of a pair: Option\InputFormatInFugouSetsumei (default
/// "<符号>　<要素名>") inside 【符号の説明】, else Option\InputFormatDefault
/// (default "<要素名><符号>"), with A-Z lowered, every "<要素名>" replaced by
/// the element (preceded by `demonstrative` outside 【符号の説明】 only) and
/// then every "<符号>" by the numeral.
[[nodiscard]] std::u16string FormatElementFugou(KernelApi& k, std::u16string_view element,
                                                std::u16string_view fugou,
                                                bool inFugouSetsumei,
                                                std::u16string_view demonstrative);

/// The demonstrative to put in front of a pair that `preceding` (the document
/// text in front of the recognised characters) leads up to: "" unless
/// Option\ShijigoAutoAdd is True, "" when `preceding` already ends with a
/// demonstrative (前記, 上述の, 後述する, 該, 同, 本, この or a word of
/// Option\ShijigoAutoAddStr_Not), else one alternative of
/// Option\ShijigoAutoAddStr (default "前記"; alternatives separated by "/"
/// are picked at random, seeded by the local clock in seconds, so two calls
/// within one second pick the same one).
[[nodiscard]] std::u16string GetShijigoAutoAdd(KernelApi& k, std::u16string_view preceding);
