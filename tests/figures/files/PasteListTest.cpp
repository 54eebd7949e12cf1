// Tests of the paste order, selection and headers, and the image-link page's proposed name.
#include "figures/files/PasteList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/files/ImageFileListing.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Checks which files of a list are pasted, in what order and under which header, and which page
// name is proposed for a list. Series makes the settings of a series paste with all four image
// kinds ticked, and a case clears the kinds it does not want. BuildPasteList works on the list in
// place, and Pasted then turns the result into one line that can be compared at a glance.
ImagePasteSettings Series(std::int64_t header, std::int64_t order, std::int64_t numCode) {
  ImagePasteSettings s;
  s.Series = true;
  s.HeaderCode = header;
  s.OrderCode = order;
  s.NumCode = numCode;
  s.StartNumber = 1;
  s.Png = s.Gif = s.Bmp = s.Jpg = true;
  return s;
}

// Entries appear in list order. A selected one is written as name=header and an unselected one as
// name-, so a selected file with an empty header ("a1.png=") cannot be confused with one left out
// ("a1.png-").
std::string Pasted(const ImageFileList& list) {
  std::string out;
  for (const auto& e : list.Entries()) {
    if (!out.empty()) out += " ";
    out += S(e.FileName) + (e.IsSelected() ? "=" + S(e.Header) : "-");
  }
  return out;
}

TEST(BuildPasteList, OrdersSelectsAndHeads) {
  ImagePasteSettings onlyJpg = Series(1, 2, 1);
  onlyJpg.Png = onlyJpg.Gif = onlyJpg.Bmp = false;
  // Number mode 2 counts up from StartNumber. With Gif cleared, a1 gets 5, a2 is passed over
  // without using a number, a3 gets 6 and a4 gets 7.
  ImagePasteSettings serialFrom5 = Series(1, 1, 2);
  serialFrom5.StartNumber = 5;
  serialFrom5.Gif = false;
  ImagePasteSettings single;  // as dialog 263 hands it back
  single.HeaderCode = 1;
  single.Png = single.Gif = single.Bmp = single.Jpg = true;
  ImagePasteSettings singleFig = single;
  singleFig.HeaderCode = 2;
  ImagePasteSettings singleNumbered = single;
  singleNumbered.Number = u"3A";

  // Sorting by file name ignores case but compares character by character, so FIG10 comes before
  // fig2, and photo.jpeg before photo.jpg.
  const struct {
    const char* label;
    std::vector<std::u16string> names;
    ImagePasteSettings settings;
    std::int64_t count;
    const char* pasted;
  } cases[] = {
      {"by number", {u"図2.png", u"図1B.png", u"図1A.png"}, Series(1, 1, 1), 3,
       "図1A.png=【図１Ａ】 図1B.png=【図１Ｂ】 図2.png=【図２】"},
      {"by file name", {u"fig2.png", u"FIG10.png", u"fig1.png"}, Series(2, 2, 1), 3,
       "fig1.png=Fig.1 FIG10.png=Fig.10 fig2.png=Fig.2"},
      {"only Jpg ticked takes .jpg and .jpeg", {u"photo.jpg", u"photo.jpeg", u"fig.png"}, onlyJpg, 2,
       "fig.png- photo.jpeg=【図】 photo.jpg=【図】"},
      {"serial numbers count the selected only", {u"a1.png", u"a2.gif", u"a3.png", u"a4.png"},
       serialFrom5, 3, "a1.png=【図５】 a2.gif- a3.png=【図６】 a4.png=【図７】"},
      {"blank numbers", {u"a1.png", u"a2.png"}, Series(7, 1, 3), 2, "a1.png=【表　】 a2.png=【表　】"},
      {"unknown number mode", {u"a1.png"}, Series(2, 1, 9), 1, "a1.png=Fig."},
      {"file names and words", {u"design_SIDE.png", u"front.png"}, Series(8, 2, 1), 2,
       "design_SIDE.png=【SIDE】 front.png=【front】"},
      {"no header", {u"a1.png"}, Series(4, 1, 1), 1, "a1.png="},
      {"single paste, empty number, 【図○】", {u"sample.PNG"}, single, 1, "sample.PNG=【図　】"},
      {"single paste, empty number, Fig.○", {u"sample.PNG"}, singleFig, 1, "sample.PNG=Fig."},
      {"single paste takes the typed number", {u"fig3.png"}, singleNumbered, 1, "fig3.png=【図３Ａ】"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ImageFileList list = MakeImageFileList(c.names);
    // The return value counts the selected entries only, so four files with one unticked gif give
    // 3.
    EXPECT_EQ(BuildPasteList(list, c.settings), c.count);
    EXPECT_EQ(Pasted(list), c.pasted);
  }
}

// The page name is the shared start of the file names plus "Html.htm". In the long case 92
// characters of the 200 are kept, which makes 100 together with the 8 of "Html.htm".
TEST(DefaultHtmlFileName, FromTheSharedStartOfTheNames) {
  std::vector<std::u16string> img;
  for (int n = 1; n <= 12; ++n) {
    // Pads to three digits: 9 becomes "009" and 10 becomes "010".
    const std::string num = (n < 10 ? "00" : "0") + std::to_string(n);
    img.push_back(U("img" + num + ".png"));
  }
  // Digits at the end of the shared start are dropped: img001 to img012 share "img0", yet the page
  // is imgHtml.htm.
  const struct {
    const char* label;
    std::vector<std::u16string> names;
    const char* page;
  } cases[] = {
      {"img001 to img012", img, "imgHtml.htm"},
      {"fig01, fig02, fig10", {u"fig01.png", u"fig02.png", u"fig10.png"}, "figHtml.htm"},
      {"the first name's case", {u"Fig1.png", u"FIG2.png"}, "FigHtml.htm"},
      {"one file", {u"fig1.png"}, "Html.htm"},
      {"nothing shared", {u"a.png", u"b.png"}, "Html.htm"},
      {"empty list", {}, "Html.htm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(S(DefaultHtmlFileName(MakeImageFileList(c.names))), c.page);
  }
  // A long shared start is cut in front of "Html.htm" to fit the input box.
  EXPECT_EQ(DefaultHtmlFileName(MakeImageFileList(
                {std::u16string(200, u'図') + u"1.png", std::u16string(200, u'図') + u"2.png"})),
            std::u16string(92, u'図') + u"Html.htm");
}

}  // namespace
