// host/vnword/Document.h - one Word document as the Word side sees it.
//
// UTF-16 text with CR (U+000D) as the paragraph mark; VT, FF and TAB are plain
// characters. The text always ends with a paragraph mark (an empty document is
// "\r"), and like Word's caret the selection never reaches past that last mark.
// One selection [SelStart, SelEnd]; highlight colours (Word's colour indexes,
// 0 = none) and bookmarks follow the text through edits. Every edit costs the
// distance the text's gap moves plus the size of the change, never a copy of
// the whole document.
#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>
#include <string>
#include <string_view>

#include "host/vnword/GapBuffer.h"
#include "host/vnword/IntervalMap.h"
#include "host/vnword/PageSetup.h"

/// A tracked revision over [start, end) of the text: type 1 an insertion,
/// 2 a deletion (the deleted characters stay in the text, as Word's ranges
/// count them).
struct TrackedRevision {
  int type = 0;
  std::size_t start = 0;
  std::size_t end = 0;
  bool operator==(const TrackedRevision&) const = default;
};

class Document {
 public:
  /// A document named name holding text; "\r" is appended when text does not
  /// end with a paragraph mark. The caret starts at 0.
  explicit Document(std::u16string name = u"", std::u16string_view text = u"");

  [[nodiscard]] const std::u16string& Name() const { return name_; }
  [[nodiscard]] std::size_t Length() const { return text_.Length(); }
  [[nodiscard]] std::u16string Text() const { return text_.Text(); }
  [[nodiscard]] std::u16string Text(std::size_t pos, std::size_t count) const {
    return text_.Text(pos, count);
  }

  // Selection ---------------------------------------------------------------
  [[nodiscard]] std::size_t SelStart() const { return selStart_; }
  [[nodiscard]] std::size_t SelEnd() const { return selEnd_; }
  /// Selects [start, end); both are clamped to the last paragraph mark and
  /// swapped when given in reverse order.
  void Select(std::size_t start, std::size_t end);
  /// Collapses the selection to its end, moves that point by endPosition
  /// characters (negative: towards the start; clamped to the document), then
  /// selects the startExpand characters that end there (fewer at the start of
  /// the document; a negative count selects nothing).
  void SelectionExpand(long long startExpand, long long endPosition);
  /// Puts the caret at the start of the document.
  void SelectionHome() { Select(0, 0); }
  /// Word's wildcard search for a character class "[…]" whose members are
  /// taken as they stand: selects the first character at or after the
  /// selection's end that is one of `members` (a surrogate pair is one
  /// character). False, the selection unchanged, when there is none.
  bool SelectNextOf(std::u16string_view members);

  // Condition texts -----------------------------------------------------------
  [[nodiscard]] std::u16string SelEndLeft() const { return text_.Text(0, selEnd_); }
  [[nodiscard]] std::u16string SelEndRight() const {
    return text_.Text(selEnd_, Length() - selEnd_);
  }
  [[nodiscard]] std::u16string SelText() const {
    return text_.Text(selStart_, selEnd_ - selStart_);
  }
  /// The same texts (and the whole text) as views into the document, valid
  /// until its next edit: the condition is filled from them without copies.
  [[nodiscard]] GapBuffer::Pieces WholeView() const { return text_.View(0, Length()); }
  [[nodiscard]] GapBuffer::Pieces SelEndLeftView() const { return text_.View(0, selEnd_); }
  [[nodiscard]] GapBuffer::Pieces SelEndRightView() const {
    return text_.View(selEnd_, Length() - selEnd_);
  }
  [[nodiscard]] GapBuffer::Pieces SelTextView() const {
    return text_.View(selStart_, selEnd_ - selStart_);
  }

  // Edits at the selection ------------------------------------------------------
  /// Replaces the selection by text; the caret ends after the typed text.
  void TypeText(std::u16string_view text);
  /// TypeText, then the typed text gets the highlight colour.
  void TypeTextWithHighLight(std::u16string_view text, int colour);
  /// Deletes a non-empty selection; else the character before the caret.
  void TypeBackSpace();
  /// Deletes a non-empty selection; else the character after the caret (never
  /// the last paragraph mark). The caret stays where the deletion began.
  void TypeDelete();
  /// Gives the selected characters the highlight colour (0 removes it).
  void HighLight(int colour);
  /// Removes the highlighting of the selection, or of the whole document.
  void RemoveHighlights(bool selectionOnly);

  [[nodiscard]] const IntervalMap<int>& Highlights() const { return highlights_; }

  /// Gives [start, end) (clamped to the text) the decoration `code` on top of
  /// those it has: 1 underline, 2 thick underline, 3 the highlighter (colour
  /// 7, yellow, replacing another colour), 4 italic. Other codes do nothing.
  void AddDecoration(int code, std::size_t start, std::size_t end);
  /// The stretches [begin, end) that carry decoration `code`, in text order
  /// (for 3 every highlighted stretch, whatever its colour).
  [[nodiscard]] std::vector<std::pair<std::size_t, std::size_t>> Decorated(int code) const;

  // Tracked revisions -------------------------------------------------------------
  /// Adds a revision (start and end clamped to the text, in order).
  void AddRevision(int type, std::size_t start, std::size_t end);
  /// The revisions in document order (by start, then end).
  [[nodiscard]] std::vector<TrackedRevision> Revisions() const;
  /// Converts the deletion revisions that the selection touches into plain
  /// text shown struck through: they leave the revisions and join
  /// StruckThrough(). Then the caret goes to the selection's end, one
  /// character before it when `normal` (the conversion works up to the
  /// range's last character), where the next relative move counts from.
  void ConvertDeletions(bool normal);
  /// The stretches that converted deletions left struck through, in the order converted.
  [[nodiscard]] const std::vector<TrackedRevision>& StruckThrough() const { return struck_; }

  // Bookmarks -------------------------------------------------------------------
  void SetBookmark(const std::u16string& name, std::size_t pos);
  /// The automatic bookmarks (names beginning with `prefix`): a toggle
  /// removes those at the caret (the selection's start), or when there is
  /// none sets `name` there; a jump moves the caret to the next one after it,
  /// from the first again after the last (nothing without any); DeleteAll
  /// removes every one of them.
  void ToggleBookmark(const std::u16string& name, std::u16string_view prefix);
  void JumpToBookmark(std::u16string_view prefix);
  void DeleteAllBookmarks(std::u16string_view prefix);
  [[nodiscard]] const std::map<std::u16string, std::size_t>& Bookmarks() const {
    return bookmarks_;
  }

  // Page layout ------------------------------------------------------------------
  /// What the layout events asked of this document.
  [[nodiscard]] PageSetup& Layout() { return layout_; }
  [[nodiscard]] const PageSetup& Layout() const { return layout_; }

 private:
  void Replace(std::size_t pos, std::size_t count, std::u16string_view text);
  [[nodiscard]] std::size_t LastCaret() const { return Length() - 1; }

  std::u16string name_;
  GapBuffer text_;
  std::size_t selStart_ = 0;
  std::size_t selEnd_ = 0;
  IntervalMap<int> highlights_;
  IntervalMap<int> decorations_;  // bit (1 << code) for codes 1, 2 and 4
  std::map<std::u16string, std::size_t> bookmarks_;
  std::vector<TrackedRevision> revisions_;
  std::vector<TrackedRevision> struck_;
  PageSetup layout_;
};
