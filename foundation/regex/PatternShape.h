// foundation/regex/PatternShape.h - what the text of a pattern proves about where its matches can lie.
//
// A recogniser that tests one pattern against every prefix (or every suffix)
// of a long text does quadratic work when it does so literally. For a pattern
// of a known shape the same answers come from work that is linear in the
// text: the shapes below are what such a recogniser needs to know, read off
// the pattern text by a short scan of its top level (escapes, character
// classes with nested classes, groups).
//
//   if (auto s = LineEndAnchoredShape(u"(?:[、。]|請求項)$")) ...  // every match ends at a "$"
//   if (auto s = LineStartClassRunShape(u"^[０-９]+(?:個|枚)")) ... // s->charClass, s->rest
//
// The scan is conservative: a construct whose reach it does not follow
// (comments, option groups such as "(?x)" or "(?i:", conditionals, absent
// groups, subexpression calls "\g", control escapes "\c", "\C-", "\M-", a
// class that begins with "]", unbalanced brackets) gives no shape, and the
// caller tests the literal way. The text ends at its first U+0000, as every
// pattern does. Patterns are Oniguruma's Ruby syntax, in which "$" holds at
// the end of the text and before every line feed (U+000A), and "^" at the
// start and after every line feed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A pattern whose every match ends at a line end: its last top-level item
/// is "$" and it has no top-level "|".
struct LineEndShape {
  /// The pattern holds a look-ahead, "\z" or "\Z" somewhere: whether a match
  /// that ends before a line feed succeeds may then depend on what follows.
  bool looksAhead = false;
};

/// The shape above, or nullopt.
[[nodiscard]] std::optional<LineEndShape> LineEndAnchoredShape(std::u16string_view pattern);

/// A pattern "^" + one character class + "+" (or "+?") + rest, with no
/// top-level "|", whose rest never looks in front of where it begins to
/// match (no look-behind, no "\G"). Such a pattern matches a text that
/// begins at position j exactly when, from j or from the start of a later
/// line, one or more characters of the class are followed by a match of the
/// rest, whatever stands in front of j.
struct LineStartClassRun {
  std::u16string charClass;  ///< the class with its brackets, "[０-９]"
  std::u16string rest;       ///< the pattern after the quantifier; may be ""
};

/// The shape above, or nullopt.
[[nodiscard]] std::optional<LineStartClassRun> LineStartClassRunShape(std::u16string_view pattern);

/// A pattern whose every match spans at most `maxUnits` UTF-16 code units, as
/// its text proves: every quantifier bounded ("?", "{n}", "{n,m}", "{,m}"),
/// no "*", "+", "{n,}", no back-reference, no "\G" and nothing the scan does not
/// follow; groups balanced. A literal character counts its own units; a
/// character class, ".", and an escape that stands for one character count
/// two (a surrogate pair); anchors and look-arounds count nothing. The bound
/// may lie above the longest match, never below it.
struct BoundedLength {
  std::size_t maxUnits = 0;
  bool topLevelBar = false;  ///< the pattern has a "|" outside every group
};

/// The shape above, or nullopt.
[[nodiscard]] std::optional<BoundedLength> BoundedLengthShape(std::u16string_view pattern);

/// What the first, the last and any character of every match of a pattern
/// can be, for a pattern that cannot match the empty text, as its text
/// proves. Each is an alternation of the pattern's one-character pieces
/// (classes, "." and the escapes that stand for one character, kept as
/// written; literal characters written as "\x{...}") that can consume a
/// match's first (last, any) character: the character where a match begins
/// (in front of where it ends, anywhere inside it) is one that `first`
/// (`last`, `any`) matches, under the pattern's own options. Look-arounds
/// and anchors consume nothing; a quantifier that allows no repeat makes its
/// atom optional. Not followed (nullopt): what the scan above does not
/// follow, "\G", back-references and escapes other than those, a quantifier
/// with nothing in front of it, a lone surrogate, and a pattern that can
/// match the empty text.
struct MatchEnds {
  std::u16string first;  ///< "(?:[、。]|\x{8ACB})": matches one character and looks nowhere else
  std::u16string last;   ///< the same for the last character
  std::u16string any;    ///< the same for every character of a match (every piece)
};

/// The shape above, or nullopt.
[[nodiscard]] std::optional<MatchEnds> MatchEndsShape(std::u16string_view pattern);

/// Whether a match attempt of `pattern` may step over one occurrence of the
/// code unit `unit` (a character outside the surrogates) in a text: false
/// only when every construct of the pattern that consumes text provably
/// excludes it, inside look-arounds too. Literal characters and the escapes
/// "\t", "\n", "\r", "\f", "\v", "\a", "\e", "\xHH", "\x{H…}", "\uHHHH"
/// and "\0oo" are compared with the unit; a character class is read member
/// by member (characters, such escapes and ranges; "[^…]" holds every unit
/// that its members provably leave out); "." holds every unit but a line
/// feed. Anything else that may consume (shorthand classes such as "\w" or
/// "\s", properties, "\R", "\X", back-references, calls, nested classes,
/// "&&", and the constructs the scan does not follow) counts as stepping
/// over every unit. A unit that no attempt can step over bounds the text an
/// attempt can look at: an attempt that begins in front of it never looks
/// behind it, so the text after it does not change its answer (provided the
/// unit in front of it is no high surrogate, which would make the library
/// read the two as one character).
[[nodiscard]] bool PatternMayConsume(std::u16string_view pattern, char16_t unit);
