// host/vnword/GapBuffer.h - editable UTF-16 text with a movable gap.
//
// The Word side's document text. An edit at position p moves the gap to p
// (cost: the distance moved) and then inserts or removes in place, so a run of
// edits that walks through the text in order costs about its own size, never a
// copy of the whole text. Positions and lengths are UTF-16 code units.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class GapBuffer {
 public:
  GapBuffer() = default;
  explicit GapBuffer(std::u16string_view text);

  /// Number of code units held.
  [[nodiscard]] std::size_t Length() const { return buffer_.size() - GapSize(); }

  /// The code unit at pos; pos must be below Length().
  [[nodiscard]] char16_t At(std::size_t pos) const;

  /// [pos, pos + count), both clamped to the text, as the part in front of
  /// the gap and the part behind it (either may be empty). The views hold
  /// until the next edit. O(1).
  struct Pieces {
    std::u16string_view front, back;
  };
  [[nodiscard]] Pieces View(std::size_t pos, std::size_t count) const;

  /// A copy of [pos, pos + count), both clamped to the text. O(count).
  [[nodiscard]] std::u16string Text(std::size_t pos, std::size_t count) const;

  /// The whole text as one string. O(Length()).
  [[nodiscard]] std::u16string Text() const { return Text(0, Length()); }

  /// Inserts text before pos (clamped to Length()).
  void Insert(std::size_t pos, std::u16string_view text);

  /// Removes [pos, pos + count), both clamped to the text.
  void Erase(std::size_t pos, std::size_t count);

 private:
  [[nodiscard]] std::size_t GapSize() const { return gapEnd_ - gapStart_; }
  void MoveGap(std::size_t pos);
  void Reserve(std::size_t extra);

  std::vector<char16_t> buffer_;
  std::size_t gapStart_ = 0;
  std::size_t gapEnd_ = 0;
};
