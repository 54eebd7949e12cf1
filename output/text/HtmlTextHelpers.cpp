/*
 * Stateless text functions for building HTML: joining characters with a separator, finding which
 * tags are open at a position, making image paths relative and writing numeric character
 * references. The tag functions build on one backward search, LastWithin, run once for the opening
 * and once for the closing tag. The path function climbs from the page's folder until the image
 * lies below it, and NetworkShareRootLength sets where that climb must stop.
 */
#include "output/text/HtmlTextHelpers.h"

namespace {

char16_t LowerAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

bool EqualsAt(std::u16string_view text, std::size_t at, std::u16string_view tag) {
  // There is no bounds check: the caller must ensure that at + tag.size() lies within the text, as
  // LastWithin does through its limit.
  for (std::size_t k = 0; k < tag.size(); ++k) {
    if (LowerAscii(text[at + k]) != LowerAscii(tag[k])) return false;
  }
  return true;
}

// Start of the last occurrence of `tag` that ends within the first `limit`
// code units, or npos.
std::size_t LastWithin(std::u16string_view text, std::size_t limit, std::u16string_view tag) {
  if (tag.empty() || tag.size() > limit) return std::u16string_view::npos;
  // `at` starts one past the last candidate and is lowered in the condition, so start 0 is tested
  // without the unsigned index wrapping. For limit 7 and a tag of 3 the first start tried is 4.
  for (std::size_t at = limit - tag.size() + 1; at-- > 0;) {
    if (EqualsAt(text, at, tag)) return at;
  }
  return std::u16string_view::npos;
}

}  // namespace

std::u16string TagTolerantPattern(std::u16string_view text, std::u16string_view separator) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A low surrogate right after a high one is the second half of a character; a separator there
    // would split it.
    const bool pairTail = i > 0 && text[i] >= 0xDC00 && text[i] <= 0xDFFF && text[i - 1] >= 0xD800 &&
                          text[i - 1] <= 0xDBFF;
    if (i > 0 && !pairTail) out += separator;
    out += text[i];
  }
  return out;
}

bool HtmlTagOpenAt(std::u16string_view text, std::int64_t position, std::u16string_view openTag,
                   std::u16string_view closeTag) {
  if (position <= 0 || openTag.empty()) return false;
  const std::size_t limit =
      static_cast<std::uint64_t>(position) < text.size() ? static_cast<std::size_t>(position) : text.size();
  const std::size_t open = LastWithin(text, limit, openTag);
  if (open == std::u16string_view::npos) return false;
  const std::size_t close = LastWithin(text, limit, closeTag);
  // An empty closing tag is never found, so it leaves the opening tag open.
  return close == std::u16string_view::npos || open > close;
}

std::u16string HtmlOpenDecorationTags(std::u16string_view text, std::int64_t position) {
  std::u16string tags;
  if (HtmlTagOpenAt(text, position, u"<U>", u"</U>")) tags += u"<U>";
  if (HtmlTagOpenAt(text, position, u"<I>", u"</I>")) tags += u"<I>";
  return tags;
}

std::size_t NetworkShareRootLength(std::u16string_view path) {
  if (path.size() < 2 || path[0] != u'\\' || path[1] != u'\\') return 0;
  const std::size_t server = path.find(u'\\', 2);
  if (server == std::u16string_view::npos) return path.size();
  // For "\\srv\share\dir" the server ends at 5 and the share at 11, so 11 is returned.
  const std::size_t share = path.find(u'\\', server + 1);
  return share == std::u16string_view::npos ? path.size() : share;
}

std::u16string MakeRelativeImagePath(std::u16string_view folder, std::u16string_view imagePath) {
  if (imagePath.empty()) return u"(error) Url UnDefined";
  std::u16string_view f = folder;
  if (!f.empty() && f.back() == u'\\') f.remove_suffix(1);
  const std::size_t floor = NetworkShareRootLength(f);
  std::u16string up;
  bool common = false;
  for (;;) {
    // The backslash after the prefix must be there, or the folder "C:\case1" would match
    // "C:\case10\1.png".
    if (imagePath.size() > f.size() && imagePath.substr(0, f.size()) == f && imagePath[f.size()] == u'\\') {
      common = true;
      break;
    }
    const std::size_t last = f.rfind(u'\\');
    if (last == std::u16string_view::npos) break;
    if (floor > 0 && f.size() <= floor) break;  // \\server\share is the top of a network path
    // One "..\" for each folder left: from "C:\patent\case1" to "C:\patent\img\1.png" the first
    // step reaches "C:\patent", which matches, and the result is "..\img\1.png".
    up += u"..\\";
    f = f.substr(0, last);
  }
  // An empty `f` can match a path that begins with a backslash, but it names no shared folder, so
  // the path stays unchanged.
  if (!common || f.empty()) return std::u16string(imagePath);
  std::u16string_view rest = imagePath.substr(f.size());
  if (!rest.empty() && rest.front() == u'\\') rest.remove_prefix(1);
  return up + std::u16string(rest);
}

std::string AnsiCharacterReference(char32_t code) {
  if (code >= 0xD800 && code <= 0xDFFF) return "?";
  return "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
}
