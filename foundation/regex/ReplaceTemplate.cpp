/*
 * Builds the result in one left-to-right pass, so inserted group text is never scanned again for
 * "$" or backslashes.
 */
#include "foundation/regex/ReplaceTemplate.h"

std::u16string ExpandReplacementTemplate(std::u16string_view templ, const MatchRecList& groups) {
  if (templ.find(u'$') == std::u16string_view::npos) return std::u16string(templ);
  std::u16string out;
  out.reserve(templ.size());
  size_t i = 0;
  while (i < templ.size()) {
    const char16_t c = templ[i];
    // Past the end, U+0000 stands in; it fits no two-unit branch, so a final "$" or backslash is
    // copied.
    const char16_t next = i + 1 < templ.size() ? templ[i + 1] : u'\0';
    if (c == u'\\' && (next == u'\\' || next == u'$')) {
      out.push_back(next);
      i += 2;
    } else if (c == u'$' && next >= u'1' && next <= u'9') {
      const int64_t g = next - u'0';
      if (g < groups.Count()) out.append(groups.ItemAt(g).Text);
      i += 2;
    } else {
      out.push_back(c);
      i += 1;
    }
  }
  return out;
}
