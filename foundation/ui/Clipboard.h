// foundation/ui/Clipboard.h - the clipboard's text: handing the user a text to paste elsewhere, reading what is there.
#pragma once

#include <string>
#include <string_view>

/// Puts `text` on the clipboard as Unicode text, replacing what was there
/// (an empty text leaves an empty Unicode text). Returns false when the
/// clipboard cannot be opened (it is then unchanged) or cannot be written.
[[nodiscard]] bool CopyTextToClipboard(std::u16string_view text);

/// The clipboard's Unicode text, read without changing the clipboard; ""
/// when it holds no text or cannot be opened.
[[nodiscard]] std::u16string GetClipboardText();
