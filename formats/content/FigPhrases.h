// formats/content/FigPhrases.h - the figure placeholders of a figure format.
//
// A figure format of the format drive turns the brief description of one
// figure (【図１】 followed by 装置の構成を示すブロック図である。) into wording
// such as 図１には、装置の構成が示されている。 The format drive calls
// FillFigPhrases for every figure format it expands:
//
//   FillFigPhrases(u"装置の構成を示すブロック図である。", u"【図１２】",
//                  u"図<fn>には、<〜が示され>ている。")
//     == u"図１２には、装置の構成が示されている。"
//
// Pure functions of their texts: no state, no kernel.
#pragma once

#include <string>
#include <string_view>

/// The figure-number placeholder of the figure formats.
inline constexpr std::u16string_view kFigNumberPlaceholder = u"<fn>";
/// The placeholder of the description as a noun phrase ending in 図. A
/// format may spell it with the full-width tilde U+FF5E instead of the wave
/// dash U+301C ("<～図>").
inline constexpr std::u16string_view kFigNounPlaceholder = u"<〜図>";
/// The placeholder of the description as a phrase ending in が示され (also
/// "<～が示され>").
inline constexpr std::u16string_view kFigShownPlaceholder = u"<〜が示され>";

/// Fills a figure format: every "<fn>" becomes the first run of digits of
/// `heading` in the width in which it is written (【図１２】 gives １２, 【図12】
/// 12, a heading without digits ""); then every "<〜図>" becomes
/// FigPhraseCopulaVariants(description) and every "<〜が示され>"
/// FigPhraseVerbVariants(description), in both tilde spellings.
/// `description` is the figure block's text after its heading, cut before the
/// first form feed and the first blank line and trimmed; `format` is the
/// stored format after its escapes were decoded. A format without any of the
/// placeholders comes back unchanged. Cost: linear in the texts.
[[nodiscard]] std::u16string FillFigPhrases(std::u16string_view description,
                                            std::u16string_view heading,
                                            std::u16string_view format);

/// The description as a noun phrase: without a final "。", then without a
/// final "である". 装置の斜視図である。 -> 装置の斜視図.
[[nodiscard]] std::u16string FigPhraseCopulaVariants(std::u16string_view description);

/// The description as a が示され phrase: cut before the first "を示す", then
/// before "を示した", "を説明する" and "を説明した" in turn; when none of them
/// occurs, FigPhraseCopulaVariants instead; then "が示され" appended.
/// 装置の構成を示すブロック図である。 -> 装置の構成が示され; "" -> が示され.
[[nodiscard]] std::u16string FigPhraseVerbVariants(std::u16string_view description);
