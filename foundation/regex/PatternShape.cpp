#include "foundation/regex/PatternShape.h"

#include <algorithm>
#include <vector>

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

namespace {

bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// One past the escape that begins at `at` ("\"), with `units` the most it
// can match; kNone for an escape the bound does not follow (back-references,
// calls, control escapes, "\R", "\X", "\K", letters it does not know).
std::size_t EscapeEnd(std::u16string_view p, std::size_t at, std::size_t& units) {
  if (at + 1 >= p.size()) return kNone;
  const char16_t e = p[at + 1];
  units = 2;
  if (std::u16string_view(u"AzZbB").find(e) != std::u16string_view::npos) {
    units = 0;
    return at + 2;
  }
  if (std::u16string_view(u"tnrfvaedDwWsShHNO").find(e) != std::u16string_view::npos) return at + 2;
  if (e == u'x' || e == u'p' || e == u'P' || e == u'o') {
    std::size_t i = at + 2;
    if (i < p.size() && p[i] == u'{') {
      const std::size_t close = p.find(u'}', i);
      if (close == std::u16string_view::npos) return kNone;
      // "\x{...}" and "\o{...}" are one character only when the braces hold
      // one code point's digits; anything else (a list of code points, or
      // text the library reads as "\x" and literals) is not followed.
      if (e == u'x' || e == u'o') {
        const std::u16string_view digits = p.substr(i + 1, close - i - 1);
        const std::u16string_view allowed = e == u'x' ? u"0123456789abcdefABCDEF" : u"01234567";
        if (digits.empty() || digits.size() > 8 || digits.find_first_not_of(allowed) != std::u16string_view::npos)
          return kNone;
      }
      return close + 1;
    }
    if (e == u'p' || e == u'P' || e == u'o') return kNone;
    while (i < p.size() && i < at + 4 && std::u16string_view(u"0123456789abcdefABCDEF").find(p[i]) != std::u16string_view::npos) ++i;
    return i;
  }
  if (e == u'u') {
    std::size_t i = at + 2;
    while (i < p.size() && i < at + 6 && std::u16string_view(u"0123456789abcdefABCDEF").find(p[i]) != std::u16string_view::npos) ++i;
    return i;
  }
  if (e == u'0') {
    std::size_t i = at + 2;
    while (i < p.size() && i < at + 4 && p[i] >= u'0' && p[i] <= u'7') ++i;
    return i;
  }
  // Other letters and digits (back-references "\1", "\k<n>", calls,
  // control escapes, "\R", "\X", "\K"): not followed.
  if (e < 0x80 && (IsAsciiDigit(e) || (e >= u'a' && e <= u'z') || (e >= u'A' && e <= u'Z'))) return kNone;
  // An escaped sign stands for itself; a surrogate pair is one character.
  return at + 2 + (e >= 0xD800 && e <= 0xDBFF && at + 2 < p.size() ? 1 : 0);
}

// The interval "{n}", "{n,m}", "{,m}" at `at`: its upper bound and one past
// it. nullopt for "{n,}" (unbounded) and for text that is no interval (then
// "{" is a literal).
struct Interval {
  bool isInterval = false;
  bool bounded = false;
  std::size_t upper = 0;
  std::size_t end = 0;
};

Interval ReadInterval(std::u16string_view p, std::size_t at) {
  Interval r;
  std::size_t i = at + 1;
  auto number = [&](std::size_t& value) {
    const std::size_t from = i;
    value = 0;
    while (i < p.size() && IsAsciiDigit(p[i]) && i - from < 6) value = value * 10 + (p[i++] - u'0');
    return i > from;
  };
  std::size_t low = 0, high = 0;
  const bool hasLow = number(low);
  if (i < p.size() && p[i] == u'}') {
    if (!hasLow) return r;
    return Interval{true, true, low, i + 1};
  }
  if (i >= p.size() || p[i] != u',') return r;
  ++i;
  const bool hasHigh = number(high);
  if (i >= p.size() || p[i] != u'}' || (!hasLow && !hasHigh)) return r;
  // The library reads "{n,m}" with n > m as a possessive "{m,n}": the larger
  // number is the bound.
  return Interval{true, hasHigh, std::max(low, high), i + 1};
}

struct LengthFrame {
  std::size_t best = 0;  // the longest finished alternative
  std::size_t cur = 0;   // the alternative being read
  bool zeroWidth = false;
};

}  // namespace

std::optional<BoundedLength> BoundedLengthShape(std::u16string_view pattern) {
  const std::u16string_view p = UpToNul(pattern);
  std::vector<LengthFrame> frames(1);
  BoundedLength out;
  std::size_t last = 0;       // what the atom just read adds
  bool quantifiable = false;  // an atom was read that a quantifier may follow
  bool quantified = false;    // a quantifier was just read
  std::size_t i = 0;
  auto atom = [&](std::size_t units) {
    frames.back().cur += units;
    last = units;
    quantifiable = true;
    quantified = false;
  };
  while (i < p.size()) {
    const char16_t c = p[i];
    if (c == u'\\') {
      std::size_t units = 0;
      const std::size_t next = EscapeEnd(p, i, units);
      if (next == kNone) return std::nullopt;
      atom(units);
      i = next;
    } else if (c == u'[') {
      const std::size_t next = ClassEnd(p, i);
      if (next == kNone) return std::nullopt;
      atom(2);
      i = next;
    } else if (c == u'(') {
      Scan kind;
      const std::size_t next = GroupOpening(p, i, kind);
      if (next == kNone) return std::nullopt;
      frames.push_back(LengthFrame{0, 0, kind.lookAhead || kind.lookBehind});
      quantifiable = false;
      quantified = false;
      i = next;
    } else if (c == u')') {
      if (frames.size() < 2) return std::nullopt;
      const LengthFrame f = frames.back();
      frames.pop_back();
      atom(f.zeroWidth ? 0 : std::max(f.best, f.cur));
      ++i;
    } else if (c == u'|') {
      LengthFrame& f = frames.back();
      f.best = std::max(f.best, f.cur);
      f.cur = 0;
      if (frames.size() == 1) out.topLevelBar = true;
      quantifiable = false;
      quantified = false;
      ++i;
    } else if (c == u'*' || c == u'+') {
      // Unbounded, or (after a quantifier) possessive or a repeat of the
      // repeat: not followed either way.
      if (quantifiable || quantified) return std::nullopt;
      atom(1);  // a sign with nothing in front of it stands for itself
      ++i;
    } else if (c == u'?') {
      if (!quantifiable && !quantified) {
        atom(1);
      } else {
        quantifiable = false;
        quantified = true;  // "?" adds nothing to the most an atom spans; "??" is lazy
      }
      ++i;
    } else if (c == u'{') {
      const Interval r = ReadInterval(p, i);
      if (!r.isInterval || !quantifiable) {
        if (r.isInterval && quantified) return std::nullopt;
        atom(1);
        ++i;
        continue;
      }
      if (!r.bounded) return std::nullopt;
      LengthFrame& f = frames.back();
      f.cur = f.cur - last + last * r.upper;
      quantifiable = false;
      quantified = true;
      i = r.end;
    } else if (c == u'^' || c == u'$') {
      atom(0);
      ++i;
    } else if (c == u'.') {
      atom(2);
      ++i;
    } else {
      const bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < p.size() && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF;
      atom(pair ? 2 : 1);
      i += pair ? 2 : 1;
    }
  }
  if (frames.size() != 1) return std::nullopt;
  out.maxUnits = std::max(frames[0].best, frames[0].cur);
  return out;
}
