// Tests of the numbered image list: shared title parts, numbers, keys and the folder listing.
#include "figures/files/ImageFileListing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "figures/files/PasteList.h"
#include "platform/os/FileSystem.h"
#include "tests/support/TempRoot.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Turns the readable UTF-8 names of the test tables into the UTF-16 names that MakeImageFileList
// takes.
std::vector<std::u16string> Names(const std::vector<std::string>& utf8) {
  std::vector<std::u16string> out;
  for (const auto& n : utf8) out.push_back(U(n));
  return out;
}

// Reads one text field from every entry, in list order, through a pointer to member. A single
// comparison then checks the values, their order and their count.
std::vector<std::string> Field(const ImageFileList& list, std::u16string ImageFileEntry::*field) {
  std::vector<std::string> out;
  for (const auto& e : list.Entries()) out.push_back(S(e.*field));
  return out;
}

// Follows names through three stages: the title without its shared parts, the number read from it,
// and the sort key. For fig01, fig02 and fig10 the shared "fig" goes, "01" becomes number 1, and
// the key becomes 00001.
TEST(ImageFileListing, NumbersFromWhatTheTitlesDoNotShare) {
  const struct {
    const char* label;
    std::vector<std::string> names;
    // A key pads its digits to five places, or to the longest run in the list: beside 100000, a 1
    // becomes 000001. Letters follow the digits, so 1A gives 00001A. A title without a number,
    // such as sample, has the key 0000, while an empty title has an empty key.
    std::vector<std::string> middles, numbers, keys;
  } cases[] = {
      {"prefix FIG", {"fig01.png", "fig02.png", "fig10.png"}, {"01", "02", "10"}, {"1", "2", "10"},
       {"00001", "00002", "00010"}},
      {"prefix 図", {"図1A.png", "図1B.png", "図2.png"}, {"1A", "1B", "2"}, {"1A", "1B", "2"},
       {"00001A", "00001B", "00002"}},
      {"prefix A, suffix _X", {"a1_x.png", "a2_x.png"}, {"1", "2"}, {"1", "2"},
       {"00001", "00002"}},
      {"one file shares nothing", {"sample.PNG"}, {"sample"}, {""}, {"0000"}},
      {"one numbered file", {"fig3.png"}, {"fig3"}, {"3"}, {"00003"}},
      {"a title that is all prefix has no number", {"fig.png", "fig1.png"}, {"", "1"}, {"", "1"},
       {"", "00001"}},
      {"no dot: the whole name is the title", {"x1", "x2"}, {"1", "2"}, {"1", "2"}, {"00001", "00002"}},
      // Faults mended: the shared parts never cut into a run of digits.
      {"prefix stops before the digits", {"fig10.png", "fig11.png", "fig19.png"},
       {"10", "11", "19"}, {"10", "11", "19"}, {"00010", "00011", "00019"}},
      {"a shared digit before letters stays", {"図1A.png", "図1B.png"}, {"1A", "1B"}, {"1A", "1B"},
       {"00001A", "00001B"}},
      {"full-width digits too", {"図１Ａ.png", "図１Ｂ.png"}, {"１Ａ", "１Ｂ"}, {"1A", "1B"},
       {"00001A", "00001B"}},
      {"suffix starts after the digits", {"1.png", "11.png", "21.png"}, {"1", "11", "21"},
       {"1", "11", "21"}, {"00001", "00011", "00021"}},
      {"suffix of digits and letters", {"p1_v2.png", "p2_v2.png"}, {"1", "2"}, {"1", "2"},
       {"00001", "00002"}},
      // Fault mended: keys are padded to the longest run, never cut.
      {"long numbers keep their order", {"f1.png", "f100000.png", "f23456.png", "fA.png"},
       {"1", "100000", "23456", "A"}, {"1", "100000", "23456", "A"},
       {"000001", "100000", "023456", "00000A"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const ImageFileList list = MakeImageFileList(Names(c.names));
    EXPECT_EQ(Field(list, &ImageFileEntry::Title), c.middles);
    EXPECT_EQ(Field(list, &ImageFileEntry::Number), c.numbers);
    EXPECT_EQ(Field(list, &ImageFileEntry::SortKey), c.keys);
  }
}

// Only ASCII letters are raised, so the full-width ａ stays as it is. The header word is the part
// after the underscore, or the whole title when there is none, and it keeps its original case.
TEST(ImageFileListing, NamesUpperCasedAndHeaderWords) {
  const ImageFileList list = MakeImageFileList({u"design_SIDE.png", u"front.png", u"ａb.png"});
  EXPECT_EQ(Field(list, &ImageFileEntry::FileNameUpper),
            (std::vector<std::string>{"DESIGN_SIDE.PNG", "FRONT.PNG", "ａB.PNG"}));
  EXPECT_EQ(Field(list, &ImageFileEntry::TitleUpper),
            (std::vector<std::string>{"DESIGN_SIDE", "FRONT", "ａB"}));
  EXPECT_EQ(Field(list, &ImageFileEntry::HeaderWord),
            (std::vector<std::string>{"SIDE", "front", "ａb"}));
}

// Keys are compared as text, so their width decides the order. Padded to six digits, 23456 becomes
// 023456 and falls before 100000. Unpadded, it would sort after 123456.
TEST(ImageFileListing, LongNumbersSortByTheirWholeValue) {
  ImageFileList list = MakeImageFileList({u"s123456.png", u"s100000.png", u"s23456.png", u"s1.png"});
  list.SortByNumber();
  EXPECT_EQ(Field(list, &ImageFileEntry::Number),
            (std::vector<std::string>{"1", "23456", "100000", "123456"}));
}

class ImageFolderTest : public TempRootTest {
 protected:
  // Creates a one-byte file below the temporary root, where drive D: is the folder "D". The folder
  // must exist already, since ofstream does not create it. The stream is closed at the end of the
  // statement, so the file is complete before the listing.
  void Touch(const std::string& rel) { std::ofstream(root_ + "/" + rel) << "x"; }
};

TEST_F(ImageFolderTest, SeriesListsTheImageFilesOfTheFolder) {
  // This call also creates D:\figs itself, which the files below need. The folder x.png must not
  // be listed although its name ends like an image.
  ASSERT_TRUE(platform::CreateFolders(u"D:\\figs\\x.png"));  // a folder named like an image
  for (const char* f : {"fig01.png", "fig02.png", "fig10.png", "readme.txt"}) Touch(std::string("D/figs/") + f);

  // With true, the path only points to the folder: all its image files are listed, and readme.txt
  // is left out.
  const ImageFileList list = ListImageFiles(u"D:\\figs\\fig02.png", true);
  EXPECT_EQ(Field(list, &ImageFileEntry::FileName),
            (std::vector<std::string>{"fig01.png", "fig02.png", "fig10.png"}));
  EXPECT_EQ(Field(list, &ImageFileEntry::Number), (std::vector<std::string>{"1", "2", "10"}));
  EXPECT_EQ(Field(list, &ImageFileEntry::SortKey),
            (std::vector<std::string>{"00001", "00002", "00010"}));
  // The name is built from the prefix the titles share, here "fig", followed by "Html.htm".
  EXPECT_EQ(S(DefaultHtmlFileName(list)), "figHtml.htm");

  const ImageFileList single = ListImageFiles(u"D:\\figs\\fig02.png", false);
  ASSERT_EQ(single.Count(), 1);
  EXPECT_EQ(S(single.GetAt(0).FileName), "fig02.png");
  EXPECT_EQ(S(single.GetAt(0).Number), "2");  // a single file shares nothing: title fig02
}

// All ten names share "fig1", but the digit 1 belongs to the numbers. Removing it would number the
// files 0 to 9, so the shared prefix must end at "fig".
TEST_F(ImageFolderTest, SeriesOfFig10ToFig19IsNumbered10To19) {
  ASSERT_TRUE(platform::CreateFolders(u"D:\\s"));
  std::vector<std::string> expected;
  for (int n = 10; n <= 19; ++n) {
    Touch("D/s/fig" + std::to_string(n) + ".png");
    expected.push_back(std::to_string(n));
  }
  ImageFileList list = ListImageFiles(u"D:\\s\\fig15.png", true);
  // Sorting first makes the comparison independent of the order in which the folder returns its
  // files.
  list.SortByNumber();
  EXPECT_EQ(Field(list, &ImageFileEntry::Number), expected);
  EXPECT_EQ(S(DefaultHtmlFileName(list)), "figHtml.htm");
}

// A series needs a folder to read, so a missing folder or a bare file name gives an empty list
// rather than a failure. A single file is taken from its name alone, without a folder and without
// the file having been created.
TEST_F(ImageFolderTest, PathsWithoutAFolderOrFiles) {
  EXPECT_EQ(ListImageFiles(u"D:\\missing\\a.png", true).Count(), 0);
  EXPECT_EQ(ListImageFiles(u"a.png", true).Count(), 0);
  const ImageFileList bare = ListImageFiles(u"a.png", false);
  ASSERT_EQ(bare.Count(), 1);
  EXPECT_EQ(S(bare.GetAt(0).FileName), "a.png");
}

}  // namespace
