// vnword on the real module: documents in UTF-16 and Shift_JIS, read, driven and saved back as they came.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/vnword/DocumentText.h"
#include "platform/os/CodePage.h"
#include "platform/os/Utf8.h"
#include "tests/host/VnwordHostTest.h"

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

// Checks that a document goes back to disk in the encoding, byte-order mark and line ends it came
// with, and that undecodable text is refused before anything is written. Drive writes raw bytes to
// a.txt, has vnword complete the word at the caret and save to out.txt, and returns the exit code
// with both output streams. The expected files are built from the same two UTF-16 texts, before
// and after the edit, so the cases differ in their bytes alone. The last test calls the encoder
// directly, without running vnword.
constexpr char16_t kText[] = u"【０００１】\r\n装置は、制御部１０を備える。\r\n制御\r\n";
// Differs from kText only in the last line, where 制御 has been completed to 制御部１０, the numbered
// term used in the line above.
constexpr char16_t kDriven[] = u"【０００１】\r\n装置は、制御部１０を備える。\r\n制御部１０\r\n";

// Writes the byte-order mark and then each 16-bit unit in the chosen order. A character outside
// the basic plane is already two units in `text`, so it needs no special case.
std::string Utf16File(std::u16string_view text, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t c : text) {
    const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

using Outcome = VnwordOutcome;

class VnwordDocumentEncoding : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-encoding"); }
  void SetUp() override { MakeRoot("vn-host-encoding"); }
  fs::path Doc() const { return root_ / "D" / "doc" / "a.txt"; }

  // vnword on a document holding `bytes`: an activation after 制御 at the
  // end, saved to out.txt.
  Outcome Drive(const std::string& bytes, const std::vector<std::string>& options = {}) {
    // Truncating matters because a test calls Drive several times under one root, and a longer
    // earlier document would otherwise leave its tail behind.
    std::ofstream(Doc(), std::ios::binary | std::ios::trunc) << bytes;
    std::vector<std::string> args{"--root", root_.string(), "--dot", "C:\\dot"};
    args.insert(args.end(), options.begin(), options.end());
    // The line break in the search text is needed: 制御 alone would first match inside 制御部１０ on the
    // second line. The document's path has to come last, after all options.
    args.insert(args.end(), {"--caret-after", "\n制御", "--drive", "101", "--save", (root_ / "out.txt").string(),
                             Doc().string()});
    return Vnword(args);
  }
};

}  // namespace

