// The pure pieces of the archive: dates, boundaries, paths, encoded words, Base64 lines.
#include <gtest/gtest.h>

#include <random>

#include "foundation/store/Base64.h"
#include "output/mhtml/Base64LineStream.h"
#include "output/mhtml/MhtmlWriter.h"
#include "platform/os/LocalTime.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// The 24 characters are the date without its offset. The day is padded with a space and the time
// with zeros, so the length stays the same for one-digit and two-digit days.
TEST(MhtmlPieces, DateTextIsTwentyFourCharactersAndTokyoOffset) {
  SYSTEMTIME t;
  t.wYear = 2026, t.wMonth = 12, t.wDayOfWeek = 0, t.wDay = 6, t.wHour = 9, t.wMinute = 5, t.wSecond = 3;
  platform::SetLocalTime(t);
  EXPECT_EQ(S(MhtmlWriter::DateText()), "Sun Dec  6 09:05:03 2026 +0900");
  // The weekday name follows wDayOfWeek and is not worked out from the date: 17 February 2026
  // falls on a Tuesday, but the value 3 gives Wed.
  t.wMonth = 2, t.wDayOfWeek = 3, t.wDay = 17, t.wHour = 23;
  platform::SetLocalTime(t);
  EXPECT_EQ(S(MhtmlWriter::DateText()), "Wed Feb 17 23:05:03 2026 +0900");
  // The set time is shared by the whole process and this test has no fixture to restore it. The
  // checks above are EXPECT, so a mismatch still reaches this line.
  platform::SetLocalTime(std::nullopt);
}

TEST(MhtmlPieces, BoundaryHasEightUpperCaseHexDigits) {
  EXPECT_EQ(S(MhtmlWriter::BoundaryText(0xABC)), "----=_NextPart_varnokemhtml123X456_000_00000ABC");
  EXPECT_EQ(S(MhtmlWriter::BoundaryText(0xFFFFFFFFu)), "----=_NextPart_varnokemhtml123X456_000_FFFFFFFF");
}

TEST(MhtmlPieces, ResolvesImageReferencesAgainstTheFolder) {
  struct Case {
    std::u16string folder, value, expected;
  };
  const Case cases[] = {
      {u"C:\\a\\b\\c", u"..\\..\\img\\a.png", u"C:\\a\\img\\a.png"},
      {u"C:\\a\\b\\c\\", u".\\x.png", u"C:\\a\\b\\c\\x.png"},
      {u"C:\\a", u"x.png", u"C:\\a\\x.png"},
      {u"C:\\a", u"D:\\x.png", u"D:\\x.png"},
      {u"C:\\a", u"\\\\srv\\share\\x.png", u"\\\\srv\\share\\x.png"},
      {u"C:\\a", u"\\x.png", u"\\x.png"},
      {u"C:\\a", u"", u"(error) Url UnDefined"},
      {u"C:\\a", u"..\\..\\..\\x.png", u"C:\\x.png"},  // never above the drive
      // never above the share of a network folder
      {u"\\\\srv\\share\\a", u"..\\..\\..\\x.png", u"\\\\srv\\share\\x.png"},
      {u"C:\\a", u"img\\\r\nC:\\x.png", u"C:\\a\\img\\\r\nC:\\x.png"},  // absolute only at the start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.value));
    EXPECT_EQ(S(MhtmlWriter::ResolveImgSrc(c.folder, c.value)), S(c.expected));
  }
}

