// platform/ui/FileNameRules.h - what Windows' file dialogs refuse in a typed file name.
//
// A file dialog hands back a full path, and only one that Windows can name:
// a name typed without a folder lies in the dialog's folder; a device name
// (CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9, with any extension) names
// no file; a path must fit MAX_PATH (259 characters and its terminating
// U+0000). An open dialog that asks for an existing file (OFN_FILEMUSTEXIST)
// takes only a file that is there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct OPENFILENAMEW;

namespace platform {

/// The longest path a file dialog hands back, in characters (MAX_PATH less
/// the terminating U+0000).
inline constexpr std::size_t kMaxDialogPath = 259;

/// True when a path component names a device: its part before the first "."
/// (trailing blanks dropped) is CON, PRN, AUX, NUL, COM0 to COM9 or LPT0 to
/// LPT9 (also with ¹, ², ³), in any case.
[[nodiscard]] bool IsReservedDeviceName(std::u16string_view component);

/// The answer as the dialog hands it back: a path without a drive letter or
/// a leading "\" lies in `folder` (when there is one).
[[nodiscard]] std::u16string InDialogFolder(std::u16string_view folder, std::u16string_view answer);

/// Why the dialog refuses `path` ("" when it takes it): a component that
/// names a device, a path longer than kMaxDialogPath, and for an open dialog
/// with OFN_FILEMUSTEXIST a path where no file is (or a folder).
[[nodiscard]] std::u16string FileDialogRefusal(const OPENFILENAMEW& ofn, bool save, std::u16string_view path);

}  // namespace platform
