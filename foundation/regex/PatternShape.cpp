#include "foundation/regex/PatternShape.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/strings/Surrogates.h"

using utf16::IsHighSurrogate;
using utf16::IsLowSurrogate;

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
  return at + 2 + (IsHighSurrogate(e) && at + 2 < p.size() ? 1 : 0);
}

// The interval "{n}", "{n,m}", "{,m}" at `at`: its upper bound and one past
// it. nullopt for "{n,}" (unbounded) and for text that is no interval (then
// "{" is a literal).
struct Interval {
  bool isInterval = false;
  bool bounded = false;
  std::size_t upper = 0;
  std::size_t end = 0;
  std::size_t lower = 0;  // the fewest repeats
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
    return Interval{true, true, low, i + 1, low};
  }
  if (i >= p.size() || p[i] != u',') return r;
  ++i;
  const bool hasHigh = number(high);
  if (i >= p.size() || p[i] != u'}' || (!hasLow && !hasHigh)) return r;
  // The library reads "{n,m}" with n > m as a possessive "{m,n}": the larger
  // number is the bound.
  return Interval{true, hasHigh, std::max(low, high), i + 1, hasHigh ? std::min(low, high) : low};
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
      const bool pair = IsHighSurrogate(c) && i + 1 < p.size() && IsLowSurrogate(p[i + 1]);
      atom(pair ? 2 : 1);
      i += pair ? 2 : 1;
    }
  }
  if (frames.size() != 1) return std::nullopt;
  out.maxUnits = std::max(frames[0].best, frames[0].cur);
  return out;
}

namespace {

// One-character pieces are numbered in the order the scan meets them; a
// set of pieces is a list of their numbers (repeats allowed).
using Pieces = std::vector<std::uint32_t>;

// What a piece of a pattern can begin and end with: whether it can match
// the empty text, and the one-character pieces that can consume its first
// and its last character.
struct Ends {
  bool nullable = true;
  Pieces first;
  Pieces last;
};

void Append(Pieces& to, const Pieces& more) { to.insert(to.end(), more.begin(), more.end()); }

// One group (or the whole pattern) being read: the alternatives finished,
// the alternative being read, and its last atom, which quantifiers that
// follow still change.
struct EndsFrame {
  Ends alternatives{false, {}, {}};
  Ends sequence;
  Ends atom;
  bool haveAtom = false;
  bool zeroWidth = false;  // a look-around: consumes nothing where it stands

  void Commit() {
    if (!haveAtom) return;
    if (sequence.nullable) Append(sequence.first, atom.first);
    if (atom.nullable) {
      Append(sequence.last, atom.last);
    } else {
      sequence.last.swap(atom.last);
      sequence.nullable = false;
    }
    haveAtom = false;
  }
  void Next(Ends e) {
    Commit();
    atom = std::move(e);
    haveAtom = true;
  }
  void EndAlternative() {
    Commit();
    Append(alternatives.first, sequence.first);
    Append(alternatives.last, sequence.last);
    alternatives.nullable = alternatives.nullable || sequence.nullable;
    sequence = Ends{};
  }
};

// Appends a literal code point written so that it means itself in any place.
void AppendCodePointEscape(std::u16string& out, char32_t c) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  char16_t digits[8];
  int n = 0;
  do {
    digits[n++] = kHex[c % 16];
    c /= 16;
  } while (c != 0);
  out += u"\\x{";
  while (n > 0) out += digits[--n];
  out += u'}';
}

// The escapes that stand for exactly one character whatever surrounds them
// (the text is kept as it is), and those that stand for a position; others
// are not followed. "\G" is not: it holds where the search began.
bool OneCharacterEscape(char16_t e) {
  return std::u16string_view(u"tnrfvaedDwWsShH").find(e) != std::u16string_view::npos ||
         std::u16string_view(u".\\[]{}()*+?|^$-/#&~!\"%,:;=@_ ").find(e) != std::u16string_view::npos ||
         (e >= 0x80 && !utf16::IsSurrogate(e));
}
bool PositionEscape(char16_t e) { return std::u16string_view(u"AzZbB").find(e) != std::u16string_view::npos; }

// The one-character pieces met so far: a text of the pattern (a class, an
// escape, ".") or a literal code point.
class PieceTable {
 public:
  Ends Add(std::u16string_view text) { return Add(Piece{text, 0}); }
  Ends Add(char32_t literal) { return Add(Piece{{}, literal}); }

