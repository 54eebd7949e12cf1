/*
 * Stores text in one vector with an unused stretch, from gapStart_ up to gapEnd_, where the last
 * edit took place. Insert makes the gap large enough, moves it to the position and fills its
 * front; Erase moves it and widens it over the removed units. Reads add the gap's size to
 * positions at or after gapStart_.
 */
#include "host/vnword/GapBuffer.h"

#include <algorithm>
#include <cstring>

GapBuffer::GapBuffer(std::u16string_view text) { Insert(0, text); }

char16_t GapBuffer::At(std::size_t pos) const {
  return pos < gapStart_ ? buffer_[pos] : buffer_[pos + GapSize()];
}

GapBuffer::Pieces GapBuffer::View(std::size_t pos, std::size_t count) const {
  const std::size_t length = Length();
  pos = std::min(pos, length);
  // Clamping against what remains, not computing pos + count first, keeps a huge count from
  // overflowing.
  count = std::min(count, length - pos);
  Pieces pieces;
  const std::size_t end = pos + count;
  // With the gap at 5, View(3, 4) puts units 3 and 4 in front and 5 and 6 in back.
  if (pos < gapStart_) {
    const std::size_t stop = std::min(end, gapStart_);
    pieces.front = std::u16string_view(buffer_.data() + pos, stop - pos);
  }
  if (end > gapStart_) {
    const std::size_t from = std::max(pos, gapStart_);
    pieces.back = std::u16string_view(buffer_.data() + from + GapSize(), end - from);
  }
  return pieces;
}

std::u16string GapBuffer::Text(std::size_t pos, std::size_t count) const {
  const Pieces pieces = View(pos, count);
  std::u16string out;
  out.reserve(pieces.front.size() + pieces.back.size());
  out.append(pieces.front);
  out.append(pieces.back);
  return out;
}

void GapBuffer::MoveGap(std::size_t pos) {
  if (pos < gapStart_) {
    const std::size_t n = gapStart_ - pos;
    // The ranges overlap when n exceeds the gap's size, so memmove is needed, not memcpy.
    std::memmove(buffer_.data() + gapEnd_ - n, buffer_.data() + pos, n * sizeof(char16_t));
    gapStart_ -= n;
    gapEnd_ -= n;
  } else if (pos > gapStart_) {
    const std::size_t n = pos - gapStart_;
    std::memmove(buffer_.data() + gapStart_, buffer_.data() + gapEnd_, n * sizeof(char16_t));
    gapStart_ += n;
    gapEnd_ += n;
  }
}

void GapBuffer::Reserve(std::size_t extra) {
  if (GapSize() >= extra) return;
  const std::size_t length = Length();
  // Growing by an eighth spares long texts frequent reallocation: 800 units get a gap of at least
  // 100, 100 units one of 64.
  const std::size_t newGap = std::max<std::size_t>(extra, std::max<std::size_t>(64, length / 8));
  std::vector<char16_t> grown(length + newGap);
  std::copy(buffer_.begin(), buffer_.begin() + gapStart_, grown.begin());
  std::copy(buffer_.begin() + gapEnd_, buffer_.end(), grown.begin() + gapStart_ + newGap);
  buffer_ = std::move(grown);
  gapEnd_ = gapStart_ + newGap;
}

// The text must not be a view into this buffer: Reserve may replace the storage and MoveGap shift
// it before the copy.
void GapBuffer::Insert(std::size_t pos, std::u16string_view text) {
  if (text.empty()) return;
  pos = std::min(pos, Length());
  Reserve(text.size());
  MoveGap(pos);
  std::copy(text.begin(), text.end(), buffer_.begin() + gapStart_);
  gapStart_ += text.size();
}

void GapBuffer::Erase(std::size_t pos, std::size_t count) {
  const std::size_t length = Length();
  pos = std::min(pos, length);
  count = std::min(count, length - pos);
  if (count == 0) return;
  MoveGap(pos);
  // The removed units stay in storage as part of the gap; erasing never shrinks the vector.
  gapEnd_ += count;
}
