// claims/wording/WordingText.cpp - small text tools shared by the parts of the claim wording engine.
#include "claims/wording/WordingText.h"

#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"

// Wraps regex searches and string comparisons so that callers get a usable text or a plain yes or
// no, with failure folded into "unchanged", "" or false. Each call builds its own CRegex, so no
// match state passes from one call to the next.
std::u16string RegexReplaceOrKeep(const std::u16string& pattern, const std::u16string& text,
                                  const std::u16string& replacement) {
  CRegex re;
  bool replaced = false;
  std::u16string out = re.ReplaceCount(pattern, text, replacement, replaced);
  return replaced ? out : text;
}

std::u16string LiteralReplacement(const std::u16string& text) {
  if (InStr(text, u"$") < 0) return text;
  std::u16string out;
  out.reserve(text.size() + 4);
  for (char16_t c : text) {
    // The backslash is escaped too, so a\b$ becomes a\\b\$, while a\b was already returned as it
    // is above.
    if (c == u'\\' || c == u'$') out += u'\\';
    out += c;
  }
  return out;
}

std::u16string FirstGroup(const std::u16string& pattern, const std::u16string& text) {
  CRegex re;
  // A pattern without a group also gives "", even when it matches.
  if (re.ExecuteFirst(pattern, text) == 0 || re.SubMatchCount(0) < 1) return u"";
  return re.SubMatchValue(0, 0);
}

bool Matches(const std::u16string& pattern, const std::u16string& text) {
  CRegex re;
  return re.Test(pattern, text);
}

bool EndsWith(const std::u16string& text, const std::u16string& tail) {
  // The length test comes first because the unsigned subtraction would wrap for a longer tail. An
  // empty tail always fits.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
