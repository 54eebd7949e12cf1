// tests/host/DocumentTest.cpp - the Word side's document: caret moves and edits, and reading it from a file.
#include "host/vnword/Document.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/vnword/DocumentFile.h"

#include "tests/support/TestText.h"

namespace {

using testing_text::S;
using testing_text::U;

// A half-open range of UTF-16 code units; start equal to end is a bare caret.
struct Sel {
  std::size_t start;
  std::size_t end;
};

TEST(Document, EmptyDocumentIsOneParagraphMark) {
  Document doc;
  EXPECT_EQ(S(doc.Text()), "\r");
  // A text without a final paragraph mark gets one, so a document is never shorter than one code
  // unit.
  Document loaded(u"a", u"ab\rcd");
  EXPECT_EQ(S(loaded.Text()), "ab\rcd\r");
}

TEST(Document, SelectionExpandCollapsesMovesThenSelectsBackwards) {
  // Document "0123456789\r"; the caret or selection before each move is given.
  struct Case {
    const char* name;
    Sel before;
    long long startExpand;
    long long endPosition;
    Sel after;
  } cases[] = {
      {"(n, 0) selects n before the caret", {5, 5}, 3, 0, {2, 5}},
      {"(0, m) moves the caret", {5, 5}, 0, 2, {7, 7}},
      {"(0, -m) moves towards the start", {5, 5}, 0, -4, {1, 1}},
      {"(a, -l) ends l before the caret", {6, 6}, 2, -1, {3, 5}},
      {"(a, a + k) starts k after the caret", {2, 2}, 3, 3 + 1, {3, 6}},
      {"collapses a selection to its end first", {2, 6}, 0, 0, {6, 6}},
      {"moves from the end of a selection", {2, 6}, 1, -1, {4, 5}},
      {"clamps at the start of the document", {3, 3}, 5, -10, {0, 0}},
      {"selects fewer at the start", {2, 2}, 5, 0, {0, 2}},
      {"never passes the last paragraph mark", {8, 8}, 0, 50, {10, 10}},
      {"a negative count selects nothing", {5, 5}, -2, 0, {5, 5}},
  };
  // The new end is the old selection end plus endPosition, and the new start lies startExpand
  // before that new end. From {2, 6} with (1, -1) the end becomes 5 and the start 4. Both are
  // clamped to 0 at the front, and the end to 10, just before the final mark, although the text
  // has 11 units.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document doc(u"d", u"0123456789");
    doc.Select(c.before.start, c.before.end);
    doc.SelectionExpand(c.startExpand, c.endPosition);
    EXPECT_EQ(doc.SelStart(), c.after.start);
    EXPECT_EQ(doc.SelEnd(), c.after.end);
  }
}

TEST(Document, ConditionTextsSplitAtTheSelectionEnd) {
  Document doc(u"d", U("【請求項１】\r本体"));
  // The heading takes units 0 to 5 and its mark unit 6, so 7 to 9 is 本体. The left text runs from
  // the start of the document and therefore includes the selection; the right text is what follows
  // its end.
  doc.Select(7, 9);
  EXPECT_EQ(S(doc.SelEndLeft()), "【請求項１】\r本体");
  EXPECT_EQ(S(doc.SelEndRight()), "\r");
  EXPECT_EQ(S(doc.SelText()), "本体");
}

TEST(Document, EditsLeaveTheCaretWhereTheKernelExpectsIt) {
  struct Case {
    const char* name;
    Sel before;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*edit)(Document&);
    const char* text;
    std::size_t caret;
  } cases[] = {
      {"TypeText replaces the selection, caret after it", {1, 3},
       [](Document& d) { d.TypeText(u"XYZ"); }, "aXYZd\r", 4},
      {"TypeText with CR starts a paragraph", {2, 2},
       [](Document& d) { d.TypeText(u"\r"); }, "ab\rcd\r", 3},
      {"TypeBackSpace deletes the character before", {2, 2},
       [](Document& d) { d.TypeBackSpace(); }, "acd\r", 1},
      {"TypeBackSpace at the start does nothing", {0, 0},
       [](Document& d) { d.TypeBackSpace(); }, "abcd\r", 0},
      {"TypeBackSpace deletes a selection", {1, 3},
       [](Document& d) { d.TypeBackSpace(); }, "ad\r", 1},
      {"TypeDelete deletes the selection, caret at its start", {1, 3},
       [](Document& d) { d.TypeDelete(); }, "ad\r", 1},
      {"TypeDelete deletes the character after", {1, 1},
       [](Document& d) { d.TypeDelete(); }, "acd\r", 1},
      {"TypeDelete keeps the last paragraph mark", {4, 4},
       [](Document& d) { d.TypeDelete(); }, "abcd\r", 4},
      {"typing a surrogate pair counts two code units", {0, 0},
       [](Document& d) { d.TypeText(u"\U0002000B"); }, "\xF0\xA0\x80\x8B" "abcd\r", 2},
  };
  // One caret value serves for both ends, since each of these edits must leave a collapsed
  // selection. Typing XYZ over 1 to 3 of abcd gives aXYZd with the caret at 1 + 3 = 4. The last
  // mark survives TypeDelete, which keeps the document's closing paragraph.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document doc(u"d", u"abcd");
    doc.Select(c.before.start, c.before.end);
    c.edit(doc);
    EXPECT_EQ(S(doc.Text()), c.text);
    EXPECT_EQ(doc.SelStart(), c.caret);
    EXPECT_EQ(doc.SelEnd(), c.caret);
  }
}

