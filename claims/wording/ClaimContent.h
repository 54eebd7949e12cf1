// claims/wording/ClaimContent.h - a claim's first sentence, and its forms without the closing title or the citation.
#pragma once

#include <string>

/// A claim body cut after its first sentence.
struct ClaimSentences {
  std::u16string content;   ///< up to and including the first "。" outside brackets
  std::u16string deferred;  ///< everything behind it
};

/// The first "。" from the body's second character on that closes as many
/// "(" as were opened before it ("（" and "）" count the same) ends the
/// content; without one the content is the whole body and nothing is
/// deferred. "A（B。E）を備えた装置。D。" -> "A（B。E）を備えた装置。" and "D。".
/// One pass over the body.
[[nodiscard]] ClaimSentences SplitFirstSentence(const std::u16string& body);

/// The content in the two forms the claim-content tag chooses from.
struct ClaimContentForms {
  /// Citation kept: the closing "…を特徴とする" + title + "。" (or title + "。")
  /// removed, final CRs, LFs and "。" trimmed, "である" added when the text
  /// ends in none of る, た, う.
  std::u16string plain;
  /// Citation dropped as well: a preamble "請求項１に記載の装置において、" and a
  /// tail "…ことを特徴とする請求項１に記載の" removed; not trimmed or completed.
  std::u16string citedDropped;
};

/// Both forms of `content` for the invention `title`. The title is matched as
/// plain text. A failure of the library (a search it stops) leaves the step
/// that failed without effect. Pure.
[[nodiscard]] ClaimContentForms ShapeClaimContent(const std::u16string& content, const std::u16string& title);
