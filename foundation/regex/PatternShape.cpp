#include "foundation/regex/PatternShape.h"

namespace {

constexpr std::size_t kNone = std::u16string_view::npos;

// What one scan of a pattern's top level found.
struct Scan {
  bool followed = true;       // every construct was one whose reach the scan follows
  bool topLevelBar = false;   // "|" outside every group
  bool lookAhead = false;     // "(?=", "(?!"
  bool lookBehind = false;    // "(?<=", "(?<!"
  bool endAssertion = false;  // "\z", "\Z"
  bool searchStart = false;   // "\G"
  bool endsWithTopLevelDollar = false;
};

std::u16string_view UpToNul(std::u16string_view p) { return p.substr(0, p.find(u'\0')); }

// Escapes whose operand the scan would have to parse ("\c)" is a control
// character, not a closing parenthesis) or whose reach it does not follow.
bool UnfollowedEscape(char16_t c) { return c == u'c' || c == u'C' || c == u'M' || c == u'g'; }

// One past the class that opens at `at` ("["), or kNone for a class the scan
// does not follow (unterminated, or beginning with "]").
std::size_t ClassEnd(std::u16string_view p, std::size_t at) {
  std::size_t i = at + 1;
  auto opens = [&] {
    if (i < p.size() && p[i] == u'^') ++i;
    return !(i < p.size() && p[i] == u']');
  };
  if (!opens()) return kNone;
  int depth = 1;
  while (i < p.size()) {
    const char16_t c = p[i];
    if (c == u'\\') {
      if (i + 1 >= p.size() || UnfollowedEscape(p[i + 1])) return kNone;
      i += 2;
    } else if (c == u'[') {
      ++depth;
      ++i;
      if (!opens()) return kNone;
    } else if (c == u']') {
      ++i;
      if (--depth == 0) return i;
    } else {
      ++i;
    }
  }
  return kNone;
}

bool IsNameChar(char16_t c) {
  return c == u'_' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
         c >= 0x80;
}

// Handles the "(" at `i`; returns the index after the group's opening, or
// kNone for a group kind the scan does not follow.
std::size_t GroupOpening(std::u16string_view p, std::size_t i, Scan& s) {
  if (i + 1 >= p.size() || p[i + 1] != u'?') return i + 1;
  if (i + 2 >= p.size()) return kNone;
  const char16_t k = p[i + 2];
  if (k == u':' || k == u'>') return i + 3;
  if (k == u'=' || k == u'!') {
    s.lookAhead = true;
    return i + 3;
  }
  if (k == u'<' || k == u'\'') {
    if (k == u'<' && i + 3 < p.size() && (p[i + 3] == u'=' || p[i + 3] == u'!')) {
      s.lookBehind = true;
      return i + 4;
    }
    const char16_t close = k == u'<' ? u'>' : u'\'';
    std::size_t j = i + 3;
    while (j < p.size() && IsNameChar(p[j])) ++j;
    if (j == i + 3 || j >= p.size() || p[j] != close) return kNone;
    return j + 1;
  }
  return kNone;  // options, comments, conditionals, absent groups
}

Scan ScanPattern(std::u16string_view p) {
  Scan s;
  int depth = 0;
  std::size_t i = 0;
  while (i < p.size()) {
    const char16_t c = p[i];
    if (c == u'\\') {
      if (i + 1 >= p.size() || UnfollowedEscape(p[i + 1])) {
        s.followed = false;
        return s;
      }
      const char16_t e = p[i + 1];
      if (e == u'z' || e == u'Z') s.endAssertion = true;
      if (e == u'G') s.searchStart = true;
      i += 2;
    } else if (c == u'[') {
      i = ClassEnd(p, i);
      if (i == kNone) {
        s.followed = false;
        return s;
      }
    } else if (c == u'(') {
      i = GroupOpening(p, i, s);
      if (i == kNone) {
        s.followed = false;
        return s;
      }
      ++depth;
    } else if (c == u')') {
      if (--depth < 0) {
        s.followed = false;
        return s;
      }
      ++i;
    } else {
      if (c == u'|' && depth == 0) s.topLevelBar = true;
      if (c == u'$' && depth == 0 && i + 1 == p.size()) s.endsWithTopLevelDollar = true;
      ++i;
    }
  }
  if (depth != 0) s.followed = false;
  return s;
}

}  // namespace

std::optional<LineEndShape> LineEndAnchoredShape(std::u16string_view pattern) {
  const Scan s = ScanPattern(UpToNul(pattern));
  if (!s.followed || s.topLevelBar || !s.endsWithTopLevelDollar) return std::nullopt;
  return LineEndShape{s.lookAhead || s.endAssertion};
}

std::optional<LineStartClassRun> LineStartClassRunShape(std::u16string_view pattern) {
  const std::u16string_view p = UpToNul(pattern);
  if (p.size() < 4 || p[0] != u'^' || p[1] != u'[') return std::nullopt;
  const std::size_t classEnd = ClassEnd(p, 1);
  if (classEnd == kNone || classEnd >= p.size() || p[classEnd] != u'+') return std::nullopt;
  std::size_t restAt = classEnd + 1;
  if (restAt < p.size() && p[restAt] == u'+') return std::nullopt;  // possessive: no giving back
  if (restAt < p.size() && p[restAt] == u'?') ++restAt;             // lazy: the same matches exist
  const std::u16string_view rest = p.substr(restAt);
  // A quantifier on the quantified class is no pattern of its own.
  if (!rest.empty() && std::u16string_view(u"*+?{").find(rest.front()) != std::u16string_view::npos)
    return std::nullopt;
  const Scan s = ScanPattern(rest);
  if (!s.followed || s.topLevelBar || s.lookBehind || s.searchStart) return std::nullopt;
  return LineStartClassRun{std::u16string(p.substr(1, classEnd - 1)), std::u16string(rest)};
}