// A UTF-16 file ran on garbage and exited 0; a Shift_JIS one found no text
// and said nothing of why.
TEST_F(VnwordDocumentEncoding, EachEncodingIsReadDrivenAndSavedAsItCame) {
  // In the last case the file's own mark overrides the --encoding option.
  const struct {
    const char* label;
    std::string bytes;
    std::vector<std::string> options;
    std::string saved;
  } cases[] = {
      {"UTF-16LE with its mark", Utf16File(kText, false), {}, Utf16File(kDriven, false)},
      {"UTF-16BE with its mark", Utf16File(kText, true), {}, Utf16File(kDriven, true)},
      {"Shift_JIS asked for", platform::Utf16ToAnsi(kText), {"--encoding", "cp932"}, platform::Utf16ToAnsi(kDriven)},
      {"a UTF-8 mark wins over cp932", "\xEF\xBB\xBF" + platform::Utf16ToUtf8(kText), {"--encoding", "cp932"},
       "\xEF\xBB\xBF" + platform::Utf16ToUtf8(kDriven)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Outcome r = Drive(c.bytes, c.options);
    EXPECT_EQ(r.code, kExitDone) << r.err;
    EXPECT_THAT(r.out, HasSubstr("document: 制御部１０|"));
    // Comparing whole files also catches a lost byte-order mark or a changed line end, which the
    // printed text would not show.
    EXPECT_EQ(FileBytes(root_ / "out.txt"), c.saved);
  }
}

// Offsets count from the start of the file, mark included: in EF BB BF 61 62 E5 88 the broken
// sequence starts at byte 5. UTF-16LE without its mark begins 10 30 10 FF, where the first three
// bytes pass as ASCII and byte 3 fails. The odd-length case has 2 bytes of mark, 4 of text and 1
// left over, hence 7.
TEST_F(VnwordDocumentEncoding, TextNotInItsEncodingIsRefusedWithWhereAndWhatItLikelyIs) {
  const std::string sjis = platform::Utf16ToAnsi(kText);
  // Kanji and kana alone, which read as UTF-16 would be kanji too.
  const std::string sjisKanji = platform::Utf16ToAnsi(u"装置は制御部を備える");
  const std::string doc = Doc().string();
  const struct {
    const char* label;
    std::string bytes;
    std::vector<std::string> options;
    std::string says;
  } cases[] = {
      {"Shift_JIS read as UTF-8", sjis, {},
       "vnword: cannot read document " + doc + ": not valid UTF-8 at byte offset 0 (byte 0x81); it looks like "
       "Shift_JIS (code page 932), as Japanese drafts often are: read it with --encoding cp932\n"},
      {"Shift_JIS of kanji and kana only", sjisKanji, {},
       "vnword: cannot read document " + doc + ": not valid UTF-8 at byte offset 0 (byte 0x91); it looks like "
       "Shift_JIS (code page 932), as Japanese drafts often are: read it with --encoding cp932\n"},
      {"UTF-16 without its mark", Utf16File(kText, false).substr(2), {},
       "vnword: cannot read document " + doc + ": not valid UTF-8 at byte offset 3 (byte 0xFF); it looks like "
       "UTF-16 without a byte-order mark: save it with one, or as UTF-8\n"},
      {"a broken UTF-8 sequence after a mark", "\xEF\xBB\xBF" "ab\xE5\x88", {},
       "vnword: cannot read document " + doc + ": not valid UTF-8 at byte offset 5 (byte 0xE5)\n"},
      {"UTF-8 read as cp932", platform::Utf16ToUtf8(u"ab装置"), {"--encoding", "cp932"},
       "vnword: cannot read document " + doc + ": not valid cp932 (Shift_JIS) at byte offset 4 (byte 0x85)\n"},
      {"neither", std::string("ab\xFF\xFF\xFF"), {},
       "vnword: cannot read document " + doc + ": not valid UTF-8 at byte offset 2 (byte 0xFF); it is in an "
       "encoding vnword does not read: save it as UTF-8\n"},
      {"half a UTF-16 character", Utf16File(u"ab", false) + "c", {},
       "vnword: cannot read document " + doc + ": UTF-16 text of an odd number of bytes (7): its last byte is "
       "half a character\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Outcome r = Drive(c.bytes, c.options);
    EXPECT_EQ(r.code, kExitArguments);
    // The whole message is compared, so a hint about the likely encoding must appear in exactly
    // the cases that expect one.
    EXPECT_EQ(r.err, c.says);
    EXPECT_EQ(r.out, "");
    // A refused document must not leave a saved file behind. No case in this test saves one, so a
    // file found here comes from the run just made.
    EXPECT_FALSE(fs::exists(root_ / "out.txt"));
  }
}

TEST(DocumentText, ACharacterTheEncodingLacksIsRefusedNotReplaced) {
  TextFileStyle style;
  style.encoding = TextEncoding::Cp932;
  std::string problem;
  // U+FFFC is the object replacement character, for which cp932 has no code. The encoder must
  // return nothing and name the character, since a substitute would silently alter the document.
  EXPECT_FALSE(EncodeDocumentText(u"図\uFFFC\r", style, problem));
  EXPECT_EQ(problem, "the text holds U+FFFC, which cp932 (Shift_JIS) cannot hold");
  // The carriage return that ends a paragraph in the document text becomes a bare line feed here,
  // and CR LF once `crlf` is set below.
  EXPECT_EQ(EncodeDocumentText(u"図\r", style, problem), platform::Utf16ToAnsi(u"図\n"));
  style.crlf = true;
  style.encoding = TextEncoding::Utf16Le;
  style.byteOrderMark = true;
  // U+20B9F is the surrogate pair D842 DF9F, so it must come out as the bytes 42 D8 9F DF, with
  // both halves kept in order.
  EXPECT_EQ(EncodeDocumentText(u"\U00020B9F\r", style, problem), Utf16File(u"\U00020B9F\r\n", false));
}
