/*
 * Checks free functions that cut, search, split, replace, trim and measure UTF-16 text. Larger
 * groups of inputs are written as tables, with a trace in the loop so that a failure names its
 * row. Lengths and positions count UTF-16 code units, so a surrogate pair counts as two.
 * ReplaceAll, MakeLower and ReverseInPlace change their argument, which is why the tests give them
 * a local variable and look at it afterwards.
 */
#include "foundation/strings/StringOps.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// The limits of the parameter types, where adding start and length directly could overflow.
constexpr std::int64_t kMinStart = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaxStart = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t kHugeLength = std::numeric_limits<std::uint64_t>::max();

TEST(StringOps, MidClipsStartAndLength) {
  struct Case {
    const char16_t* text;
    std::int64_t start;
    std::uint64_t length;
    const char16_t* expected;
  };
  // Start is 1-based and the range is laid out before it is clipped. Start -1 with length 4 covers
  // positions -1, 0, 1 and 2, of which 1 and 2 exist, so the result is "ab". Start -3 with length
  // 4 ends at position 0 and gives nothing. A length of 0 is a special value, not an empty range,
  // so -3 with 0 gives the whole text.
  const Case cases[] = {
      {u"abcde", 2, 0, u"bcde"},  // a length of 0 means to the end
      {u"abcde", 2, 10, u"bcde"},
      {u"abcde", 1, 5, u"abcde"},
      {u"abcde", 1, 0, u"abcde"},
      {u"abcde", 2, 3, u"bcd"},
      {u"abcde", 5, 1, u"e"},
      {u"abcde", 6, 1, u""},  // a cut exactly behind the last character
      {u"abcde", 9, 2, u""},
      {u"abcde", -1, 4, u"ab"},  // positions before 1 do not exist
      {u"abcde", 0, 1, u""},
      {u"abcde", -3, 4, u""},
      {u"abcde", -3, 0, u"abcde"},
      {u"", 1, 3, u""},
      {u"", 0, 0, u""},
      // Start + length past the 64-bit range saturates to "to the end".
      {u"abcde", 3, kHugeLength, u"cde"},
      {u"abcde", -1, kHugeLength, u"abcde"},
      {u"abcde", kMinStart, kHugeLength, u"abcde"},
      {u"abcde", kMinStart, 5, u""},
      {u"abcde", kMaxStart, kHugeLength, u""},
  };
  for (const Case& c : cases) {
    // S turns the UTF-16 text into the narrow string that the trace message is built from.
    SCOPED_TRACE(S(c.text) + " start " + std::to_string(c.start) + " length " + std::to_string(c.length));
    EXPECT_EQ(Mid(c.text, c.start, c.length), c.expected);
  }
}

TEST(StringOps, LeftRightAndDropsClipCounts) {
  EXPECT_EQ(Left(u"abc", 0), u"");
  EXPECT_EQ(Left(u"abc", 2), u"ab");
  EXPECT_EQ(Left(u"abc", 7), u"abc");
  EXPECT_EQ(Right(u"abc", 0), u"");
  EXPECT_EQ(Right(u"abc", 2), u"bc");
  // An oversized count is clipped to the text, even at the largest value of its type.
  EXPECT_EQ(Right(u"abc", kHugeLength), u"abc");
  EXPECT_EQ(DropLeft(u"abc", 0), u"abc");
  EXPECT_EQ(DropLeft(u"abc", 1), u"bc");
  EXPECT_EQ(DropLeft(u"abc", 3), u"");
  EXPECT_EQ(DropRight(u"abc", 0), u"abc");
  EXPECT_EQ(DropRight(u"abc", 1), u"ab");
  EXPECT_EQ(DropRight(u"abc", 5), u"");
}

TEST(StringOps, LeftWholeNeverSplitsASurrogatePair) {
  const std::u16string text = u"ab\U0002000Bc";  // a, b, a pair, c
  struct Case {
    std::uint64_t n;
    // The text has five code units. A count of 3 would end between the halves of the pair, so the
    // cut moves back to 2 units; a count of 4 takes the pair whole.
    std::u16string left;
  } cases[] = {{0, u""}, {2, u"ab"}, {3, u"ab"}, {4, u"ab\U0002000B"}, {9, text}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(LeftWhole(text, c.n), c.left);
  }
  // A lone first half is cut as any code unit.
  EXPECT_EQ(LeftWhole(u"a\xD840" u"b", 2), u"a\xD840");
}

TEST(StringOps, InStrIsZeroBasedWithMinusOne) {
  // The result is 0-based while Mid counts from 1, so it needs 1 added before it can serve as a
  // start there.
  EXPECT_EQ(InStr(u"abcabc", u"ca"), 2);
  EXPECT_EQ(InStr(u"abc", u"x"), -1);
  // An empty search text is found at 0, even in an empty text; -1 is kept for a real miss.
  EXPECT_EQ(InStr(u"abc", u""), 0);
  EXPECT_EQ(InStr(u"", u""), 0);
  EXPECT_EQ(InStr(u"", u"a"), -1);
  EXPECT_EQ(InStr(U("【請求項１】"), U("請求項")), 1);
}

