// figures/paste/ImageLinkPage.h - the image-link page as a file beside the images.
#pragma once

#include <string>
#include <string_view>

/// The page text as it goes into the file: every "&" written as "&amp;", so a
/// file name holding one links to that file. Characters outside code page 932
/// are left to the writer.
[[nodiscard]] std::u16string EscapeImageLinkPage(std::u16string_view pageText);

/// Writes the page (EscapeImageLinkPage of `pageText`, then one more LF) to
/// `path` in code page 932, every LF as CR LF, without a byte-order mark;
/// each character the code page lacks is written as a numeric character
/// reference "&#N;" (N its decimal code point), so every link still names its
/// file. The file is replaced whole or not at all. False when it could not be
/// written (an old file is then left as it was).
[[nodiscard]] bool WriteImageLinkPage(std::u16string_view path, std::u16string_view pageText);
