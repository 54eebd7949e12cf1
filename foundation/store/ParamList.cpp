/*
 * Packs key and value pairs into one string and looks them up again by plain text search. Adding
 * escapes the value against the current separator, and the lookup cuts out the raw value before it
 * undoes the escapes, so both must run with the same separator.
 */
#include "foundation/store/ParamList.h"

#include <optional>

#include "foundation/strings/Numbers.h"

namespace {

constexpr char16_t kEscape = u'\uFDD0';
// Ends an item of the menu string that carries a packed text as a line.
constexpr std::u16string_view kMenuItemSeparator = u"\\~+:+|\\";

bool StartsAt(std::u16string_view text, std::size_t at, std::u16string_view part) {
  return !part.empty() && text.substr(at, part.size()) == part;
}

// The value with every character that a reader would take for structure
// replaced by its escape. `separator` follows the value in the packed text,
// so a separator that begins inside the value and ends in the one that
// follows counts as well.
std::u16string Escaped(std::u16string_view value, std::u16string_view separator) {
  // With separator "@||@", the value "a@||" alone holds no separator, but the packed "a@||@||@"
  // has one at index 1. Searching value plus separator finds it, and the "@" is escaped.
  std::u16string followed(value);
  followed.append(separator);
  std::u16string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char16_t c = value[i];
    char16_t code = 0;
    if (c == kEscape) code = u'0';
    else if (c == u'\r') code = u'1';
    else if (StartsAt(followed, i, separator)) code = u'2';
    else if (StartsAt(followed, i, kMenuItemSeparator)) code = u'3';
    if (code == 0) {
      out += c;
    } else {
      // Replacing the first character is enough to break the match; the rest of the separator is
      // copied as ordinary text.
      out += kEscape;
      out += code;
    }
  }
  return out;
}

std::u16string Unescaped(std::u16string_view text, std::u16string_view separator) {
  if (text.find(kEscape) == std::u16string_view::npos) return std::u16string(text);
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // A U+FDD0 in last place has no digit behind it; code 0 then lets it through unchanged.
    const char16_t code = i + 1 < text.size() && c == kEscape ? text[i + 1] : u'\0';
    std::optional<char16_t> plain;
    if (code == u'0') plain = kEscape;
    else if (code == u'1') plain = u'\r';
    else if (code == u'2' && !separator.empty()) plain = separator.front();
    else if (code == u'3') plain = kMenuItemSeparator.front();
    if (plain) {
      out += *plain;
      // Skips the digit, which belongs to the escape and is not text.
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

void CParamList::Clear() { Set(u"@||@"); }

void CParamList::Set(std::u16string_view separator) {
  Text.assign(separator);
  Separator.assign(separator);
}

void CParamList::Add(std::u16string_view key, std::u16string_view value) {
  Text.append(key).append(u"=").append(Escaped(value, Separator)).append(Separator);
}

void CParamList::AddNumber(std::u16string_view key, std::int64_t number) {
  Add(key, IntToStrSigned(number));
}

void CParamList::AddEntry(std::u16string_view entry) { Text.append(entry).append(Separator); }

std::u16string CParamList::GetValueSep(std::u16string_view key, bool& found) const {
  // The leading separator ties the match to the start of an entry, so looking up "Code" does not
  // hit "XCode=".
  std::u16string needle = Separator;
  needle.append(key).append(u"=");
  const auto at = Text.find(needle);
  found = at != std::u16string::npos;
  if (!found) return {};
  const auto begin = at + needle.size();
  // An empty separator would be found at `begin` itself and cut every value to nothing, so the
  // value then runs to the end of Text.
  const auto end = Separator.empty() ? std::u16string::npos : Text.find(Separator, begin);
  const std::u16string_view value = std::u16string_view(Text).substr(
      begin, end == std::u16string::npos ? std::u16string::npos : end - begin);
  return Unescaped(value, Separator);
}

std::u16string CParamList::GetValue(std::u16string_view key) const {
  bool found = false;
  return GetValueSep(key, found);
}
