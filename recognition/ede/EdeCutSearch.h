// recognition/ede/EdeCutSearch.h - where the element name begins: the element-name engine's right-to-left cut.
//
// The element side of a text (the part in front of the numeral) comes with
// its protected words (guard words, abbreviations) wrapped in markers. The
// cut scans it from its end; at each place outside a protected word it asks
// whether the cut pattern matches the text in front of that place (with the
// closing markers taken out), and stops at the first place where it does.
//
//   const std::int64_t cut = EdeFindCut(marked, patterns.GetNotElmRepNull());
//   // the element name begins `cut` characters into the unmarked text
//
// Asked literally, every place costs a search of everything in front of it,
// and a paragraph without a cut character costs time quadratic in its
// length. The answers are the same, in work linear in the text, when the
// cut pattern ends with a top-level "$" (as NotElm and the patterns made
// from it do): every match then ends where "$" holds, that is at the end of
// the text in front of the place or before a line feed in it, so each place
// asks only "(?:pattern)\z", which the library tries no further back than
// the longest match of the pattern; the line feeds in the text are asked
// about once. A pattern of another shape, and a place that would cut a
// closing marker in two (only a text that itself holds the markers'
// characters in their order has one), are asked literally.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The markers around protected words. They are inserted and removed inside
/// the engine only and never reach a result.
inline constexpr std::u16string_view kEdeOpenMarker = u"~\\^→";
inline constexpr std::u16string_view kEdeCloseMarker = u"←^\\~";

/// How many leading characters of the unmarked text lie in front of the
/// element name: the unmarked length of the longest tested prefix of
/// `marked` whose text (closing markers removed) `cutPattern` matches; 0
/// when there is none. A cut pattern that does not compile cuts nothing.
[[nodiscard]] std::int64_t EdeFindCut(const std::u16string& marked, const std::u16string& cutPattern);
