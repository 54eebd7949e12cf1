/*
 * Holds a document's text with a selection, highlights, decorations, bookmarks and revisions, all
 * placed by UTF-16 code unit. Typing and deleting go through Replace, which changes the text and
 * moves everything anchored to it except the selection; its callers set that afterwards. The text
 * keeps a final paragraph mark, and Select holds both ends at or before it.
 */
#include "host/vnword/Document.h"

#include <algorithm>
#include <optional>
#include <set>

Document::Document(std::u16string name, std::u16string_view text)
    : name_(std::move(name)), text_(text) {
  // LastCaret subtracts 1 from an unsigned length, so the text must hold at least this mark from
  // the start.
  if (text.empty() || text.back() != u'\r') text_.Insert(text_.Length(), u"\r");
}

// In "abc\r" the last caret position is 3, so Select(9, 1) gives 1 to 3.
void Document::Select(std::size_t start, std::size_t end) {
  if (start > end) std::swap(start, end);
  selStart_ = std::min(start, LastCaret());
  selEnd_ = std::min(end, LastCaret());
}

void Document::SelectionExpand(long long startExpand, long long endPosition) {
  // Signed arithmetic lets a negative move go below 0 and be clamped instead of wrapping. With the
  // selection's end at 10, startExpand 3 and endPosition -2 select 5 to 8.
  long long end = static_cast<long long>(selEnd_) + endPosition;
  end = std::clamp<long long>(end, 0, static_cast<long long>(LastCaret()));
  const long long start = std::max<long long>(0, end - std::max<long long>(0, startExpand));
  Select(static_cast<std::size_t>(start), static_cast<std::size_t>(end));
}

// The text and both interval maps must get the same erase and insert, or colours and decorations
// would drift off their characters.
void Document::Replace(std::size_t pos, std::size_t count, std::u16string_view text) {
  text_.Erase(pos, count);
  highlights_.Erase(pos, count);
  decorations_.Erase(pos, count);
  text_.Insert(pos, text);
  highlights_.Insert(pos, text.size());
  decorations_.Insert(pos, text.size());
  for (auto& [name, at] : bookmarks_) {
    // Replacing 3 units at 10 by 5 moves a bookmark at 20 to 22, pulls one at 11 or 12 back to 10
    // and leaves one at 10. With count 0 a bookmark exactly at pos moves behind the inserted text.
    if (at >= pos + count) {
      at = at - count + text.size();
    } else if (at > pos) {
      at = pos;
    }
  }
  // Revisions and struck stretches keep covering the same characters.
  auto shift = [&](std::size_t& at) {
    if (at >= pos + count) {
      at = at - count + text.size();
    } else if (at > pos) {
      at = pos;
    }
  };
  for (auto* list : {&revisions_, &struck_}) {
    for (TrackedRevision& r : *list) {
      // A revision strictly inside the removed stretch shrinks to an empty one at pos and stays in
      // its list.
      shift(r.start);
      shift(r.end);
    }
  }
  // Text typed over the last paragraph mark never removes it.
  if (Length() == 0 || text_.At(Length() - 1) != u'\r') text_.Insert(Length(), u"\r");
}

void Document::TypeText(std::u16string_view text) {
  // Saved first because the caret is computed from the old start once the text has changed.
  const std::size_t start = selStart_;
  Replace(start, selEnd_ - selStart_, text);
  selStart_ = selEnd_ = std::min(start + text.size(), LastCaret());
}

void Document::TypeTextWithHighLight(std::u16string_view text, int colour) {
  // TypeText moves selStart_ behind the typed text, so the colour needs the old start: 4 units
  // typed at 6 colour 6 to 10.
  const std::size_t start = selStart_;
  TypeText(text);
  highlights_.Assign(start, start + text.size(), colour);
}

void Document::TypeBackSpace() {
  if (selEnd_ > selStart_) {
    TypeText(u"");
  } else if (selStart_ > 0) {
    Replace(selStart_ - 1, 1, u"");
    selStart_ = selEnd_ = selStart_ - 1;
  }
}

void Document::TypeDelete() {
  if (selEnd_ > selStart_) {
    TypeText(u"");
  } else if (selStart_ < LastCaret()) {
    // The test above keeps the final paragraph mark from being deleted.
    Replace(selStart_, 1, u"");
  }
}

bool Document::SelectNextOf(std::u16string_view members) {
  // Gives 2 for a high surrogate followed by a low one and 1 for anything else, a lone surrogate
  // included.
  const auto unitsAt = [](std::u16string_view t, std::size_t i) -> std::size_t {
    const bool pair = t[i] >= 0xD800 && t[i] <= 0xDBFF && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] <= 0xDFFF;
    return pair ? 2 : 1;
  };
  std::set<std::u16string_view> wanted;
  for (std::size_t i = 0; i < members.size(); i += unitsAt(members, i)) {
    wanted.insert(members.substr(i, unitsAt(members, i)));
  }
  // The copy must stay alive in a named variable, since view points into it.
  const std::u16string text = text_.Text();
  const std::u16string_view view = text;
  // Start on a character boundary at or after the selection's end.
  std::size_t i = 0;
  while (i < selEnd_) i += unitsAt(view, i);
  for (; i < view.size(); i += unitsAt(view, i)) {
    const std::size_t n = unitsAt(view, i);
    if (wanted.contains(view.substr(i, n))) {
      // The next call starts from the end of this match, so repeated calls walk through the text.
      Select(i, i + n);
      return true;
    }
  }
  return false;
}

