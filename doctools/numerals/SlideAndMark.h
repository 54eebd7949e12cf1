// doctools/numerals/SlideAndMark.h - the slide-and-mark pass over numbers already found in the document.
//
// Both slide tools (reference numerals, and numbered items such as 請求項○)
// find their numbers in their own way, then hand the list to this pass: it
// sorts each number into the range, out of it, or out of it and in the way
// of the moved numbers (a conflict), asks before going on when there are
// conflicts, marks the numbers out of range, retypes (or marks) those in
// range, puts the caret or the selection back and reports. What differs
// between the tools, how a text is read and retyped and how it is named, is
// a SlideKind:
//
//   std::vector<NumText> found = FindMyNumbers(source);    // positions in the source
//   SlideScope scope{selectionOnly, caret, selectionLength};
//   SlideChoice choice{allNumbers, from, to, increment, highlight, outRangeMode};
//   SlideAndMark(k, found, scope, choice, NumeralSlideKind());
//
// Every position is a UTF-16 code unit of the source (the selection when the
// run is limited to it, else the whole document). The document is reached
// only through events, walking from its start (or the selection's start)
// with relative SelectionExpand moves, so each edit replaces exactly the
// selected number and the distances measured in the text as read stay valid.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "doctools/numerals/NumeralTexts.h"

class KernelApi;

/// What the range dialog chose. Increment 0 is a marking run.
struct SlideChoice {
  bool AllNumbers = true;
  std::int64_t From = 1;
  std::int64_t To = 1;
  std::int64_t Increment = 0;
  bool Highlight = true;         ///< retyped numbers get yellow (green at zero or less)
  std::int64_t OutRangeMode = 0; ///< 0 none, 1 grey, 2 grey and conflicts red, 3 conflicts red
};

/// Where the run works: the caret is the length of the text left of the
/// selection's end; the selection length counts only when SelectionOnly.
struct SlideScope {
  bool SelectionOnly = false;
  std::int64_t Caret = 0;
  std::int64_t SelectionLength = 0;
};

/// How one kind of number is read, retyped and named.
struct SlideKind {
  /// The value of a found text; nullopt keeps the text out of every list
  /// (it is counted in the report's total and never touched).
  std::function<std::optional<std::int64_t>(std::u16string_view text)> ValueOf;
  /// The text typed in place of `text` (value `value`) moved by `increment`.
  std::function<std::u16string(std::u16string_view text, std::int64_t value, std::int64_t increment)>
      Retype;
  /// 符号 or 番号: the report's wording and its caption (Noun + "の置換え").
  std::u16string Noun;
  /// What was found, as the report names it: "&から" + FoundSubject + "が" ...
  std::u16string FoundSubject;
  /// What was done, as the report's first line names it: DoneSubject + "の置換えが完了しました。"
  std::u16string DoneSubject;
  /// The first two lines of the conflict question: "@" stands for the first
  /// conflicting number (as ConflictName shows it), "#" for their count.
  std::u16string ConflictLead;
  std::function<std::u16string(std::u16string_view text)> ConflictName;
  /// Progress texts in the status bar while marking and retyping.
  bool StatusTexts = true;
  /// Called once the run goes on past the conflict question (or at once when
  /// it is not asked), before anything is marked; may be empty.
  std::function<void()> AfterConflictCheck;
  /// Called after the passes, with the screen updating again, before the
  /// caret goes back; may be empty.
  std::function<void()> AfterPasses;
};

/// The reference numerals' kind: NumeralValue, SlideNumeralText, 符号.
[[nodiscard]] SlideKind NumeralSlideKind();

/// Which list a number went to.
enum class SlideClass : unsigned char { None, InRange, OutOfRange, Conflict };

/// The class of a number of value `value` (nullopt: None). A number outside
/// from..to conflicts when it lies in the moved range lo..hi, lo = from +
/// increment and hi = to + increment, where lo becomes to + 1 when the
/// increment is positive and lo <= to, and hi becomes from - 1 when it is
/// negative and from <= hi. All numbers put every number in range.
[[nodiscard]] SlideClass ClassifyNumber(std::optional<std::int64_t> value, const SlideChoice& choice);

/// The counts a report is made from.
struct SlideTally {
  std::int64_t Found = 0;       ///< T: every number handed to the pass
  std::int64_t InRange = 0;     ///< M
  std::int64_t ZeroOrLess = 0;  ///< Z: retyped with a highlight at zero or less
  std::int64_t OutMarked = 0;   ///< out-of-range numbers highlighted
  std::int64_t Red = 0;         ///< of those, highlighted red
};

/// The report and its caption.
struct SlideReport {
  std::u16string Text;
  std::u16string Caption;
};
[[nodiscard]] SlideReport BuildSlideReport(const SlideKind& kind, const SlideTally& tally,
                                           const SlideChoice& choice, bool selectionOnly);

enum class SlideOutcome {
  Done,                ///< the in-range numbers were retyped or marked
  NothingInRange,      ///< no number in range (out-of-range ones are still marked)
  CancelledAtConflict, ///< the user stopped at the conflict question; nothing changed
};

/// Runs the pass over `found` (in text order) and shows its report. Events:
/// the conflict question's selection, one SelectionExpand and one highlight
/// per marked number, one SelectionExpand, TypeDelete and TypeText(WithHighLight)
/// per retyped one, ScreenUpdate(true) at the end, the caret put back when
/// something was in range, and the activation-log count of the typed
/// characters after a replacement. The caller has switched screen updating
/// off and owns the undo record, unless its kind's hooks open one.
/// Cost: linear in the number of found numbers and events.
SlideOutcome SlideAndMark(KernelApi& k, const std::vector<NumText>& found, const SlideScope& scope,
                          const SlideChoice& choice, const SlideKind& kind);