TEST(Document, HighlightsFollowEdits) {
  Document doc(u"d", u"abcdefgh");
  doc.Select(2, 5);
  doc.HighLight(7);
  using Span = IntervalMap<int>::Span;
  // A span is start, end and colour, with the end not included.
  EXPECT_EQ(doc.Highlights().Spans(doc.Length()), (std::vector<Span>{{2, 5, 7}}));

  doc.Select(0, 0);
  doc.TypeText(u"XY");  // before the highlight: it shifts
  EXPECT_EQ(doc.Highlights().Spans(doc.Length()), (std::vector<Span>{{4, 7, 7}}));

  // The text is now XYabcdefgh with the colour on 4 to 7; removing unit 5 takes one unit from the
  // span and leaves its start alone.
  doc.Select(5, 6);
  doc.TypeDelete();  // inside it: it shrinks
  EXPECT_EQ(doc.Highlights().Spans(doc.Length()), (std::vector<Span>{{4, 6, 7}}));

  doc.Select(5, 5);
  doc.TypeText(u"Q");  // typed inside takes the colour of the character before
  EXPECT_EQ(doc.Highlights().Spans(doc.Length()), (std::vector<Span>{{4, 7, 7}}));

  // The range is wider than the span on both sides, so removing a colour must also cope with parts
  // that have none.
  doc.Select(3, 8);
  doc.HighLight(0);  // colour 0 removes it
  EXPECT_TRUE(doc.Highlights().Spans(doc.Length()).empty());

  // Two units are replaced by three, so the new span is 1 to 4, and the caret ends up behind it at
  // 4.
  doc.Select(1, 3);
  doc.TypeTextWithHighLight(u"123", 11);  // the typed text alone takes the colour
  EXPECT_EQ(doc.Highlights().Spans(doc.Length()), (std::vector<Span>{{1, 4, 11}}));
  EXPECT_EQ(doc.SelStart(), 4u);
  EXPECT_EQ(doc.SelEnd(), 4u);
  doc.Select(4, 4);
  doc.TypeTextWithHighLight(u"", 7);  // nothing typed, nothing coloured
  EXPECT_EQ(doc.Highlights().Spans(doc.Length()), (std::vector<Span>{{1, 4, 11}}));
}

TEST(Document, BookmarksFollowEdits) {
  Document doc(u"d", u"abcdef");
  doc.SetBookmark(u"after", 4);
  doc.SetBookmark(u"inside", 2);
  // Two units go and four come in, so the bookmark at 4 moves by two to 6. The one at 2 stood in
  // the replaced text and falls back to the start of the edit, 1.
  doc.Select(1, 3);
  doc.TypeText(u"XYZW");
  EXPECT_EQ(doc.Bookmarks().at(u"after"), 6u);
  EXPECT_EQ(doc.Bookmarks().at(u"inside"), 1u);
}

}  // namespace

TEST(DocumentFile, AFolderIsNoDocument) {
  // Reading a folder threw from inside the stream and aborted vnword.
  TextFileStyle style;
  std::string error;
  // The temporary folder exists and can be opened on some systems, so the loader has to tell a
  // folder from a file; a missing path gets a different message below.
  EXPECT_FALSE(LoadTextDocument(std::filesystem::temp_directory_path().string(), TextEncoding::Utf8, style, error));
  EXPECT_NE(error.find("it is a folder"), std::string::npos) << error;
  EXPECT_FALSE(LoadTextDocument("/nonexistent/a.txt", TextEncoding::Utf8, style, error));
  EXPECT_NE(error.find("cannot read document"), std::string::npos) << error;
}
