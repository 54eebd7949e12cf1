/*
 * Checks the text functions that search tagged HTML, work out which underline and italic tags are
 * open at a position, and turn image paths into relative ones. Patterns built by
 * TagTolerantPattern are compared as text and also run through the regex class.
 * HtmlOpenDecorationTags serves as the reference for DecorationTagIndex, which is built once for a
 * text and must then give the same answer at each position. The functions get all their input as
 * arguments, so the tests need no kernel or dialog.
 */
#include "output/text/HtmlTextHelpers.h"

#include <gtest/gtest.h>

#include <random>

#include "foundation/regex/Regex.h"
#include "output/text/DecorationTagIndex.h"
#include "tests/support/TestText.h"

using testing_text::S;

namespace {

TEST(TagTolerantPattern, SeparatorBetweenCharactersOnly) {
  struct Case {
    std::u16string text, separator, expected;
  };
  // The separator goes between characters only, never before the first or after the last.
  // Splitting a surrogate pair would leave two halves that match nothing.
  const Case cases[] = {
      {u"ab", u"-", u"a-b"},
      {u"", u"-", u""},
      {u"a", u"-", u"a"},
      {u"a\U0002000Bb", u"-", u"a-\U0002000B-b"},  // a surrogate pair is one character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text));
    EXPECT_EQ(TagTolerantPattern(c.text, c.separator), c.expected);
  }
}

TEST(TagTolerantPattern, HeadingMatchesWithTagsBetweenItsCharacters) {
  // The separator accepts any number of tags, including none, so the plain heading matches as
  // well. A space is not a tag and breaks the match.
  const std::u16string p = TagTolerantPattern(u"【図面の簡単な説明】", u"(?:<[^>]+>)*");
  CRegex re;
  EXPECT_TRUE(re.Test(p, u"x【図面の<U>簡単</U>な説明】<BR>"));
  EXPECT_TRUE(re.Test(p, u"【図面の簡単な説明】"));
  EXPECT_FALSE(re.Test(p, u"【図面の簡単な 説明】"));
}

TEST(HtmlTagOpenAt, LastOpeningAgainstLastClosing) {
  struct Case {
    const char* note;
    std::u16string text;
    std::int64_t position;
    std::u16string open, close;
    bool expected;
  };
  // The text has 12 units: the tags start at 0, 4 and 8, and the letters stand at 3 and 11. Only
  // what lies before the position counts. At 12 the last opening (8) is behind the last closing
  // (4), so the tag is open; at 8 the last opening is 0 and it is closed; at 2 only "<u" has been
  // seen.
  const std::u16string t = u"<u>x</u><U>y";
  const Case cases[] = {
      {"open again at the end, any case", t, 12, u"<U>", u"</U>", true},
      {"right after the first close", t, 8, u"<U>", u"</U>", false},
      {"inside the first pair", t, 4, u"<U>", u"</U>", true},
      {"a tag is only open once whole", t, 2, u"<U>", u"</U>", false},
      {"position 0", t, 0, u"<U>", u"</U>", false},
      {"negative position", t, -5, u"<U>", u"</U>", false},
      {"position past the end is the whole text", t, 1000, u"<U>", u"</U>", true},
      {"<u> is not found inside <ul>", u"<ul><li>x", 9, u"<U>", u"</U>", false},
      {"<i> is not found inside <img", u"<img src=a>x", 12, u"<I>", u"</I>", false},
      {"no closing tag at all", u"a<I>b", 5, u"<I>", u"</I>", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(HtmlTagOpenAt(c.text, c.position, c.open, c.close), c.expected);
  }
}

// The result has a fixed order whatever the order in the text, so "<I><U>x" gives "<U><I>". Code
// that reopens tags from it cannot rely on the original nesting.
TEST(HtmlOpenDecorationTags, UnderlineAlwaysBeforeItalic) {
  EXPECT_EQ(HtmlOpenDecorationTags(u"<I><U>x", 7), u"<U><I>");
  EXPECT_EQ(HtmlOpenDecorationTags(u"<I>x</I><U>y", 12), u"<U>");
  EXPECT_EQ(HtmlOpenDecorationTags(u"<I>x", 4), u"<I>");
  EXPECT_EQ(HtmlOpenDecorationTags(u"x", 1), u"");
}

// The index must answer every position as the direct function does; texts of
// random tags (both cases, nested, broken) and characters.
TEST(DecorationTagIndex, AgreesWithTheDirectFunctionAtEveryPosition) {
  const std::u16string pieces[] = {u"<U>", u"</U>", u"<u>", u"</u>", u"<I>", u"</I>", u"<i>", u"</i>",
                                   u"<ul>", u"<img>", u"<", u">", u"/", u"x", u"【図１】", u"</"};
  // The fixed seed gives the same texts in every run, so a failure can be repeated.
  std::mt19937 rng(42);
  for (int round = 0; round < 200; ++round) {
    std::u16string text;
    // Between 0 and 29 pieces, so the empty text is covered too.
    const int n = static_cast<int>(rng() % 30);
    for (int k = 0; k < n; ++k) text += pieces[rng() % std::size(pieces)];
    const DecorationTagIndex index(text);
    // The range goes one step beyond both ends, because the index must treat positions outside the
    // text as the direct function does.
    for (std::int64_t p = -1; p <= static_cast<std::int64_t>(text.size()) + 1; ++p) {
      ASSERT_EQ(S(index.OpenAt(p)), S(HtmlOpenDecorationTags(text, p))) << S(text) << " at " << p;
    }
  }
}

TEST(MakeRelativeImagePath, RelativeWhereAFolderIsShared) {
  struct Case {
    const char* note;
    std::u16string folder, image, expected;
  };
  // Each folder to be left costs one "..\": from C:\patent\case1 to C:\img\1.png only the drive is
  // shared, which makes two. A trailing backslash does not count as a further level. Folder names
  // are compared with their case, so "c:" and "C:" share nothing and the path stays absolute.
  const Case cases[] = {
      {"below the folder", u"C:\\patent\\case1", u"C:\\patent\\case1\\fig\\1.png", u"fig\\1.png"},
      {"beside the folder", u"C:\\patent\\case1", u"C:\\patent\\img\\1.png", u"..\\img\\1.png"},
      {"another drive", u"C:\\patent\\case1", u"D:\\img\\1.png", u"D:\\img\\1.png"},
      {"trailing backslash", u"C:\\patent\\case1\\", u"C:\\patent\\img\\1.png", u"..\\img\\1.png"},
      {"drive letter in another case", u"C:\\patent\\case1", u"c:\\patent\\img\\1.png", u"c:\\patent\\img\\1.png"},
      {"up to the drive", u"C:\\patent\\case1", u"C:\\img\\1.png", u"..\\..\\img\\1.png"},
      {"empty folder", u"", u"C:\\img\\1.png", u"C:\\img\\1.png"},
      {"folder of only a backslash", u"\\", u"\\img\\1.png", u"\\img\\1.png"},
      {"empty image path", u"C:\\a", u"", u"(error) Url UnDefined"},
      {"same network share", u"\\\\srv\\share\\case1", u"\\\\srv\\share\\img\\1.png", u"..\\img\\1.png"},
      {"share root folder", u"\\\\srv\\share", u"\\\\srv\\share\\1.png", u"1.png"},
      // The climb stops at \\server\share: other shares and servers stay absolute.
      {"other share", u"\\\\srv\\share\\case1", u"\\\\srv\\other\\1.png", u"\\\\srv\\other\\1.png"},
      {"other server", u"\\\\srv\\share\\case1", u"\\\\other\\img\\1.png", u"\\\\other\\img\\1.png"},
      {"drive image from a network folder", u"\\\\srv\\share", u"C:\\1.png", u"C:\\1.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(S(MakeRelativeImagePath(c.folder, c.image)), S(c.expected));
  }
}

}  // namespace
