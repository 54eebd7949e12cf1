// doctools/paragraphs/ParagraphWalk.h - typing a text at the start of chosen paragraphs, in text order.
//
// The paragraph tools (paragraph-number placeholders, paragraph-start spaces)
// find the paragraphs of the chosen text, test each, and type their text at
// the start of every paragraph that passes, walking the caret from the start
// of the document (or of the selection) with one relative move per paragraph:
//
//   const auto paragraphs = FindParagraphs(scope.Chosen);
//   const WalkOutcome done = WalkParagraphs(k, scope, paragraphs, candidate, {u"　【００００】\r"});
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "doctools/paragraphs/ToolFrame.h"

class KernelApi;

/// One paragraph: where it starts in the searched text and its length with
/// its closing paragraph mark.
struct ParagraphSpan {
  std::int64_t Start = 0;
  std::int64_t Length = 0;
};

/// The paragraphs of `text` ("[^\r]*\r"): each with its closing mark, in text
/// order. A last piece without its mark (the tail of a selection) is none.
[[nodiscard]] std::vector<ParagraphSpan> FindParagraphs(const std::u16string& text);

/// What is typed at each candidate's start.
struct WalkTyping {
  std::u16string_view Text;
  /// After typing, move one character on (past the paragraph's old first
  /// character), so the next move is measured from there.
  bool StepOverFirst = false;
};

struct WalkOutcome {
  std::int64_t Typed = 0;  ///< paragraphs that received the text
  /// The selection began inside a paragraph, as seen at the first candidate;
  /// false when no paragraph was a candidate.
  bool StartsInside = false;
};

/// Types `typing` at the start of every paragraph for which `candidate` (given
/// the paragraph's text, mark included) is true. At the first candidate:
/// SelectionHome, and in selection mode SelectionExpand(0, selection start).
/// When the selection begins inside a paragraph, the first paragraph of the
/// chosen text is passed over. Each typing is SelectionExpand(0, distance)
/// then TypeText (and SelectionExpand(0, 1) when stepping over).
WalkOutcome WalkParagraphs(KernelApi& k, const ToolScope& scope,
                           const std::vector<ParagraphSpan>& paragraphs,
                           const std::function<bool(std::u16string_view)>& candidate,
                           const WalkTyping& typing);

/// The report's notes on partly selected paragraphs, in selection mode only
/// ("" otherwise): the last one when the selection does not end with a
/// paragraph mark, the first one when the walk found the selection beginning
/// inside a paragraph (then a second note when the last is partial too).
/// `what` names what the paragraphs did not receive ("段落番号", "スペース").
[[nodiscard]] std::u16string PartialParagraphNotes(const ToolScope& scope, const WalkOutcome& walk,
                                                   std::u16string_view what);

/// The message for a chosen text without a whole paragraph: `intention`
/// ("段落番号を付加しよう") + "としましたが、段落を検出できませんでした。" and the
/// advice to select at least one whole paragraph.
[[nodiscard]] std::u16string NoParagraphText(std::u16string_view intention);
