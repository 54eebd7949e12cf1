// platform/os/WriteFailureWords.h - why a file was not written, in the words its callers print.
//
// The writer (AtomicFileWriter.h) and the walk it makes (ReplacedFile.h)
// say what they refused by numbers; the tools that save a document, the
// class registry and the settings print the same causes in the same words.
#pragma once

#include <string>

#include "platform/os/AtomicFileWriter.h"
#include "platform/os/ReplacedFile.h"

namespace platform {

/// "its path leads through a link ...": the clause for a link that a walk
/// refused, naming its kind; empty for RefusedLink::None.
[[nodiscard]] std::string RefusedLinkWords(RefusedLink refused);

/// Why the writer `out` did not write the file at `path` (its last failed
/// Open, Write or Commit): what it refused, else the system's reason for
/// its error ("it is a folder", "No space left on device", ...).
[[nodiscard]] std::string WhyNotWritten(const AtomicFileWriter& out, const std::string& path);

}  // namespace platform