  [[nodiscard]] Pieces All() const {
    Pieces all(pieces_.size());
    for (std::uint32_t n = 0; n < all.size(); ++n) all[n] = n;
    return all;
  }

  // "(?:a|b|…)" of the distinct pieces of `set`.
  [[nodiscard]] std::u16string OneOf(const Pieces& set) const {
    std::vector<Piece> chosen;
    chosen.reserve(set.size());
    for (const std::uint32_t n : set) chosen.push_back(pieces_[n]);
    auto key = [](const Piece& a) { return std::pair(a.text, a.literal); };
    std::sort(chosen.begin(), chosen.end(), [&](const Piece& a, const Piece& b) { return key(a) < key(b); });
    chosen.erase(std::unique(chosen.begin(), chosen.end(),
                             [&](const Piece& a, const Piece& b) { return key(a) == key(b); }),
                 chosen.end());
    std::u16string out = u"(?:";
    for (std::size_t k = 0; k < chosen.size(); ++k) {
      if (k > 0) out += u'|';
      if (chosen[k].text.empty()) {
        AppendCodePointEscape(out, chosen[k].literal);
      } else {
        out += chosen[k].text;
      }
    }
    return out + u")";
  }

 private:
  struct Piece {
    std::u16string_view text;  // empty for a literal
    char32_t literal = 0;
  };
  Ends Add(Piece piece) {
    const auto number = static_cast<std::uint32_t>(pieces_.size());
    pieces_.push_back(piece);
    return Ends{false, {number}, {number}};
  }
  std::vector<Piece> pieces_;
};

}  // namespace

std::optional<MatchEnds> MatchEndsShape(std::u16string_view pattern) {
  const std::u16string_view p = UpToNul(pattern);
  PieceTable pieces;
  std::vector<EndsFrame> frames(1);
  std::size_t i = 0;
  while (i < p.size()) {
    EndsFrame& f = frames.back();
    const char16_t c = p[i];
    if (c == u'\\') {
      if (i + 1 >= p.size()) return std::nullopt;
      const char16_t e = p[i + 1];
      if (PositionEscape(e)) {
        f.Next(Ends{});
      } else if (OneCharacterEscape(e)) {
        f.Next(pieces.Add(p.substr(i, 2)));
      } else {
        return std::nullopt;
      }
      i += 2;
    } else if (c == u'[') {
      const std::size_t next = ClassEnd(p, i);
      if (next == kNone) return std::nullopt;
      f.Next(pieces.Add(p.substr(i, next - i)));
      i = next;
    } else if (c == u'(') {
      Scan kind;
      const std::size_t next = GroupOpening(p, i, kind);
      if (next == kNone) return std::nullopt;
      f.Commit();
      EndsFrame inner;
      inner.zeroWidth = kind.lookAhead || kind.lookBehind;
      frames.push_back(std::move(inner));  // `f` is not used past this point
      i = next;
    } else if (c == u')') {
      if (frames.size() < 2) return std::nullopt;
      EndsFrame done = std::move(frames.back());
      frames.pop_back();
      done.EndAlternative();
      frames.back().Next(done.zeroWidth ? Ends{} : std::move(done.alternatives));
      ++i;
    } else if (c == u'|') {
      f.EndAlternative();
      ++i;
    } else if (c == u'*' || c == u'+' || c == u'?' || (c == u'{' && ReadInterval(p, i).isInterval)) {
      // A quantifier (or a lazy or possessive mark after one) changes only
      // whether its atom may be absent; with nothing in front it is not followed.
      if (!f.haveAtom) return std::nullopt;
      std::size_t lower = c == u'+' ? 1 : 0;
      std::size_t next = i + 1;
      if (c == u'{') {
        const Interval r = ReadInterval(p, i);
        lower = r.lower;
        next = r.end;
      }
      if (lower == 0) f.atom.nullable = true;
      i = next;
    } else if (c == u'^' || c == u'$') {
      f.Next(Ends{});
      ++i;
    } else if (c == u'.') {
      f.Next(pieces.Add(p.substr(i, 1)));
      ++i;
    } else if (IsHighSurrogate(c)) {
      if (i + 1 >= p.size() || !IsLowSurrogate(p[i + 1])) return std::nullopt;
      f.Next(pieces.Add(utf16::PairValue(c, p[i + 1])));
      i += 2;
    } else if (IsLowSurrogate(c)) {
      return std::nullopt;
    } else {
      f.Next(pieces.Add(static_cast<char32_t>(c)));
      ++i;
    }
  }
  if (frames.size() != 1) return std::nullopt;
  EndsFrame& top = frames.back();
  top.EndAlternative();
  const Ends& all = top.alternatives;
  if (all.nullable || all.first.empty() || all.last.empty()) return std::nullopt;
  return MatchEnds{pieces.OneOf(all.first), pieces.OneOf(all.last), pieces.OneOf(pieces.All())};
}