TEST(MhtmlPieces, PartNamesAndContentTypes) {
  EXPECT_EQ(S(MhtmlWriter::DocXmlPath(u"C:\\out\\spec_html.mht", u"")), "C:\\out\\spec_html_fugouinfo.xml");
  EXPECT_EQ(S(MhtmlWriter::DocXmlPath(u"C:\\out\\spec_html.mht", u"_summary")),
            "C:\\out\\spec_html_fugouinfo_summary.xml");
  EXPECT_EQ(S(MhtmlWriter::EdePrmXmlPath(u"C:\\out\\spec_html.mht")), "C:\\out\\spec_html_edeprm.xml");
  // The extension moves into the name, so 1.png and a 1.gif beside it would get different
  // information files.
  EXPECT_EQ(S(MhtmlWriter::FigInfoXmlPath(u"C:\\out\\fig\\1.png")), "C:\\out\\fig\\figinfo_1_png.xml");
  // The name is cut at its first dot, not its last, so a.b.mht and a.c.mht in one folder would
  // share this path.
  EXPECT_EQ(S(MhtmlWriter::DocXmlPath(u"C:\\out\\a.b.mht", u"")), "C:\\out\\a_fugouinfo.xml");
  // Only the backslashes change; spaces and Japanese characters are not percent-encoded here.
  EXPECT_EQ(S(MhtmlWriter::PathToFileUrlPath(u"C:\\a b\\図.png")), "C:/a b/図.png");

  struct Case {
    std::u16string path;
    const char* subtype;
  };
  // The case of the extension is ignored. A dot is required, so the bare name png gives nothing
  // while .png counts, and an unsupported type gives an empty subtype.
  const Case cases[] = {{u"a.png", "png"},  {u"a.PNG", "png"},      {u"a.gif", "gif"},
                        {u"a.bmp", "x-ms-bmp"}, {u"a.jpg", "jpeg"}, {u"a.JPEG", "jpeg"},
                        {u"a.tif", ""},     {u"png", ""},           {u".png", "png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.path));
    EXPECT_EQ(S(MhtmlWriter::ImageSubtype(c.path)), c.subtype);
  }
}

// Encoded words hold at most 43 bytes (three quarters of 58) of whole
// characters; further words go on lines that begin with a tab.
TEST(MhtmlPieces, EncodedWordsOfAtMostFortyThreeBytes) {
  const auto words = [](const std::u16string& text) {
    return S(MhtmlWriter::EncodeHeaderWords(text, 58, u"=?SHIFT_JIS?B?", u"?=", u"\t"));
  };
  // The limit of 58 sets the byte count, 58 * 3 / 4 = 43 rounded down, and does not cap the
  // encoded length: 43 bytes become 60 Base64 characters including padding.
  const std::u16string a43(43, u'a');
  const std::string word43 = "=?SHIFT_JIS?B?YWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYQ==?=\r";
  const std::string word42 = "=?SHIFT_JIS?B?YWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFh?=\r";
  EXPECT_EQ(words(a43), word43);
  EXPECT_EQ(words(a43 + u"b"), word43 + "\t=?SHIFT_JIS?B?Yg==?=\r");
  // 42 bytes, then a character of two: it starts the second word.
  EXPECT_EQ(words(std::u16string(42, u'a') + u"あ"), word42 + "\t=?SHIFT_JIS?B?gqA=?=\r");
  // Empty text gives no word at all, not an encoded word with an empty body.
  EXPECT_EQ(words(u""), "");
  EXPECT_EQ(S(MhtmlWriter::ContentLocationHeader(u"C:/x", true)),
            "Content-Location: =?SHIFT_JIS?B?ZmlsZTovLy9DOi94?=\r");  // file:///C:/x
  EXPECT_EQ(S(MhtmlWriter::ContentLocationHeader(u"C:/x", false)),
            "Content-Location: =?SHIFT_JIS?B?ZmlsZTovL0M6L3g=?=\r");  // file://C:/x
}

TEST(MhtmlPieces, Base64LinesOfSeventySix) {
  EXPECT_EQ(MhtmlWriter::Base64Utf8Lines(u""), "");
  // 57 bytes are 19 groups of three, so 19 * 4 = 76 characters. No empty second line may follow a
  // line that is exactly full.
  const std::string one = MhtmlWriter::Base64Utf8Lines(std::u16string(57, u'a'));
  EXPECT_EQ(one.size(), 77u);  // exactly 76 characters: one line
  EXPECT_EQ(one.back(), '\r');
  // 58 and 60 bytes both encode to 80 characters, a full line and a rest of four; 114 bytes fill
  // two lines exactly.
  for (std::size_t bytes : {58u, 60u, 114u}) {
    const std::string two = MhtmlWriter::Base64Utf8Lines(std::u16string(bytes, u'a'));
    EXPECT_EQ(std::count(two.begin(), two.end(), '\r'), 2) << bytes;
    EXPECT_EQ(two.find('\r'), 76u);
  }
}

// The lines come out as when the whole body is encoded at once and cut,
// however the bytes arrive.
TEST(MhtmlPieces, StreamedLinesEqualWholeEncodingForAnyPieces) {
  std::mt19937 rng(7);
  for (int round = 0; round < 50; ++round) {
    std::string bytes(rng() % 500, '\0');
    for (char& b : bytes) b = static_cast<char>(rng());
    CBase64 whole;
    whole.Encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::string expected;
    // An empty body bypasses the encoder's text and must give no line at all.
    const std::string text = bytes.empty() ? "" : std::string(whole.GetText(), whole.GetTextLength());
    for (std::size_t at = 0; at < text.size(); at += 76) expected += text.substr(at, 76) + "\r";

    Base64LineStream lines(76);
    std::string got;
    for (std::size_t at = 0; at < bytes.size();) {
      // A piece can be empty or end in the middle of a three-byte group, so the stream has to
      // carry leftover bytes from one Add to the next.
      const std::size_t n = std::min<std::size_t>(rng() % 90, bytes.size() - at);
      lines.Add(std::string_view(bytes).substr(at, n), got);
      at += n;
    }
    // Padding is only known once no more bytes follow, so Finish comes after the last Add. With 58
    // bytes, the last one becomes a four-character rest ending in ==.
    lines.Finish(got);
    ASSERT_EQ(got, expected) << "round " << round;
  }
}

TEST(MhtmlPieces, CharactersOutsideTheCodePageBecomeReferences) {
  struct Case {
    std::u16string text;
    std::string ansi;
  };
  // References are decimal: U+20AC is 8364. The surrogates D83D and DE00 are joined to U+1F600
  // first, giving the single reference 128512.
  const Case cases[] = {
      {u"a\u20ACb", "a&#8364;b"},                // the euro sign is not in code page 932
      {u"\U0001F600", "&#128512;"},              // a pair is one character
      {u"\u3042", "\x82\xA0"},                   // あ stays
      {std::u16string(u"x\xD800", 2), "x?"},     // a lone surrogate has no reference
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text));
    EXPECT_EQ(MhtmlWriter::AnsiWithCharacterReferences(c.text), c.ansi);
  }
}

