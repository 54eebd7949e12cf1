// The Word side's figure events: pictures, header text boxes and new documents.
#include <gtest/gtest.h>

#include "host/vnword/WordSide.h"
#include "kernel/api/VarnokeEvents.h"
#include "platform/os/FileSystem.h"
#include "tests/support/TempRoot.h"

namespace {

// Feeds figure and document events to an in-memory Word model and checks the resulting text,
// caret, text boxes and failure message. The fixture puts a small picture on drive D: and opens
// one document with the caret between its two characters. Table-driven tests build a new model for
// each row so that no text carries over, while the others work on the fixture's own model.
class WordSideFigures : public TempRootTest {
 protected:
  void SetUp() override {
    TempRootTest::SetUp();
    ASSERT_TRUE(platform::CreateFolders(u"D:\\figs"));
    ASSERT_TRUE(platform::WriteFileAtomic(u"D:\\figs\\a.png", "\x89PNG\r\n\x1A\n...."));
    word.documents.emplace_back(u"d", u"前後");
    word.Active().Select(1, 1);
  }
  // Varies just the header, the file and the page change; the other three arguments stay the same
  // in all these tests.
  static HostEvent FigInsert(std::u16string header, std::u16string file, std::int32_t pageChange) {
    return {DISPID_FigInsert, {std::move(header), std::move(file), 96, -3, 0, pageChange}};
  }
  WordSide word;
};

// An empty header leaves out its paragraph as well, and a page change of -1 adds a form feed after
// the picture's paragraph. In the first row the text has 10 characters, so the caret is expected
// at 8, with 後 and the final \r behind it.
TEST_F(WordSideFigures, FigInsertPutsHeaderPictureAndBreaksAtTheCaret) {
  const std::u16string pic(1, kPictureMark);
  const struct {
    const char16_t* header;
    std::int32_t pageChange;
    std::u16string text;
  } cases[] = {
      {u"【図１】", 0, u"前【図１】\r" + pic + u"\r後\r"},
      {u"", 0, u"前" + pic + u"\r後\r"},
      {u"【図１】", -1, u"前【図１】\r" + pic + u"\r\f後\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pageChange);
    WordSide w;
    w.documents.emplace_back(u"d", u"前後");
    w.Active().Select(1, 1);
    EXPECT_EQ(ApplyEvent(w, FigInsert(c.header, u"D:\\figs\\a.png", c.pageChange)), EventOutcome::Done);
    EXPECT_EQ(w.Active().Text(), c.text);
    EXPECT_EQ(w.Active().SelStart(), c.text.size() - 2);  // before 後
  }
}

// The leading bytes decide: six bytes of GIF signature pass under a .dat name, while a PNG
// signature cut to four bytes fails.
TEST_F(WordSideFigures, WordInsertsAPictureByWhatTheFileHolds) {
  const struct {
    const char16_t* file;
    std::string bytes;
    bool inserted;
  } cases[] = {
      {u"D:\\figs\\b.gif", "GIF89a....", true},
      {u"D:\\figs\\c.jpg", "\xFF\xD8\xFF\xE0....", true},
      {u"D:\\figs\\d.bmp", "BM......", true},
      {u"D:\\figs\\e.dat", "GIF87a", true},  // the name does not matter
      {u"D:\\figs\\fig2.png", "not a png", false},
      {u"D:\\figs\\empty.png", "", false},
      {u"D:\\figs\\cut.png", "\x89PNG", false},
  };
  for (const auto& c : cases) {
    // The subtraction gives the row's index only because c is a reference into the array.
    SCOPED_TRACE(static_cast<int>(&c - cases));
    ASSERT_TRUE(platform::WriteFileAtomic(c.file, c.bytes));
    WordSide w;
    w.documents.emplace_back(u"d", u"前後");
    EXPECT_EQ(ApplyEvent(w, FigInsert(u"", c.file, 0)), c.inserted ? EventOutcome::Done : EventOutcome::Failed);
    // 前後 and its \r make 3 characters; the picture mark and its own \r make 5.
    EXPECT_EQ(w.Active().Text().size(), c.inserted ? 5u : 3u);
    if (!c.inserted) {
      EXPECT_NE(w.lastFailure.find(u"is no picture Word can insert"), std::u16string::npos);
    }
  }
}

// Covers a missing file, a folder and an empty path. The header is not empty, so a header inserted
// before the picture failed would show up in the text.
TEST_F(WordSideFigures, APictureThatCannotBeReadIsAFailureThatChangesNothing) {
  for (const char16_t* file : {u"D:\\figs\\none.png", u"D:\\figs", u""}) {
    EXPECT_EQ(ApplyEvent(word, FigInsert(u"【図１】", file, 0)), EventOutcome::Failed);
    EXPECT_EQ(word.Active().Text(), u"前後\r");
    EXPECT_NE(word.lastFailure.find(file), std::u16string::npos);
  }
}

// The -1 after the header text comes back as landscape.
TEST_F(WordSideFigures, TextBoxesAndNewDocuments) {
  EXPECT_EQ(ApplyEvent(word, {DISPID_FigHeaderTextBoxInsert, {std::u16string(u"【図３Ａ】"), -1}}),
            EventOutcome::Done);
  // Stops the test here if there is no box, as the next lines index the first one.
  ASSERT_EQ(word.textBoxes.size(), 1u);
  EXPECT_EQ(word.textBoxes[0].text, u"【図３Ａ】");
  EXPECT_TRUE(word.textBoxes[0].landscape);
  EXPECT_EQ(word.Active().Text(), u"前後\r");  // a text box stands outside the text

  EXPECT_EQ(ApplyEvent(word, {DISPID_DocAdd, {std::u16string(u"ログ\r二行目\r")}}), EventOutcome::Done);
  ASSERT_EQ(word.documents.size(), 2u);
  // The added document goes to the end of the list and becomes the active one.
  EXPECT_EQ(word.active, 1u);
  EXPECT_EQ(word.Active().Name(), u"文書2");
  EXPECT_EQ(word.Active().Text(), u"ログ\r二行目\r");
  // The text has 7 characters, so 6 puts the caret just before the last \r.
  EXPECT_EQ(word.Active().SelStart(), 6u);
  EXPECT_EQ(word.documents[0].Text(), u"前後\r");
}

}  // namespace
