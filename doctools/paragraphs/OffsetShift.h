// doctools/paragraphs/OffsetShift.h - where an offset of the text as read stands after a tool's edits.
//
// A tool reads the document once, then replaces pieces of it in text order.
// To put the caret back beside the same neighbour text it had, the offset it
// read is carried over the length changes of the edits before it:
//
//   OffsetShift shift;
//   shift.Add(10, 6, 0);          // 6 characters at 10 deleted
//   shift.Add(40, 0, 1);          // a line break inserted at 40
//   shift.Map(50) == 45;
#pragma once

#include <cstdint>
#include <vector>

class OffsetShift {
 public:
  /// Records that the `oldLength` characters at `start` (an offset of the text
  /// as read) became `newLength` characters. Edits are added in text order
  /// and do not overlap.
  void Add(std::int64_t start, std::int64_t oldLength, std::int64_t newLength);

  /// The offset in the edited text of `offset` in the text as read: moved by
  /// the length change of every edit that ends at or before it (so a caret
  /// right after an edited piece stays after it, and one at an insertion point
  /// stays before the text that followed); an offset inside a replaced piece
  /// keeps its distance from the piece's start, at most the new length.
  /// Cost: linear in the number of edits.
  [[nodiscard]] std::int64_t Map(std::int64_t offset) const;

  /// The sum of the length changes of every edit.
  [[nodiscard]] std::int64_t TotalChange() const { return total_; }

 private:
  struct Edit {
    std::int64_t Start, OldLength, NewLength;
  };
  std::vector<Edit> edits_;
  std::int64_t total_ = 0;
};
