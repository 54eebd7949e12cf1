// claims/wording/FormatPieces.cpp - a claim format being expanded: its own text apart from what it took from the claim.
#include "claims/wording/FormatPieces.h"

#include <utility>

#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"
#include "claims/wording/WordingText.h"

// Holds a format as an ordered list of pieces: own text, which later steps may still search and
// change, and sealed text, which they skip. The list starts as one own piece; Replace cuts own
// pieces around each hit, the regex methods take one piece at a time, and Text joins the list
// again. The order of calls matters, because each step sees just the own text that earlier steps
// left.
FormatPieces::FormatPieces(std::u16string format) { pieces_.push_back({std::move(format), false}); }

bool FormatPieces::Contains(std::u16string_view find) const {
  for (const Piece& piece : pieces_) {
    if (!piece.sealed && InStr(piece.text, find) >= 0) return true;
  }
  return false;
}

void FormatPieces::Replace(std::u16string_view find, const std::u16string& value) {
  // An empty find would match at 0 and consume nothing, so the loop below would never end.
  if (find.empty()) return;
  std::vector<Piece> out;
  const auto appendOwn = [&out](std::u16string_view text) {
    // Joins neighbouring own text into one piece, so that a later search can match across the
    // join. Replacing "<x>" in "a<x>b" by "V" leaves three pieces, while an empty value leaves the
    // single piece "ab".
    if (!out.empty() && !out.back().sealed) {
      out.back().text += text;
    } else if (!text.empty()) {
      out.push_back({std::u16string(text), false});
    }
  };
  for (Piece& piece : pieces_) {
    if (piece.sealed) {
      out.push_back(std::move(piece));
      continue;
    }
    std::u16string_view rest = piece.text;
    // The search goes on behind each hit and never looks at joined text again: removing "ab" from
    // "aabb" leaves "ab".
    for (std::size_t at = rest.find(find); at != std::u16string_view::npos; at = rest.find(find)) {
      appendOwn(rest.substr(0, at));
      if (!value.empty()) out.push_back({value, true});
      rest.remove_prefix(at + find.size());
    }
    appendOwn(rest);
  }
  pieces_ = std::move(out);
}

void FormatPieces::RegexReplace(const std::u16string& pattern, const std::u16string& replacement) {
  for (Piece& piece : pieces_) {
    if (!piece.sealed) piece.text = RegexReplaceOrKeep(pattern, piece.text, replacement);
  }
}

std::u16string FormatPieces::FirstMatch(const std::u16string& pattern) const {
  for (const Piece& piece : pieces_) {
    if (piece.sealed) continue;
    CRegex re;
    if (re.ExecuteFirst(pattern, piece.text) > 0) return re.MatchValue(0);
  }
  return u"";
}

std::u16string FormatPieces::Text() const {
  std::u16string out;
  for (const Piece& piece : pieces_) out += piece.text;
  return out;
}
