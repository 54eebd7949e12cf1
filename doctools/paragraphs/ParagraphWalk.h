// doctools/paragraphs/ParagraphWalk.h - typing a text at the start of chosen paragraphs, in text order.
//
// The paragraph tools (paragraph-number placeholders, paragraph-start spaces)
// find the paragraphs of the chosen text, test each, and type their text at
// the start of every paragraph that passes, walking the caret from the start
// of the document (or of the selection) with one relative move per paragraph:
//
//   const auto run = StartParagraphTool(k, box, screen, texts);   // scope, paragraphs, confirmed
//   if (!run) return;
//   const WalkOutcome done = WalkParagraphs(k, run->Scope, run->Paragraphs, candidate, {u"　【００００】\r"});
//   ...
//   SelectGrown(k, run->Scope, done.Typed * 8);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "doctools/paragraphs/ToolFrame.h"

class CCustomMessageBox;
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

/// What a paragraph tool says before its edits.
struct ParagraphToolTexts {
  ScopeTexts Scope;
  /// What the tool meant to do, in the message for a chosen text without a
  /// whole paragraph ("段落番号を付加しよう").
  std::u16string_view Intention;
  std::u16string_view Confirm;         ///< the Yes/No question
  std::u16string_view ConfirmCaption;  ///< after "varnoke  "
};

struct ParagraphRun {
  ToolScope Scope;
  std::vector<ParagraphSpan> Paragraphs;
};

/// A paragraph tool up to its edits: ChooseToolScope, the paragraphs of the
/// chosen text (none: screen updating on again, the message that no whole
/// paragraph was found, nullopt) and the confirmation (No: nullopt).
[[nodiscard]] std::optional<ParagraphRun> StartParagraphTool(KernelApi& k, CCustomMessageBox& box,
                                                             ScreenUpdatePause& screen,
                                                             const ParagraphToolTexts& texts);

/// After a walk that typed `grownBy` characters: SelectionHome, and in
/// selection mode the former selection selected again, grown by them.
void SelectGrown(KernelApi& k, const ToolScope& scope, std::int64_t grownBy);
