// foundation/regex/TextEndPattern.cpp - searching only the end of a long text for a pattern anchored at a line end.
#include "foundation/regex/TextEndPattern.h"

#include <optional>
#include <utility>

#include "foundation/regex/PatternShape.h"
#include "foundation/regex/Regex.h"
#include "foundation/regex/UnitScan.h"
#include "foundation/strings/Surrogates.h"

bool LineEndOnlyAtTextEnd(std::u16string_view text) {
  return unit_scan::FindEither(text, u'\n', u'\0') == text.size();
}

namespace {

// The "\z" form of `pattern` when it has the shape and `text` its only line
// end at its end; nullopt otherwise.
std::optional<std::u16string> TextEndForm(std::u16string_view pattern, std::u16string_view text) {
  const std::u16string_view p = pattern.substr(0, pattern.find(u'\0'));
  if (!LineEndAnchoredShape(p) || !LineEndOnlyAtTextEnd(text)) return std::nullopt;
  // The shape's last top-level item is the "$": the pattern's last unit.
  return u"(?:" + std::u16string(p.substr(0, p.size() - 1)) + u")\\z";
}

}  // namespace

std::u16string TextEndPattern(std::u16string_view pattern, std::u16string_view text) {
  std::optional<std::u16string> form = TextEndForm(pattern, text);
  return form ? std::move(*form) : std::u16string(pattern);
}

std::u16string TextEndFirstMatch(std::u16string_view pattern, const std::u16string& text) {
  CRegex re;
  const std::optional<std::u16string> form = TextEndForm(pattern, text);
  if (!form) return re.ExecuteFirst(std::u16string(pattern), text) > 0 ? re.MatchValue(0) : std::u16string();
  const std::u16string& atEnd = *form;
  // The search begins behind the last unit that no match can step over.
  std::size_t from = text.size();
  const std::size_t stop = text.size() > kTextEndReadBack ? text.size() - kTextEndReadBack : 0;
  for (; from > stop; --from) {
    const bool highInFront = from >= 2 && utf16::IsHighSurrogate(text[from - 2]);
    if (!highInFront && !PatternMayConsume(atEnd, text[from - 1])) break;
  }
  if (from == stop && stop > 0) from = 0;  // none found that far back: the whole text
  return re.ExecuteFirstFrom(atEnd, text, static_cast<std::int64_t>(from)) > 0 ? re.MatchValue(0)
                                                                              : std::u16string();
}
