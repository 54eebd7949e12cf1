// claims/wordingfmt/WordingPreviews.h - the four sample wordings the wording-format editor shows.
//
//   const std::array<std::u16string, 4> shown = WordingPreviews(WordingKind::Claims, settings, /*legend=*/true);
//
// The samples are the lists 1; 1,2; 1-3; and 1-3,5,7-9, written with the
// same template and resolution the dependent-claim input uses, so what the
// user sees is what the input will write. "●●" stands for the invention
// title; the claim kind follows it with C. The figure kind has no C and no
// G, and when D equals H, H directly followed by D is one H (no doubled
// separator). With the legend each piece is shown as " 《A:請求項》 ", with a
// single blank between neighbouring pieces.
#pragma once

#include <array>
#include <string>

#include "claims/dependency/DependencyWording.h"

enum class WordingKind { Claims = 1, Figures = 2 };

/// The four previews for `s` (texts A..H, AFreq, GLastOnly). Cost: a few
/// small string scans.
[[nodiscard]] std::array<std::u16string, 4> WordingPreviews(WordingKind kind, const DependencyWordingSettings& s,
                                                            bool legend);