TEST(StringOps, SplitsAtFirstAndLastOccurrence) {
  struct Case {
    std::u16string text, sep;
    std::u16string leftFirst, rightFirst, leftLast, rightLast;
  };
  // With an empty separator the first occurrence lies before the text and the last one behind it,
  // so the two splits put "abc" on opposite sides. For "aaa" and "aa" the first occurrence is at 0
  // and leaves "a" on the right; the last is at 1 and leaves "a" on the left.
  const Case cases[] = {
      {u"key=val=x", u"=", u"key", u"val=x", u"key=val", u"x"},
      {u"a\\b\\c", u"\\", u"a", u"b\\c", u"a\\b", u"c"},
      {u"abc", u";", u"abc", u"abc", u"abc", u"abc"},  // absent: the whole text
      {u"ab=", u"=", u"ab", u"", u"ab", u""},
      {u"=ab", u"=", u"", u"ab", u"", u"ab"},
      {u"abc", u"", u"", u"abc", u"abc", u""},  // empty separator
      {u"", u"=", u"", u"", u"", u""},
      // Overlapping separator: the last occurrence is the one furthest right.
      {u"aaa", u"aa", u"", u"a", u"a", u""},
      // Surrogate pairs (U+20BB7) survive the last-occurrence cuts whole.
      {U("𠮷野𠮷家"), U("𠮷"), u"", U("野𠮷家"), U("𠮷野"), U("家")},
      {U("a𠮷b𠮷"), U("b"), U("a𠮷"), U("𠮷"), U("a𠮷"), U("𠮷")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text) + " at " + S(c.sep));
    EXPECT_EQ(LeftOfFirst(c.text, c.sep), c.leftFirst);
    EXPECT_EQ(RightOfFirst(c.text, c.sep), c.rightFirst);
    EXPECT_EQ(LeftOfLast(c.text, c.sep), c.leftLast);
    EXPECT_EQ(RightOfLast(c.text, c.sep), c.rightLast);
    // The Ex forms must agree with the plain ones on every row, including an absent and an empty
    // separator.
    EXPECT_EQ(LeftOfFirstEx(c.text, c.sep), c.leftFirst);
    EXPECT_EQ(RightOfFirstEx(c.text, c.sep), c.rightFirst);
    EXPECT_EQ(LeftOfLastEx(c.text, c.sep), c.leftLast);
    EXPECT_EQ(RightOfLastEx(c.text, c.sep), c.rightLast);
  }
}

TEST(StringOps, ReplaceAllNeverRescansOrOverlaps) {
  struct Case {
    std::u16string text, find, replacement;
    std::int64_t count;
    std::u16string expected;
  };
  // The count is the number of matches, not of visible changes: replacing "ab" by "ab" in "abab"
  // still gives 2. In "aaa" the match at 0 uses up two characters and the search goes on at 2,
  // where a single "a" is too short to match. An empty search text matches nothing and gives 0.
  const Case cases[] = {
      {u"aaa", u"aa", u"b", 1, u"ba"},  // leftmost wins, no overlap
      {u"a,b", u",", u"", 1, u"ab"},
      {u"aa", u"a", u"aa", 2, u"aaaa"},  // the inserted text is not searched
      {u"abc", u"", u"x", 0, u"abc"},
      {u"", u"a", u"b", 0, u""},
      {u"abc", u"x", u"y", 0, u"abc"},
      {u"abab", u"ab", u"ab", 2, u"abab"},
      {U("図1と図2"), U("図"), U("【図"), 2, U("【図1と【図2")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text) + " / " + S(c.find) + " -> " + S(c.replacement));
    // The row is const and ReplaceAll writes into its first argument, so each row works on a copy.
    std::u16string text = c.text;
    EXPECT_EQ(ReplaceAll(text, c.find, c.replacement), c.count);
    EXPECT_EQ(text, c.expected);
  }
}

TEST(StringOps, ReplaceAllAcceptsArgumentsThatViewTheText) {
  std::u16string text = u"abcabc";
  // Both views point into the string being rewritten. Reading them after the buffer has changed
  // would give wrong text, so the search text "abc" and the replacement "abcabc" must keep their
  // old values for both matches.
  EXPECT_EQ(ReplaceAll(text, std::u16string_view(text).substr(0, 3), std::u16string_view(text)), 2);
  EXPECT_EQ(text, u"abcabcabcabc");
}

