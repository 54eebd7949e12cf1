// options/file/OptionFileDialogs.h - the common save and open dialogs for option files.
#pragma once

#include <string>
#include <string_view>

/// The save dialog (no owner, centred, asks before overwriting): filters
/// *.vnopt (first), *.txt, *.*; a name typed without extension gets
/// ".vnopt". Returns the chosen path, or "" after Cancel.
[[nodiscard]] std::u16string OptionFileSaveDialog(std::u16string_view title, std::u16string_view startFolder);

/// The open dialog (no owner, centred, the file must exist): filters
/// *.vnopt (first), *.vnfmt, *.edeprm, *.txt, *.*; a name typed without
/// extension gets ".txt". Returns the chosen path, or "" after Cancel.
[[nodiscard]] std::u16string OptionFileOpenDialog(std::u16string_view title, std::u16string_view startFolder);