void Document::HighLight(int colour) { highlights_.Assign(selStart_, selEnd_, colour); }

void Document::RemoveHighlights(bool selectionOnly) {
  if (selectionOnly) {
    HighLight(0);
  } else {
    highlights_.Assign(0, Length(), 0);
  }
}

void Document::SetBookmark(const std::u16string& name, std::size_t pos) {
  bookmarks_[name] = std::min(pos, LastCaret());
}

void Document::ToggleBookmark(const std::u16string& name, std::u16string_view prefix) {
  bool removed = false;
  for (auto it = bookmarks_.begin(); it != bookmarks_.end();) {
    // Bookmarks outside the prefix stay even when they share the caret's position.
    if (it->first.starts_with(prefix) && it->second == selStart_) {
      it = bookmarks_.erase(it);
      removed = true;
    } else {
      ++it;
    }
  }
  if (!removed) SetBookmark(name, selStart_);
}

void Document::JumpToBookmark(std::u16string_view prefix) {
  std::optional<std::size_t> first, next;
  // The map is ordered by name, not by position, so all entries are scanned for the smallest
  // position and the smallest one after the caret. With bookmarks at 5, 20 and 40, a caret at 20
  // goes to 40 and one at 40 goes back to 5.
  for (const auto& [name, at] : bookmarks_) {
    if (!name.starts_with(prefix)) continue;
    if (!first || at < *first) first = at;
    if (at > selStart_ && (!next || at < *next)) next = at;
  }
  if (!next) next = first;
  if (next) Select(*next, *next);
}

void Document::DeleteAllBookmarks(std::u16string_view prefix) {
  std::erase_if(bookmarks_, [&](const auto& b) { return b.first.starts_with(prefix); });
}

void Document::AddRevision(int type, std::size_t start, std::size_t end) {
  // The limit is the full length, not the last caret position, so a revision may cover the final
  // paragraph mark.
  start = std::min(start, Length());
  end = std::min(end, Length());
  if (end < start) std::swap(start, end);
  revisions_.push_back({type, start, end});
}

std::vector<TrackedRevision> Document::Revisions() const {
  std::vector<TrackedRevision> sorted = revisions_;
  // Stable sorting keeps revisions with equal ranges in the order they were added.
  std::stable_sort(sorted.begin(), sorted.end(), [](const TrackedRevision& a, const TrackedRevision& b) {
    return a.start != b.start ? a.start < b.start : a.end < b.end;
  });
  return sorted;
}

void Document::ConvertDeletions(bool normal) {
  constexpr int kDeletion = 2;
  const auto touches = [&](const TrackedRevision& r) {
    // Touching means a real overlap: a deletion that ends where the selection starts is left
    // alone, while a bare caret strictly inside one converts it.
    return r.type == kDeletion && r.start < selEnd_ && r.end > selStart_;
  };
  for (const TrackedRevision& r : revisions_)
    if (touches(r)) struck_.push_back(r);
  std::erase_if(revisions_, touches);
  // Moved last, because touches reads the selection. For a selection from 4 to 9 the caret lands
  // on 8 when normal and on 9 otherwise; the test for 0 prevents a wrap.
  const std::size_t caret = normal && selEnd_ > 0 ? selEnd_ - 1 : selEnd_;
  Select(caret, caret);
}

void Document::AddDecoration(int code, std::size_t start, std::size_t end) {
  start = std::min(start, Length());
  end = std::min(end, Length());
  if (end < start) std::swap(start, end);
  if (code == 3) {
    highlights_.Assign(start, end, 7);
    return;
  }
  if (code != 1 && code != 2 && code != 4) return;
  const int bit = 1 << code;
  // Each stretch keeps the decorations it had and gains this one.
  std::size_t at = start;
  // Walks the existing spans and fills the gaps between them with the bare bit. If 3 to 6 holds 4
  // (code 2), adding code 1 over 2 to 8 gives 2 to 3 the value 2, 3 to 6 the value 6 and, after
  // the loop, 6 to 8 the value 2.
  for (const auto& span : decorations_.Spans(Length())) {
    if (span.end <= at) continue;
    if (span.begin >= end) break;
    if (span.begin > at) decorations_.Assign(at, span.begin, bit);
    const std::size_t to = std::min(span.end, end);
    decorations_.Assign(std::max(span.begin, at), to, span.value | bit);
    at = to;
  }
  if (at < end) decorations_.Assign(at, end, bit);
}

std::vector<std::pair<std::size_t, std::size_t>> Document::Decorated(int code) const {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  if (code == 3) {
    // Neighbouring stretches of different colours stay separate pairs here.
    for (const auto& span : highlights_.Spans(Length())) out.emplace_back(span.begin, span.end);
    return out;
  }
  if (code != 1 && code != 2 && code != 4) return out;
  for (const auto& span : decorations_.Spans(Length())) {
    if ((span.value & (1 << code)) == 0) continue;
    // Spans split where any decoration changes, so neighbours that both carry the bit are joined:
    // values 2, 6 and 2 over 2 to 3, 3 to 6 and 6 to 8 give code 1 the single stretch 2 to 8.
    if (!out.empty() && out.back().second == span.begin) {
      out.back().second = span.end;  // the same decoration goes on under another mix
    } else {
      out.emplace_back(span.begin, span.end);
    }
  }
  return out;
}
