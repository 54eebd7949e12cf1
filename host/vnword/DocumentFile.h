// host/vnword/DocumentFile.h - a document as a text file, one line a paragraph.
//
// The bytes are read and written as DocumentText.h says (encodings, line
// ends, byte-order mark, a last line without line end). Writing goes through
// the platform's atomic writer (platform/os/AtomicFileWriter.h), as every
// file the system writes: the target is replaced only once the whole text is
// written, keeps its mode and owner, and is never anything but a regular
// file the user may write, so a failed save never leaves half a file and a
// save that reports success left its own text there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/vnword/Document.h"
#include "host/vnword/DocumentText.h"

/// The largest document file read (bytes): some twenty times a long application.
inline constexpr std::uintmax_t kMaxDocumentBytes = 64u << 20;

/// The document in path, named by the file's name, read in `asked` unless a
/// byte-order mark names the encoding; nullopt with error set when the file
/// cannot be read, is no regular file (a folder), is larger than
/// kMaxDocumentBytes, or is not in its encoding (then `notInEncoding`, when
/// given, is set and the error names the file, the byte offset and the
/// likely encoding).
[[nodiscard]] std::optional<Document> LoadTextDocument(const std::string& path, TextEncoding asked,
                                                       TextFileStyle& style, std::string& error,
                                                       bool* notInEncoding = nullptr);

/// Writes the document to path in `style`; false with error set when it
/// cannot (the encoding cannot hold the text, the target is a folder or the
/// path ends in a slash, a FIFO, a device or a socket, read-only for the
/// user, a file or a link another user made in a shared folder, a link of
/// /proc or on a file system mounted nosymfollow, the folder cannot be
/// written, the disk is full), in which case path is unchanged; `error`
/// says which. A symbolic link at path is kept:
/// the file it points to is written.
bool SaveTextDocument(const Document& doc, const TextFileStyle& style, const std::string& path,
                      std::string& error);
