// Tests of the image file entry, the file list's kind tests and orders, and the paste settings.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "figures/records/ImageFileList.h"
#include "figures/records/ImageKinds.h"
#include "figures/records/ImagePasteSettings.h"
#include "tests/support/TestText.h"

using testing_text::S;

namespace {

// Checks the records behind an image paste: the list of image files, the ticks that choose file
// kinds, and the blank state of new settings and entries. ListOf fills just the file names, which
// is what the kind tests look at; the sort tests fill the key fields instead and recognise the
// entries afterwards. Entries go in and out of the list by value, so a change to a fetched entry
// takes effect when SetAt puts it back.
ImageFileList ListOf(const std::vector<std::u16string>& names) {
  ImageFileList list;
  for (const auto& n : names) {
    ImageFileEntry e;
    e.FileName = n;
    list.Add(e);
  }
  return list;
}

TEST(ImageFileList, KindTests) {
  // A kind is recognised by the dot and extension at the end of the name, whatever the case. So
  // ".gif" counts although nothing precedes the dot, and "png" without a dot does not.
  const struct {
    const char* label;
    std::vector<std::u16string> names;
    bool png, gif, bmp, jpg;
  } cases[] = {
      {"empty list", {}, false, false, false, false},
      {"upper-case name counts", {u"FIG1.PNG"}, true, false, false, false},
      {".jpeg counts for jpg", {u"photo.jpeg"}, false, false, false, true},
      {"a name that is only the kind", {u"png", u"jpg"}, false, false, false, false},
      {"a name that is the suffix alone", {u".gif"}, false, true, false, false},
      {"mixed folder", {u"a.Bmp", u"b.JPG", u"c.txt"}, false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const ImageFileList list = ListOf(c.names);
    EXPECT_EQ(list.HasPng(), c.png);
    EXPECT_EQ(list.HasGif(), c.gif);
    EXPECT_EQ(list.HasBmp(), c.bmp);
    EXPECT_EQ(list.HasJpg(), c.jpg);
  }
}

TEST(ImageFileList, SelectionSortWithExchanges) {
  // Each pass exchanges the smallest remaining key with the one at the current place. For b, B, a:
  // "B" (0x42) changes places with "b", giving B, b, a; then "a" (0x61) changes places with "b"
  // (0x62), giving #1, #2, #0. A stable sort would break the case with two equal keys.
  const struct {
    const char* label;
    std::vector<std::u16string> keys;       // SortKey of the entries, in order
    std::vector<std::u16string> expected;   // FileName (= "#" + index) after the sort
  } cases[] = {
      {"empty", {}, {}},
      {"a key that begins another comes first", {u"00002", u"00001A", u"00001"}, {u"#2", u"#1", u"#0"}},
      {"the empty key is the smallest", {u"00001", u""}, {u"#1", u"#0"}},
      // B, B', A: A is exchanged with B, so B' now stands before B.
      {"equal keys are swapped by the exchange", {u"B", u"B", u"A"}, {u"#2", u"#1", u"#0"}},
      {"equal keys not moved keep their order", {u"A", u"B", u"B"}, {u"#0", u"#1", u"#2"}},
      {"code-unit order, case-sensitive", {u"b", u"B", u"a"}, {u"#1", u"#2", u"#0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ImageFileList list;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      ImageFileEntry e;
      // The name is one digit made from the index, so a case can hold at most ten keys.
      e.FileName = u"#" + std::u16string(1, char16_t(u'0' + i));
      e.SortKey = c.keys[i];
      // The keys are given in reverse here, so sorting by the wrong field would yield another
      // order in each case that has entries.
      e.FileNameUpper = c.keys[c.keys.size() - 1 - i];  // the other order sees other keys
      list.Add(e);
    }
    list.SortByNumber();
    std::vector<std::u16string> names;
    for (const auto& e : list.Entries()) names.push_back(e.FileName);
    EXPECT_EQ(names, c.expected);
  }
}

TEST(ImageFileList, SortByFileNameUsesTheUpperCasedName) {
  ImageFileList list;
  // This is plain text order, not number order: FIG10 stands before FIG2 because "1" is less than
  // "2", and FIG1.PNG before FIG10.PNG because "." is less than "0".
  for (const char16_t* n : {u"FIG2.PNG", u"FIG10.PNG", u"FIG1.PNG"}) {
    ImageFileEntry e;
    e.FileNameUpper = n;
    // With equal sort keys, a sort by that field would leave FIG2.PNG in front and fail.
    e.SortKey = u"same";
    list.Add(e);
  }
  list.SortByFileName();
  EXPECT_EQ(S(list.GetAt(0).FileNameUpper), "FIG1.PNG");
  EXPECT_EQ(S(list.GetAt(1).FileNameUpper), "FIG10.PNG");
  EXPECT_EQ(S(list.GetAt(2).FileNameUpper), "FIG2.PNG");
}

TEST(ImageFileList, AccessCopiesAndChecksTheIndex) {
  ImageFileList list = ListOf({u"a.png", u"b.png"});
  ImageFileEntry e = list.GetAt(1);
  e.Number = u"7";
  e.SetSelected(true);
  EXPECT_TRUE(list.GetAt(1).Number.empty());  // GetAt gave a copy
  list.SetAt(1, e);
  EXPECT_EQ(S(list.GetAt(1).Number), "7");
  EXPECT_TRUE(list.GetAt(1).IsSelected());

  const ImageFileList copy = list;
  // Entry 0 of the list is now b.png, while the earlier copy must still show a.png.
  list.SetAt(0, e);
  EXPECT_EQ(S(copy.GetAt(0).FileName), "a.png");  // the copy shares nothing

  // The list has two entries, so 2 is the first index past the end and -1 lies just below the
  // start.
  for (std::int64_t bad : {-1, 2, 1000}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW((void)list.GetAt(bad), std::out_of_range);
    EXPECT_THROW(list.SetAt(bad, e), std::out_of_range);
  }
  EXPECT_EQ(list.Count(), 2);
}

TEST(ImageKinds, TicksSelectByExtension) {
  // Two things must agree, the last extension and its tick. "a.png.txt" fails with all kinds
  // ticked, and "a.png" fails with none ticked. The jpg tick covers .jpeg as well.
  const struct {
    const char* name;
    ImageKinds kinds;
    bool included;
  } cases[] = {
      {"photo.JPEG", {.jpg = true}, true},    {"photo.jpg", {.jpg = true}, true},
      {"fig.png", {.jpg = true}, false},      {"fig.PNG", {.png = true}, true},
      {"a.gif", {.png = true, .bmp = true}, false}, {"a.bmp", {.png = true, .bmp = true}, true},
      {".gif", ImageKinds::All(), true},      {"gif", ImageKinds::All(), false},
      {"a.png.txt", ImageKinds::All(), false}, {"a.png", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.kinds.Includes(testing_text::U(c.name)), c.included);
  }
}

TEST(ImagePasteRecords, NewRecordsAreBlank) {
  const ImagePasteSettings s;
  EXPECT_FALSE(s.Series || s.DpiPctReduce || s.PageChange || s.Png || s.Gif || s.Bmp || s.Jpg);
  // The codes and the start number begin at -1, so a zero found in one of them was put there
  // later.
  for (std::int64_t code : {s.HeaderCode, s.NumCode, s.DpiCode, s.StartNumber, s.OrderCode})
    EXPECT_EQ(code, -1);
  EXPECT_TRUE(s.Number.empty());

  ImageFileEntry e;
  // The entry is filled first, since an Init that did nothing would pass on a fresh one.
  e.FileName = u"x.png";
  e.Header = u"【図１】";
  e.SetSelected(true);
  e.Init();
  EXPECT_TRUE(e.FileName.empty() && e.Header.empty());
  EXPECT_FALSE(e.IsSelected());
}

}  // namespace