namespace {

// Whether a construct holds a unit: surely, surely not, or not known.
enum class Holds { kNo, kYes, kUnknown };

Holds EitherHolds(Holds a, Holds b) {
  if (a == Holds::kYes || b == Holds::kYes) return Holds::kYes;
  if (a == Holds::kUnknown || b == Holds::kUnknown) return Holds::kUnknown;
  return Holds::kNo;
}

Holds NotHolds(Holds h) {
  if (h == Holds::kUnknown) return h;
  return h == Holds::kYes ? Holds::kNo : Holds::kYes;
}

// One character a pattern writes out: its code point and one past its text.
struct WrittenChar {
  char32_t value = 0;
  std::size_t end = 0;
};

// The value of the digits of `base` from `from` (at most `most` of them), and
// how many were read.
std::size_t ReadDigits(std::u16string_view p, std::size_t from, std::size_t most, unsigned base,
                       char32_t& value) {
  value = 0;
  std::size_t n = 0;
  while (from + n < p.size() && n < most) {
    const char16_t c = p[from + n];
    unsigned d = 0;
    if (c >= u'0' && c <= u'9') d = c - u'0';
    else if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
    else break;
    if (d >= base) break;
    value = value * base + d;
    ++n;
  }
  return n;
}

// The character that the escape at `at` ("\") stands for, when it stands for
// exactly one that the scan knows: the control escapes of one letter, the
// code escapes, and an escaped sign or non-ASCII character. nullopt for the
// rest (anchors, shorthand classes, properties, references, calls…).
std::optional<WrittenChar> EscapedChar(std::u16string_view p, std::size_t at) {
  if (at + 1 >= p.size()) return std::nullopt;
  const char16_t e = p[at + 1];
  const std::u16string_view controls = u"tnrfvae";
  constexpr char32_t kControlValues[] = {0x09, 0x0A, 0x0D, 0x0C, 0x0B, 0x07, 0x1B};
  if (const std::size_t k = controls.find(e); k != std::u16string_view::npos)
    return WrittenChar{kControlValues[k], at + 2};
  char32_t value = 0;
  if ((e == u'x' || e == u'o') && at + 2 < p.size() && p[at + 2] == u'{') {
    const unsigned base = e == u'x' ? 16 : 8;
    const std::size_t n = ReadDigits(p, at + 3, 11, base, value);
    const std::size_t close = at + 3 + n;
    if (n == 0 || n > (base == 16 ? 8 : 11) || close >= p.size() || p[close] != u'}' || value > 0x10FFFF)
      return std::nullopt;
    return WrittenChar{value, close + 1};
  }
  if (e == u'x') {
    // "\xHH" above 7F is a byte of the encoding, not a character: not read.
    const std::size_t n = ReadDigits(p, at + 2, 2, 16, value);
    if (n == 0 || value >= 0x80) return std::nullopt;
    return WrittenChar{value, at + 2 + n};
  }
  if (e == u'u') {
    if (ReadDigits(p, at + 2, 4, 16, value) != 4) return std::nullopt;
    return WrittenChar{value, at + 6};
  }
  if (e == u'0') {
    const std::size_t n = ReadDigits(p, at + 2, 2, 8, value);
    return WrittenChar{value, at + 2 + n};
  }
  if (e < 0x80 && (IsAsciiDigit(e) || (e >= u'a' && e <= u'z') || (e >= u'A' && e <= u'Z')))
    return std::nullopt;
  if (IsHighSurrogate(e) && at + 2 < p.size() && IsLowSurrogate(p[at + 2]))
    return WrittenChar{utf16::PairValue(e, p[at + 2]), at + 3};
  return WrittenChar{e, at + 2};
}

// One character written at `at` inside a class: a plain character (a
// surrogate pair is one) or an escape that stands for one.
std::optional<WrittenChar> ClassChar(std::u16string_view p, std::size_t at) {
  const char16_t c = p[at];
  if (c == u'\\') {
    if (at + 1 < p.size() && p[at + 1] == u'b') return std::nullopt;  // a backspace here; not read
    return EscapedChar(p, at);
  }
  if (c == u'[' || c == u']') return std::nullopt;
  if (IsHighSurrogate(c) && at + 1 < p.size() && IsLowSurrogate(p[at + 1]))
    return WrittenChar{utf16::PairValue(c, p[at + 1]), at + 2};
  return WrittenChar{c, at + 1};
}

struct ClassHolds {
  Holds holds = Holds::kUnknown;
  std::size_t end = 0;
};

// Whether the class that opens at `at` holds `unit`, and one past it;
// nullopt for a class the scan does not read (nested classes, "&&", a
// class that begins with "]", an escape it does not know, unterminated).
std::optional<ClassHolds> ClassHoldsUnit(std::u16string_view p, std::size_t at, char16_t unit) {
  std::size_t i = at + 1;
  bool negated = false;
  if (i < p.size() && p[i] == u'^') {
    negated = true;
    ++i;
  }
  if (i < p.size() && p[i] == u']') return std::nullopt;
  Holds members = Holds::kNo;
  while (i < p.size()) {
    const char16_t c = p[i];
    if (c == u']') return ClassHolds{negated ? NotHolds(members) : members, i + 1};
    if (c == u'[' || (c == u'&' && i + 1 < p.size() && p[i + 1] == u'&')) return std::nullopt;
    const std::optional<WrittenChar> low = ClassChar(p, i);
    if (!low) {
      // A shorthand class or property: it may hold anything.
      std::size_t units = 0;
      const std::size_t next = EscapeEnd(p, i, units);
      if (c != u'\\' || next == kNone) return std::nullopt;
      members = EitherHolds(members, Holds::kUnknown);
      i = next;
      continue;
    }
    i = low->end;
    if (i + 1 < p.size() && p[i] == u'-' && p[i + 1] != u']') {
      const std::optional<WrittenChar> high = ClassChar(p, i + 1);
      if (!high || high->value < low->value) return std::nullopt;
      i = high->end;
      if (i + 1 < p.size() && p[i] == u'-' && p[i + 1] != u']') return std::nullopt;  // "a-b-c"
      members = EitherHolds(members, low->value <= unit && unit <= high->value ? Holds::kYes : Holds::kNo);
    } else {
      members = EitherHolds(members, low->value == unit ? Holds::kYes : Holds::kNo);
    }
  }
  return std::nullopt;
}

}  // namespace

