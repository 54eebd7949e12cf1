// host/vnword/IntervalMap.h - a value per character, stored as runs.
//
// Highlights and character formats of the document: each character has a value,
// T{} meaning "none". Only the places where the value changes are stored, so a
// document with a few marked words costs a few entries however long it is.
// Edits shift the runs after them: O(number of runs after the edit).
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

template <typename T>
class IntervalMap {
 public:
  struct Span {
    std::size_t begin;
    std::size_t end;
    T value;
    bool operator==(const Span&) const = default;
  };

  /// The value of the character at pos (T{} where nothing was assigned).
  [[nodiscard]] T At(std::size_t pos) const {
    auto it = std::upper_bound(runs_.begin(), runs_.end(), pos,
                               [](std::size_t p, const Run& r) { return p < r.start; });
    return it == runs_.begin() ? T{} : std::prev(it)->value;
  }

  /// Gives [begin, end) the value; an empty range changes nothing.
  void Assign(std::size_t begin, std::size_t end, const T& value) {
    if (begin >= end) return;
    const T after = At(end);
    auto first = LowerBound(begin);
    auto last = LowerBound(end);
    if (last != runs_.end() && last->start == end) {
      // The run starting at end keeps its own value.
      runs_.erase(first, last);
      runs_.insert(LowerBound(begin), Run{begin, value});
    } else {
      runs_.erase(first, last);
      auto at = runs_.insert(LowerBound(begin), Run{begin, value});
      runs_.insert(std::next(at), Run{end, after});
    }
    Normalise();
  }

  /// Text of count units was inserted before pos: it takes the value of the
  /// character before it (of the one after it at the start of the text).
  void Insert(std::size_t pos, std::size_t count) {
    if (count == 0) return;
    for (Run& r : runs_) {
      if (r.start > pos || (r.start == pos && pos > 0)) r.start += count;
    }
  }

  /// [pos, pos + count) was removed.
  void Erase(std::size_t pos, std::size_t count) {
    if (count == 0) return;
    const std::size_t end = pos + count;
    const T after = At(end);
    auto first = LowerBound(pos);
    auto last = LowerBound(end);
    const bool keepBoundary = last == runs_.end() || last->start != end;
    last = runs_.erase(first, last);
    for (auto it = last; it != runs_.end(); ++it) it->start -= count;
    if (keepBoundary) runs_.insert(LowerBound(pos), Run{pos, after});
    Normalise();
  }

  /// The stretches whose value is not T{}, in text order.
  [[nodiscard]] std::vector<Span> Spans(std::size_t textLength) const {
    std::vector<Span> out;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
      if (runs_[i].value == T{}) continue;
      const std::size_t end = i + 1 < runs_.size() ? runs_[i + 1].start : textLength;
      if (runs_[i].start < end) out.push_back(Span{runs_[i].start, end, runs_[i].value});
    }
    return out;
  }

 private:
  struct Run {
    std::size_t start;
    T value;
  };

  typename std::vector<Run>::iterator LowerBound(std::size_t pos) {
    return std::lower_bound(runs_.begin(), runs_.end(), pos,
                            [](const Run& r, std::size_t p) { return r.start < p; });
  }

  // Drops runs that repeat the value before them (T{} before the first).
  void Normalise() {
    std::vector<Run> kept;
    kept.reserve(runs_.size());
    T previous{};
    for (const Run& r : runs_) {
      if (!kept.empty() && kept.back().start == r.start) kept.pop_back();
      previous = kept.empty() ? T{} : kept.back().value;
      if (r.value == previous) continue;
      kept.push_back(r);
    }
    runs_ = std::move(kept);
  }

  std::vector<Run> runs_;
};
