// foundation/store/VersionText.h - the texts that identify the running module.
#pragma once

#include <string>
#include <string_view>

/// The pointer width of the running build in bits, as decimal text ("64" in
/// the 64-bit build).
[[nodiscard]] std::u16string GetPlatformBitsText();

/// The ProductVersion string of the file's version resource: the translations
/// of "\VarFileInfo\Translation" are tried in order, each as
/// "\StringFileInfo\%04x%04x\ProductVersion" (language, code page, lower-case
/// hexadecimal), and the first that exists gives the result. "" when the file
/// has no version resource, no translation or no such value.
[[nodiscard]] std::u16string GetFileProductVersion(std::u16string_view path);
