// foundation/regex/TextEndPattern.h - searching only the end of a long text for a pattern anchored at a line end.
//
// Patterns that ask what the text before the caret ends with ("(?:この|本|当?該)$")
// end with "$", which holds at the end of the text and before every line
// feed. The library therefore tries such a pattern at every position of a
// document of a million characters, although in a text without line feed
// only a match that ends at the very end can succeed. The same matches come
// from "(?:pattern without its $)\z", which the library tries no further back
// from the end than the pattern's longest match (and, for an unbounded
// pattern, only where its literal beginning stands).
//
//   CRegex re;
//   re.ExecuteFirst(TextEndPattern(pattern, text), text);   // as with pattern
#pragma once

#include <string>
#include <string_view>

/// True when `text` holds neither a line feed (U+000A) nor U+0000: then "$"
/// holds only at its end, and the library sees the whole text. Cost: one
/// pass over the text that the compiler vectorises.
[[nodiscard]] bool LineEndOnlyAtTextEnd(std::u16string_view text);

/// The pattern to search `text` with instead of `pattern`, with the same
/// matches (groups included) for every search, first or global: for a
/// pattern whose every match ends at a line end (LineEndAnchoredShape) and a
/// text for which LineEndOnlyAtTextEnd holds, "(?:" + the pattern without
/// its final "$" + ")\z"; otherwise `pattern` itself. A pattern that does not
/// compile gives one that does not compile either.
[[nodiscard]] std::u16string TextEndPattern(std::u16string_view pattern, std::u16string_view text);

/// The whole first match of `pattern` in `text`, "" when there is none: what
/// ExecuteGlobal (or ExecuteFirst) of TextEndPattern(pattern, text) gives as
/// its match 0. When that is the "\z" form, every match ends at the text's
/// end and so steps over every unit between its start and that end: no match
/// begins in front of the last unit that none can step over
/// (PatternMayConsume; the unit in front of it no high surrogate), and the
/// search begins just behind it (CRegex::ExecuteFirstFrom). The text is read
/// from its end only as far back as that unit (at most kTextEndReadBack
/// units; without such a unit there the whole text is searched as before).
/// A pattern that does not compile gives "".
[[nodiscard]] std::u16string TextEndFirstMatch(std::u16string_view pattern, const std::u16string& text);

/// How far back from the end TextEndFirstMatch looks for a unit that no
/// match can step over.
inline constexpr std::size_t kTextEndReadBack = 4096;