TEST(StringOps, ReplaceAllWaveDashAlsoReplacesTheFullWidthTilde) {
  // The text to search comes last and the result is returned, unlike ReplaceAll. The widening
  // works one way: a wave dash in the search text also finds the full-width tilde, but a search
  // text with the tilde finds only the tilde.
  EXPECT_EQ(ReplaceAllWaveDash(U("A〜B"), u"X", U("A〜B A～B")), u"X X");
  EXPECT_EQ(ReplaceAllWaveDash(U("A～B"), u"X", U("A〜B A～B")), U("A〜B X"));
  EXPECT_EQ(ReplaceAllWaveDash(u"a", u"b", u"aa"), u"bb");
}

TEST(StringOps, RegexEscapeEscapesEachMetacharacterOnce) {
  EXPECT_EQ(RegexEscape(u"a.b\\c(1)"), u"a\\.b\\\\c\\(1\\)");
  // The backslash is itself a metacharacter, so it must be escaped in the same pass as the rest; a
  // later pass would double the backslashes just added.
  EXPECT_EQ(RegexEscape(u"\\$^?*+.|{}[]()"), u"\\\\\\$\\^\\?\\*\\+\\.\\|\\{\\}\\[\\]\\(\\)");
  EXPECT_EQ(RegexEscape(U("〜")), U("〜"));
  EXPECT_EQ(RegexEscape(u""), u"");
}

TEST(StringOps, TrimsAndCleansSpacesAndCr) {
  EXPECT_EQ(TrimSpaces(U("　 ab c \r")), u"ab c");
  // A text made up only of removable characters ends up empty.
  EXPECT_EQ(TrimSpaces(u" \r "), u"");
  EXPECT_EQ(TrimSpaces(u"\rx\r"), u"x");
  EXPECT_EQ(TrimSpaces(u"x"), u"x");
  EXPECT_EQ(TrimSpaces(u"\tx\t"), u"\tx\t");  // only space, U+3000 and CR
  EXPECT_EQ(RemoveSpacesReplaceCr(u"a b\rc", u" "), u"ab c");
  // Each CR is replaced separately, so two in a row give two replacements. The replacement here is
  // a backslash and an n, not a line feed.
  EXPECT_EQ(RemoveSpacesReplaceCr(U("a　b\r\rc"), u"\\n"), u"ab\\n\\nc");
  EXPECT_EQ(RemoveSpacesAndCr(U(" a　b\rc ")), u"abc");
}

TEST(StringOps, ExtractFirstBlockJoinsHeadingToText) {
  struct Case {
    std::u16string text, expected;
  };
  // A CR directly after a closing bracket is dropped, which joins the heading to its text; the
  // third row has two such places. The block ends at the two CRs behind "text" in the first row
  // and at the form feed in the second. A leading full-width space is removed.
  const Case cases[] = {
      {U("【要約】\rtext\r\rmore"), U("【要約】text")},
      {U("　【課題】\r解決\fnext"), U("【課題】解決")},
      {U("【a】\rb】\rc"), U("【a】b】c")},
      {u"plain", u"plain"},
      {u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text));
    EXPECT_EQ(ExtractFirstBlock(c.text), c.expected);
  }
}

TEST(StringOps, InPlaceChanges) {
  std::u16string text = U("ABCｘＹz@[");
  MakeLower(text);
  EXPECT_EQ(text, U("abcｘＹz@["));  // full-width letters and neighbours of A-Z stay

  std::u16string pair = U("a𠮷b");
  ReverseInPlace(pair);
  // The middle character is a surrogate pair, so three characters make four code units.
  EXPECT_EQ(pair.size(), 4u);
  EXPECT_EQ(pair.front(), u'b');
  ReverseInPlace(pair);
  EXPECT_EQ(pair, U("a𠮷b"));
}

TEST(StringOps, StrRepeat) {
  EXPECT_EQ(StrRepeat(u"0", 3), u"000");
  EXPECT_EQ(StrRepeat(u"ab", 2), u"abab");
  EXPECT_EQ(StrRepeat(u"ab", 0), u"");
  // A negative count acts like 0 instead of turning into a huge unsigned one.
  EXPECT_EQ(StrRepeat(u"ab", -2), u"");
  EXPECT_EQ(StrRepeat(u"", 5), u"");
}

TEST(StringOps, AnsiLengthCountsShiftJisBytes) {
  EXPECT_EQ(AnsiLength(u"ab"), 2);
  // The kana takes two bytes in Shift_JIS and the letter one, which makes 3.
  EXPECT_EQ(AnsiLength(U("あa")), 3);
  EXPECT_EQ(AnsiLength(U("ｱ")), 1);  // half-width katakana: one byte
  EXPECT_EQ(AnsiLength(u""), 0);
  // The explicit length of 5 is needed, since building the string from the literal alone would
  // already stop at the NUL.
  EXPECT_EQ(AnsiLength(std::u16string(u"ab\0cd", 5)), 2);  // measured up to NUL
}

}  // namespace
