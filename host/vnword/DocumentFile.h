// host/vnword/DocumentFile.h - a document as a UTF-8 text file, one line a paragraph.
//
// Reading: a UTF-8 byte-order mark is dropped, LF and CRLF become the CR
// paragraph mark, and the last line needs no line end. Writing turns each
// paragraph mark back into the file's line end (CRLF when the file read used
// it), restores the mark when the file had one, and replaces the target only
// once the whole text is written (temporary file in the same folder, renamed
// over it), so a failed save never leaves half a file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/vnword/Document.h"

struct TextFileStyle {
  bool crlf = false;
  bool byteOrderMark = false;
};

/// The largest document file read (bytes): some twenty times a long application.
inline constexpr std::uintmax_t kMaxDocumentBytes = 64u << 20;

/// The document in path, named by the file's name; nullopt with error set when
/// the file cannot be read, is no regular file (a folder) or is larger than
/// kMaxDocumentBytes.
[[nodiscard]] std::optional<Document> LoadTextDocument(const std::string& path,
                                                       TextFileStyle& style, std::string& error);

/// The document's text as file lines (without writing anything).
[[nodiscard]] std::string DocumentFileText(const Document& doc, const TextFileStyle& style);

/// Writes the document to path; false with error set when it cannot, in which
/// case path is unchanged.
bool SaveTextDocument(const Document& doc, const TextFileStyle& style, const std::string& path,
                      std::string& error);