bool PatternMayConsume(std::u16string_view pattern, char16_t unit) {
  if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) return true;
  const std::u16string_view p = UpToNul(pattern);
  int depth = 0;
  std::size_t i = 0;
  while (i < p.size()) {
    const char16_t c = p[i];
    if (c == u'\\') {
      if (i + 1 < p.size() && std::u16string_view(u"AzZbBG").find(p[i + 1]) != std::u16string_view::npos) {
        i += 2;  // an anchor
        continue;
      }
      const std::optional<WrittenChar> ch = EscapedChar(p, i);
      if (!ch || ch->value == unit) return true;
      i = ch->end;
    } else if (c == u'[') {
      const std::optional<ClassHolds> cls = ClassHoldsUnit(p, i, unit);
      if (!cls || cls->holds != Holds::kNo) return true;
      i = cls->end;
    } else if (c == u'(') {
      Scan kind;
      i = GroupOpening(p, i, kind);
      if (i == kNone) return true;
      ++depth;
    } else if (c == u')') {
      if (--depth < 0) return true;
      ++i;
    } else if (c == u'{') {
      const Interval r = ReadInterval(p, i);
      if (r.isInterval) {
        // An interval consumes nothing; were its text read as characters,
        // they would be these.
        if (p.substr(i, r.end - i).find(unit) != std::u16string_view::npos) return true;
        i = r.end;
      } else {
        if (unit == u'{') return true;
        ++i;
      }
    } else if (c == u'.') {
      if (unit != u'\n') return true;
      ++i;
    } else if (std::u16string_view(u"|*+?^$").find(c) != std::u16string_view::npos) {
      ++i;
    } else {
      if (c == unit) return true;
      ++i;
    }
  }
  return depth != 0;
}
