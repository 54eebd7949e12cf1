// host/vnword/DocumentText.h - a document file's bytes as the document's text, and back.
//
// A document file is one paragraph a line. Reading takes the encoding from a
// byte-order mark (UTF-8, UTF-16 little or big endian), else the one asked
// for (UTF-8 unless the user names cp932), and refuses bytes that are not in
// it, naming the byte offset and, for a text that is no UTF-8, the encoding
// it likely is in: nothing is read wrongly and saved over the file. LF and
// CR LF become the CR paragraph mark; the last line needs no line end.
// Writing gives back the same encoding, byte-order mark and line ends (a
// file whose last line had none, or that was empty, gets none after its
// last line), and refuses a text the encoding cannot hold (a character cp932
// lacks).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/vnword/TextEncoding.h"

/// How a document file was written: kept to write it back the same way.
struct TextFileStyle {
  bool crlf = false;           ///< the file's line ends were CR LF
  bool byteOrderMark = false;  ///< it began with a byte-order mark
  TextEncoding encoding = TextEncoding::Utf8;
  /// Its last line ended with a line end. Without one (or in an empty file)
  /// the document's final paragraph mark, which every document has, was not
  /// in the file and is not written back.
  bool finalLineEnd = true;
};

/// The document text of a file's bytes (CR between paragraphs, no LF), with
/// the file's style; nullopt with `problem` set ("not valid UTF-8 at byte
/// offset 12 (byte 0x90); it looks like Shift_JIS …") when the bytes are not
/// in their encoding: UTF-8 or cp932 (`asked`) without a byte-order mark,
/// UTF-16 with an odd number of bytes, UTF-32.
[[nodiscard]] std::optional<std::u16string> DecodeDocumentText(std::string_view bytes, TextEncoding asked,
                                                               TextFileStyle& style, std::string& problem);

/// `text` with its line ends (LF, CR LF, or a lone CR) as the document's CR
/// paragraph marks.
[[nodiscard]] std::u16string AsParagraphBreaks(std::u16string_view text);

/// The file's bytes for a document text (CR between paragraphs) in `style`;
/// nullopt with `problem` set when the encoding cannot hold a character.
[[nodiscard]] std::optional<std::string> EncodeDocumentText(std::u16string_view text, const TextFileStyle& style,
                                                            std::string& problem);
