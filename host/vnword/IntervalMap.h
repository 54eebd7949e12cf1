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
    const bool endHasRun = last != runs_.end() && last->start == end;
    const auto at = runs_.erase(first, last) - runs_.begin();
    runs_.insert(runs_.begin() + at, Run{begin, value});
    // The run starting at end keeps its own value; otherwise the old value resumes there.
    if (!endHasRun) runs_.insert(runs_.begin() + at + 1, Run{end, after});
    NormaliseNear(static_cast<std::size_t>(at), static_cast<std::size_t>(at) + 2);
  }

  /// Text of count units was inserted before pos: it takes the value of the
  /// character before it (of the one after it at the start of the text).
  void Insert(std::size_t pos, std::size_t count) {
    if (count == 0) return;
    for (auto it = LowerBound(pos); it != runs_.end(); ++it) {
      if (it->start > pos || pos > 0) it->start += count;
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
    const auto at = static_cast<std::size_t>(last - runs_.begin());
    if (keepBoundary) runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(at), Run{pos, after});
    NormaliseNear(at, at + 1);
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

  // Drops runs that share their start with the next (the later one stays)
  // and runs that repeat the value before them (T{} before the first). Only
  // the runs [from, to) were changed: the ones before them hold already, and
  // once a run past the changed ones agrees with the run kept before it, so
  // do all that follow. Cost: the changed runs plus one move of the tail when
  // a run is dropped.
  void NormaliseNear(std::size_t from, std::size_t to) {
    std::size_t out = from > 0 ? from - 1 : 0;
    std::size_t i = out;
    for (; i < runs_.size(); ++i) {
      const Run r = runs_[i];
      const bool sameStart = out > 0 && runs_[out - 1].start == r.start;
      const T previous = out > 0 ? runs_[out - 1].value : T{};
      if (i >= to && !sameStart && r.value != previous) break;
      if (sameStart) --out;
      if (r.value == (out > 0 ? runs_[out - 1].value : T{})) continue;
      runs_[out++] = r;
    }
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(out),
                runs_.begin() + static_cast<std::ptrdiff_t>(i));
  }

  std::vector<Run> runs_;
};
