/*
 * Cuts, searches, replaces and cleans UTF-16 text by code unit. The cutting functions take views
 * and return new strings, whereas ReplaceAll, MakeLower and ReverseInPlace change their argument.
 * Larger operations are built from smaller ones: ReplaceAllWaveDash runs ReplaceAll up to three
 * times, and ExtractFirstBlock passes its text through LeftOfFirst, TrimSpaces and ReplaceAll.
 */
#include "foundation/strings/StringOps.h"

#include <algorithm>
#include <limits>
#include <new>

namespace {

constexpr char16_t kSpace = u' ';
constexpr char16_t kIdeographicSpace = u'\u3000';
constexpr char16_t kCr = u'\r';

std::u16string Whole(std::u16string_view text) { return std::u16string(text); }

}  // namespace

// start is 1-based and may be zero or negative; length 0 means "to the end". Mid(u"abcde", 2, 3)
// has room 4, sets end to 4 and returns positions 2 to 4, "bcd".
std::u16string Mid(std::u16string_view text, std::int64_t start, std::uint64_t length) {
  const auto size = static_cast<std::int64_t>(text.size());
  if (start > size) return {};

  // Last 1-based position taken, computed without ever forming start + length
  // (which could overflow): a length past the end means "to the end".
  std::int64_t end = size;
  if (length != 0) {
    if (start >= 1) {
      const auto room = static_cast<std::uint64_t>(size - (start - 1));
      if (length <= room) end = start - 1 + static_cast<std::int64_t>(length);
    } else {
      // Positions start..0 do not exist; `before` counts them (fits in uint64).
      const std::uint64_t before = 1u - static_cast<std::uint64_t>(start);
      if (length <= before) return {};
      const std::uint64_t taken = length - before;
      if (taken < static_cast<std::uint64_t>(size)) end = static_cast<std::int64_t>(taken);
    }
  }
  const std::int64_t first = std::max<std::int64_t>(start, 1);
  // Reached with end 0 and first 1 when text is empty and start is below 1.
  if (end < first) return {};
  return std::u16string(text.substr(static_cast<std::size_t>(first - 1),
                                    static_cast<std::size_t>(end - first + 1)));
}

std::u16string Left(std::u16string_view text, std::uint64_t n) {
  return std::u16string(text.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(n, text.size()))));
}

std::u16string LeftWhole(std::u16string_view text, std::uint64_t n) {
  std::size_t keep = static_cast<std::size_t>(std::min<std::uint64_t>(n, text.size()));
  // A cut between a high and a low surrogate would leave half a character, so one unit less is
  // kept: "a" followed by a pair, with n 2, gives "a". A lone surrogate is not treated as a pair.
  const bool cutsPair = keep > 0 && keep < text.size() && text[keep - 1] >= 0xD800 && text[keep - 1] <= 0xDBFF &&
                        text[keep] >= 0xDC00 && text[keep] <= 0xDFFF;
  if (cutsPair) --keep;
  return std::u16string(text.substr(0, keep));
}

std::u16string Right(std::u16string_view text, std::uint64_t n) {
  // Returning here also keeps the unsigned subtraction below from wrapping.
  if (n >= text.size()) return Whole(text);
  return std::u16string(text.substr(text.size() - static_cast<std::size_t>(n)));
}

std::u16string DropLeft(std::u16string_view text, std::uint64_t n) {
  if (n >= text.size()) return {};
  return std::u16string(text.substr(static_cast<std::size_t>(n)));
}

std::u16string DropRight(std::u16string_view text, std::uint64_t n) {
  if (n >= text.size()) return {};
  return std::u16string(text.substr(0, text.size() - static_cast<std::size_t>(n)));
}

std::int64_t InStr(std::u16string_view text, std::u16string_view find) {
  // An empty find matches at 0, even in an empty text.
  const auto p = text.find(find);
  return p == std::u16string_view::npos ? -1 : static_cast<std::int64_t>(p);
}

std::u16string LeftOfFirst(std::u16string_view text, std::u16string_view sep) {
  // An empty sep is found at 0 and gives "", while the backward search in LeftOfLast finds it at
  // the end and gives the whole text.
  const auto p = text.find(sep);
  if (p == std::u16string_view::npos) return Whole(text);
  return std::u16string(text.substr(0, p));
}

std::u16string RightOfFirst(std::u16string_view text, std::u16string_view sep) {
  const auto p = text.find(sep);
  // A missing separator gives the whole text, not "", so the result alone does not tell whether
  // sep was there.
  if (p == std::u16string_view::npos) return Whole(text);
  return std::u16string(text.substr(p + sep.size()));
}

// All occurrences have the same length, so the one that starts furthest right
// is also the one that ends furthest right: a backward search gives the same
// cut as searching the reversed text, without the reversed copies.
std::u16string LeftOfLast(std::u16string_view text, std::u16string_view sep) {
  const auto p = text.rfind(sep);
  if (p == std::u16string_view::npos) return Whole(text);
  return std::u16string(text.substr(0, p));
}

std::u16string RightOfLast(std::u16string_view text, std::u16string_view sep) {
  const auto p = text.rfind(sep);
  if (p == std::u16string_view::npos) return Whole(text);
  return std::u16string(text.substr(p + sep.size()));
}

std::u16string LeftOfFirstEx(std::u16string_view text, std::u16string_view sep) { return LeftOfFirst(text, sep); }
std::u16string RightOfFirstEx(std::u16string_view text, std::u16string_view sep) { return RightOfFirst(text, sep); }
std::u16string LeftOfLastEx(std::u16string_view text, std::u16string_view sep) { return LeftOfLast(text, sep); }
std::u16string RightOfLastEx(std::u16string_view text, std::u16string_view sep) { return RightOfLast(text, sep); }

