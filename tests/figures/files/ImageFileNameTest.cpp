// Tests of the image-name test, the number and key of a middle part, and the headers.
#include "figures/files/ImageFileName.h"

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

TEST(ImageFileName, ImageTestByExtension) {
  const struct {
    const char* name;
    bool image;
  } cases[] = {
      {"fig1.png", true}, {"FIG1.PNG", true},  {"a.Gif", true},   {"a.bmp", true},
      {"a.jpg", true},    {"photo.JPEG", true}, {".png", true},   {"png", false},
      {"readme.txt", false}, {"a.png.txt", false}, {"a.jpe", false}, {"", false},
      {"ａ.ｐｎｇ", false},  // full-width letters are not lowered
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsImageFileName(U(c.name)), c.image);
  }
}

TEST(ImageFileName, NumberAndKeyOfAMiddlePart) {
  const struct {
    const char* middle;
    const char* number;
    const char* key;
  } cases[] = {
      {"01", "1", "00001"},
      {"12A", "12A", "00012A"},
      {"３", "3", "00003"},
      {"2.B", "2.B", "00002.B"},
      {"7(E)", "7(E)", "00007(E)"},
      {"5-D", "5-D", "00005-D"},
      {"5a", "5", "00005"},
      {"3_2", "2", "00002"},
      {"00", "0", "00000"},
      {"A", "A", "0000A"},
      {"abc", "", "0000"},
      {"１２Ａ", "12A", "00012A"},          // full width folds
      {"12AB", "12A", "00012A"},            // only the matched start of the suffix stays
      {"12 A", "12", "00012"},              // a blank before the letter is no suffix
      {"1(a)", "1", "00001"},               // lower case in parentheses is no suffix
      {"v2_10", "10", "00010"},             // the last run of digits
      // The whole number makes the key: it is never cut to its last five digits.
      {"123456", "123456", "123456"},
      {"", "", "0000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.middle);
    const FileNameNumber n = NumberFromFileName(U(c.middle));
    EXPECT_EQ(S(n.Number), c.number);
    EXPECT_EQ(S(n.SortKey), c.key);
  }
}

TEST(ImageFileName, SuffixMustStandRightAfterTheDigits) {
  // A line feed in the text after the digits must not let "^" find a letter later on.
  const FileNameNumber n = NumberFromFileName(u"7x\nA");
  EXPECT_EQ(S(n.Number), "7");
}

TEST(ImageFileName, SortKeyWidens) {
  EXPECT_EQ(S(SortKeyOf(u"1", u"", 7)), "0000001");
  EXPECT_EQ(S(SortKeyOf(u"", u"A", 7)), "000000A");
  EXPECT_EQ(S(SortKeyOf(u"123456", u"", 5)), "123456");
}

TEST(ImageFileName, HeadersByCode) {
  const struct {
    std::int64_t code;
    const char* number;
    const char* header;
  } cases[] = {
      {1, "12A", "【図１２Ａ】"}, {1, " ", "【図　】"},     {2, "12A", "Fig.12A"},
      {3, "1", "design_SIDE.png"}, {4, "1", ""},          {5, "3", "【数３】"},
      {6, "3", "【化３】"},        {7, "3", "【表３】"},   {8, "1", "【SIDE】"},
      {0, "1", ""},                {9, "1", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(S(MakeFigHeader(c.code, U(c.number), u"design_SIDE.png", u"SIDE")), c.header);
  }
}

}  // namespace
