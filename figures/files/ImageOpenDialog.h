// figures/files/ImageOpenDialog.h - the open dialog in which the user picks an image file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/FileDialog.h"

/// The six entries of the image filter, display text and pattern, the first
/// selected.
struct ImageFilterEntry {
  std::u16string_view text;
  std::u16string_view pattern;
};
inline constexpr std::array<ImageFilterEntry, 6> kImageFilter = {{
    {u"特許庁出願ソフト対応イメージ(*.png,*.gif,*.bmp,*.jpg,*.jpeg)", u"*.png;*.gif;*.bmp;*.jpg;*.jpeg"},
    {u"Png イメージ(*.png)", u"*.png"},
    {u"Gif イメージ(*.gif)", u"*.gif"},
    {u"ビットマップ イメージ(*.bmp)", u"*.bmp"},
    {u"Jpeg イメージ(*.jpg,*.jpeg)", u"*.jpg;*.jpeg"},
    {u"すべてのファイル(*.*)", u"*.*"},
}};

/// The size of the file-name buffer handed to the open dialog, in characters.
inline constexpr std::size_t kImagePathBuffer = 260;

/// The explorer-style open dialog without owner window: `title`, starting in
/// `startFolder`, the image filter when `withFilter` is 1 (none otherwise),
/// the file must exist, no read-only box, default extension "txt", a buffer
/// of kImagePathBuffer characters, and ImageFileDialogHook. The chosen full
/// path; "" after Cancel or a failure (a path too long for the buffer).
[[nodiscard]] std::u16string ImageOpenDialog(std::u16string_view title,
                                             std::u16string_view startFolder,
                                             std::int64_t withFilter);

/// The hook of that dialog. Of WM_NOTIFY it handles CDN_INITDONE, centring
/// the dialog (the hook window's parent) on the desktop and showing it, and
/// CDN_FOLDERCHANGE, sending the dialog's folder view (child of class
/// "SHELLDLL_DefView"), when there is one, WM_COMMAND 28717, which switches it
/// to thumbnails. Returns 0 for every message.
std::uintptr_t ImageFileDialogHook(HWND hook, unsigned msg, std::uintptr_t wParam,
                                   std::intptr_t lParam);
