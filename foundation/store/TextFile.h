// foundation/store/TextFile.h - whole texts between strings and files (UTF-8 and ANSI).
//
// Every file that the kernel reads or writes as text goes through these
// functions. Paths are Windows paths (platform/os translates them).
//  - UTF-8 files begin with the byte-order mark EF BB BF; the writer adds and
//    translates no line ends.
//  - ANSI files are code page 932 without a mark, written in text mode (each
//    LF of the text becomes CR LF); a character the code page cannot represent
//    is written as its default character "?".
//  - A file read without a byte-order mark is taken to be ANSI; a text is cut
//    at its first U+0000.
// Writers replace the file atomically: it is whole, old or new, whatever
// happens during the write.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/strings/BstrList.h"

/// The whole file decoded. With the mark EF BB BF: the UTF-8 of the bytes after
/// it (ill-formed sequences become U+FFFD) and isUtf8 true. Without it: the
/// whole file in code page 932 and isUtf8 false. A file that cannot be opened
/// reads as "" with isUtf8 false.
[[nodiscard]] std::u16string ReadTextFile(std::u16string_view path, bool& isUtf8);

/// The lines of a text file: CR LF, a lone CR and a lone LF all end a line;
/// empty lines between others are kept, a text that ends with a line break
/// gives no empty last line, and the empty text gives no line.
/// A file without byte-order mark is decoded as UTF-8 when its bytes are valid
/// UTF-8, otherwise as code page 932, and is then rewritten in place as UTF-8
/// with the mark (when the rewrite fails the file stays as it was and the
/// decoded lines are returned all the same). A missing file gives no lines and
/// is not created.
[[nodiscard]] BstrList ReadTextFileLines(std::u16string_view path);

/// The lines of ReadTextFileLines, decoded the same way, without ever
/// changing the file: for files that belong to the user, such as option files.
[[nodiscard]] BstrList ReadTextFileLinesAsIs(std::u16string_view path);

/// The text of a file's bytes, decoded as ReadTextFileLines decodes them
/// (without splitting it into lines): after the mark EF BB BF as UTF-8, without
/// it as UTF-8 when the bytes are valid UTF-8, otherwise as code page 932; cut
/// at the first U+0000. For callers that hold the bytes already.
[[nodiscard]] std::u16string DecodeTextBytes(std::string_view bytes);

/// The lines of ReadTextFileLines for a file's bytes already read, decoded the
/// same way (the file is never converted).
[[nodiscard]] BstrList DecodeTextLines(std::string_view bytes);

/// The lines of ReadTextFileLines for a file's bytes already read, and in
/// `converted` the bytes that ReadTextFileLines would write over such a file
/// (UTF-8 with the mark, for a file without it whose text loses nothing so),
/// empty where it would write nothing. For a caller that reads and writes
/// the file itself.
[[nodiscard]] BstrList DecodeTextLinesForConversion(std::string_view bytes, std::string& converted);

/// The bytes WriteTextFileUtf8 writes for the text: EF BB BF and the UTF-8 of
/// the text up to its first U+0000.
[[nodiscard]] std::string Utf8TextFileBytes(std::u16string_view text);

/// Replaces the file by EF BB BF and the UTF-8 of the text (up to its first
/// U+0000), byte for byte; "" gives a file of the three mark bytes. True on
/// success; on failure the file is left as it was and the result is false.
bool WriteTextFileUtf8(std::u16string_view path, std::u16string_view text);

/// Replaces the file by the text (up to its first U+0000) in code page 932, in
/// text mode: every LF is written as CR LF, a CR is written unchanged (so the
/// text's CR LF becomes CR CR LF). No mark. True on success; on failure the
/// file is left as it was and the result is false.
bool WriteTextFileAnsi(std::u16string_view path, std::u16string_view text);

/// WriteTextFileAnsi, except that each character code page 932 cannot
/// represent is written as the bytes `substitute` gives for its code point (a
/// lone surrogate passes its own value): an HTML page's numeric character
/// references instead of "?".
bool WriteTextFileAnsi(std::u16string_view path, std::u16string_view text,
                       const std::function<std::string(char32_t)>& substitute);
