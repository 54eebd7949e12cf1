// foundation/strings/MarkupText.h - a value put as text into an XML or HTML element.
//
// Element names and expressions come from the user's document and may hold
// "&", "<" or ">". Written as they are they would break an XML file or put
// markup (or a script) into a page; written as entity references they are
// read back as the same text:
//
//   u"<td>" + MarkupText(u"A&B<1>") + u"</td>"   // <td>A&amp;B&lt;1&gt;</td>
#pragma once

#include <string>
#include <string_view>

/// `value` with "&", "<" and ">" as "&amp;", "&lt;" and "&gt;"; every other
/// code unit as it is. For element content only (attribute values would also
/// need their quote escaped).
[[nodiscard]] std::u16string MarkupText(std::u16string_view value);
