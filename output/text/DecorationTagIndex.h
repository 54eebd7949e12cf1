// output/text/DecorationTagIndex.h - the decoration open at many positions of one HTML text, in linear time.
//
// HtmlOpenDecorationTags scans the text before the position on each call; a
// caller that asks at every heading of a long text would scan it again and
// again. The index finds every <U>, </U>, <I> and </I> once (letters in any
// case) and answers each position by a binary search, with the same result as
// HtmlOpenDecorationTags (text, position).
//
//   DecorationTagIndex tags(text);
//   for (auto at : headingStarts) line += tags.OpenAt(at);
//
// The index keeps no reference to the text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class DecorationTagIndex {
 public:
  /// One pass over the text. Cost: O(n) time, memory O(number of tags).
  explicit DecorationTagIndex(std::u16string_view text);

  /// "", "<U>", "<I>" or "<U><I>": the decoration open at `position`, as
  /// HtmlOpenDecorationTags (text, position) gives it. Cost: O(log tags).
  [[nodiscard]] std::u16string OpenAt(std::int64_t position) const;

 private:
  struct Starts {
    std::vector<std::size_t> open;   // starts of the opening tag, ascending
    std::vector<std::size_t> close;  // starts of the closing tag, ascending
  };
  [[nodiscard]] static bool IsOpen(const Starts& starts, std::size_t openSize, std::size_t closeSize,
                                   std::size_t limit);

  std::size_t size_ = 0;
  Starts underline_;
  Starts italic_;
};
