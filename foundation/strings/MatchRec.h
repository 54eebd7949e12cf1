// foundation/strings/MatchRec.h - one matched or marked range of a text: begin, end, text.
//
// The regular-expression wrapper fills it with the byte offsets of one group
// over UTF-16LE text (-1 for a group that did not take part); search-and-mark
// code stores what it documents (e.g. a 0-based character index and a length).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct MatchRec {
  std::int64_t Begin = 0;
  std::int64_t End = 0;
  std::u16string Text;

  /// Begin 0, End 0, Text "".
  MatchRec() = default;
  /// Assigns the three fields.
  void Set(std::int64_t begin, std::int64_t end, std::u16string_view text);
};
