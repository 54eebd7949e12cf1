// doctools/paragraphs/OffsetShift.cpp - where an offset of the text as read stands after a tool's edits.
#include "doctools/paragraphs/OffsetShift.h"

#include <algorithm>

void OffsetShift::Add(std::int64_t start, std::int64_t oldLength, std::int64_t newLength) {
  edits_.push_back({start, oldLength, newLength});
  total_ += newLength - oldLength;
}

std::int64_t OffsetShift::Map(std::int64_t offset) const {
  std::int64_t change = 0;
  for (const Edit& e : edits_) {
    if (e.Start + e.OldLength <= offset) {
      change += e.NewLength - e.OldLength;
    } else {
      if (e.Start < offset) return e.Start + change + std::min(offset - e.Start, e.NewLength);
      break;
    }
  }
  return offset + change;
}