std::int64_t ReplaceAll(std::u16string& text, std::u16string_view find,
                        std::u16string_view replacement) {
  // An empty find must stop here: it would match without advancing, and the loops below would not
  // end.
  if (text.empty() || find.empty()) return 0;
  const std::u16string_view source = text;

  std::int64_t count = 0;
  // This first pass counts matches without overlap ("aa" occurs once in "aaa"), so that the exact
  // result size can be reserved.
  for (auto p = source.find(find); p != std::u16string_view::npos;
       p = source.find(find, p + find.size())) {
    ++count;
  }
  if (count == 0) return 0;

  const auto n = static_cast<std::size_t>(count);
  std::size_t size = source.size() - n * find.size();
  // Dividing instead of multiplying keeps the check itself from overflowing. For "a--b--" with
  // "--" replaced by "+", size goes from 6 - 4 = 2 to 4.
  if (replacement.size() != 0 && n > (std::u16string().max_size() - size) / replacement.size()) {
    throw std::bad_alloc();
  }
  size += n * replacement.size();

  // Built aside and swapped in, so that `find` or `replacement` may view
  // `text` and a failed allocation leaves `text` as it was.
  std::u16string result;
  result.reserve(size);
  std::size_t from = 0;
  for (auto p = source.find(find); p != std::u16string_view::npos;
       p = source.find(find, from)) {
    result.append(source.substr(from, p - from));
    result.append(replacement);
    // The search goes on in source behind the match, so inserted replacements are not searched
    // again.
    from = p + find.size();
  }
  result.append(source.substr(from));
  text.swap(result);
  return count;
}

std::u16string ReplaceAllWaveDash(std::u16string_view find, std::u16string_view replacement,
                                  std::u16string_view text) {
  std::u16string result(text);
  ReplaceAll(result, find, replacement);
  std::u16string variant(find);
  // variant is find with each U+301C turned into U+FF5E. A count of 0 means it still equals find,
  // so no second pass is needed. The mapping is one-way: a find written with U+FF5E does not match
  // U+301C.
  if (ReplaceAll(variant, u"\u301C", u"\uFF5E") > 0) ReplaceAll(result, variant, replacement);
  return result;
}

std::u16string RegexEscape(std::u16string_view text) {
  // One pass that gives what fourteen successive replacements give when the
  // backslash is doubled first: every metacharacter gets one backslash.
  constexpr std::u16string_view kMeta = u"\\$^?*+.|{}[]()";
  std::u16string result;
  result.reserve(text.size());
  for (char16_t c : text) {
    // The test looks at the input character, so an added backslash is not itself escaped: "a.b"
    // becomes "a\.b".
    if (kMeta.find(c) != std::u16string_view::npos) result.push_back(u'\\');
    result.push_back(c);
  }
  return result;
}

std::u16string TrimSpaces(std::u16string_view text) {
  constexpr char16_t kSet[] = {kSpace, kIdeographicSpace, kCr};
  const std::u16string_view set(kSet, 3);
  const auto first = text.find_first_not_of(set);
  // Must return before the length is computed from npos. Once first is found, last exists too.
  if (first == std::u16string_view::npos) return {};
  const auto last = text.find_last_not_of(set);
  return std::u16string(text.substr(first, last - first + 1));
}

std::u16string RemoveSpacesReplaceCr(std::u16string_view text, std::u16string_view crReplacement) {
  std::u16string result;
  result.reserve(text.size());
  for (char16_t c : text) {
    if (c == kSpace || c == kIdeographicSpace) continue;
    if (c == kCr) {
      // The replacement is appended unfiltered, so spaces in it are kept.
      result.append(crReplacement);
    } else {
      result.push_back(c);
    }
  }
  return result;
}

std::u16string RemoveSpacesAndCr(std::u16string_view text) { return RemoveSpacesReplaceCr(text, u""); }

std::u16string ExtractFirstBlock(std::u16string_view text) {
  // Cuts at the first form feed, then at the first "\r\r"; a missing mark cuts nothing. Trimming
  // comes last, so a text that starts with "\r\r" gives "".
  std::u16string block = TrimSpaces(LeftOfFirst(LeftOfFirst(text, u"\f"), u"\r\r"));
  // Joins a closing bracket to the line after it: "【A】\rB" becomes "【A】B". Other single CRs inside
  // the block stay.
  ReplaceAll(block, u"】\r", u"】");
  return block;
}

void MakeLower(std::u16string& text) {
  for (char16_t& c : text) {
    // Only A-Z change, independent of locale; full-width and accented letters stay as they are.
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
}

std::u16string Lowered(std::u16string_view text) {
  std::u16string s(text);
  MakeLower(s);
  return s;
}

void ReverseInPlace(std::u16string& text) { std::reverse(text.begin(), text.end()); }

std::u16string StrRepeat(std::u16string_view text, std::int64_t count) {
  if (count <= 0 || text.empty()) return {};
  const auto n = static_cast<std::uint64_t>(count);
  // The check above rules out a zero divisor here, and dividing avoids overflow in the product
  // that reserve needs.
  if (n > std::u16string().max_size() / text.size()) throw std::bad_alloc();
  std::u16string result;
  result.reserve(static_cast<std::size_t>(n) * text.size());
  for (std::uint64_t i = 0; i < n; ++i) result.append(text);
  return result;
}
