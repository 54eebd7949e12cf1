// figures/dialogs/PasteDialogItems.h - the list items the image paste dialogs share.
#pragma once

#include <cstdint>
#include <string_view>

/// The item of header code 1 to 8 in the header lists ("【図○】", "Fig.○",
/// "(ファイル名)", "挿入しない", "【数○】", "【化○】", "【表○】",
/// "(自動抽出)"); "" for any other code.
[[nodiscard]] std::u16string_view HeaderItemText(std::int64_t code);

/// The item that stands for header code 4 in the header-text-box list.
inline constexpr std::u16string_view kEmptyTextItem = u"(空文字列)";

/// The item of resolution code 1 to 6 ("自動(3i)", "400dpi固定",
/// "300dpi固定", "200dpi固定", "自動(2)", "自動(3i-意)"); "" for any other.
[[nodiscard]] std::u16string_view DpiItemText(std::int64_t code);