TEST(MhtmlPieces, HtmlPartRewritesClosedImageTagsOnly) {
  struct Case {
    const char* note;
    std::u16string html;
    std::string part;  // after the DOCTYPE
    std::vector<std::string> images;
  };
  // Only <IMG SRC=" in capitals with a double quote, closed by ">, is rewritten. Every such tag
  // gets its file URL, but the image list holds each resolved path once, so .\a.png and a.png
  // share one entry. Line breaks are dropped from the part, and the error text for an empty value
  // is listed like a path.
  const Case cases[] = {
      {"same path twice, one image", u"<IMG SRC=\"a.png\">x<IMG SRC=\"a.png\">",
       "<IMG SRC=\"file:///C:/out/a.png\">x<IMG SRC=\"file:///C:/out/a.png\">", {"C:\\out\\a.png"}},
      {"two values, one file", u"<IMG SRC=\".\\a.png\"><IMG SRC=\"a.png\">",
       "<IMG SRC=\"file:///C:/out/a.png\"><IMG SRC=\"file:///C:/out/a.png\">", {"C:\\out\\a.png"}},
      {"an unterminated tag stays as it is", u"<IMG SRC=\"a.png\">\r\nx<IMG SRC=\"b.png\r\n</BODY>",
       "<IMG SRC=\"file:///C:/out/a.png\">x<IMG SRC=\"b.png</BODY>", {"C:\\out\\a.png"}},
      {"other forms are not image tags", u"<img src=\"a.png\"><IMG SRC='b.png'><IMG ALT=\"\" SRC=\"c.png\">",
       "<img src=\"a.png\"><IMG SRC='b.png'><IMG ALT=\"\" SRC=\"c.png\">", {}},
      {"an empty value", u"<IMG SRC=\"\">", "<IMG SRC=\"file:///(error) Url UnDefined\">",
       {"(error) Url UnDefined"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    BstrList images;
    const std::u16string part = MhtmlWriter::HtmlPartText(c.html, u"C:\\out", images);
    const std::u16string doctype = u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">";
    // This has to be an ASSERT, because the substr below throws if the part is shorter than the
    // DOCTYPE.
    ASSERT_EQ(part.substr(0, doctype.size()), doctype);
    EXPECT_EQ(S(part.substr(doctype.size())), c.part);
    std::vector<std::string> got;
    for (std::int64_t i = 0; i < images.Count(); ++i) got.push_back(S(images.GetAt(i)));
    EXPECT_EQ(got, c.images);
  }
}

TEST(MhtmlPieces, ParameterValuesAreEscaped) {
  MhtmlWriter w;
  // The four values fill guard, notelm, notelmafter and notfugoubutelm in that order. Markup
  // characters are escaped, while the | between words stays as it is.
  w.SetEdePrm(u"逃がし|凹み", u"a&b", u"<x>", u"ＬＳＩ");
  EXPECT_EQ(S(w.EdePrmText()),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<edeprm>\n  <guard>逃がし|凹み</guard>\n"
            "  <notelm>a&amp;b</notelm>\n  <notelmafter>&lt;x&gt;</notelmafter>\n"
            "  <notfugoubutelm>ＬＳＩ</notfugoubutelm>\n</edeprm>");
}

TEST(MhtmlPieces, FigureInformationTextDecodedAndLineEndsJoined) {
  struct Case {
    const char* note;
    std::string bytes;
    std::string text;
  };
  // CR LF, CR and LF each count as one break and come out as a line feed. A last line without a
  // break gains one, so even empty input gives one line feed, but an existing final break is not
  // doubled. The bytes 90 7D are not valid UTF-8 and are read as code page 932, where they are 図.
  const Case cases[] = {
      {"UTF-8 with mark, CR LF", "\xEF\xBB\xBF<a>\xE5\x9B\xB3</a>\r\n<b/>", "<a>図</a>\n<b/>\n"},
      {"UTF-8 without mark, trailing break", "<a>\xE5\x9B\xB3</a>\n", "<a>図</a>\n"},
      {"code page 932, lone CR", "<a>\x90\x7D</a>\r<b/>\r\r", "<a>図</a>\n<b/>\n\n"},
      {"cut at NUL", std::string("<a/>\0<b/>", 9), "<a/>\n"},
      {"empty", "", "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(S(MhtmlWriter::FigInfoText(c.bytes)), c.text);
  }
}

}  // namespace
