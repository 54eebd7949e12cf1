// foundation/ui/Clipboard.h - handing the user a text to paste elsewhere.
#pragma once

#include <string_view>

/// Puts `text` on the clipboard as Unicode text, replacing what was there
/// (an empty text leaves an empty Unicode text). Returns false when the
/// clipboard cannot be opened (it is then unchanged) or cannot be written.
[[nodiscard]] bool CopyTextToClipboard(std::u16string_view text);
