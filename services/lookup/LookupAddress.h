// services/lookup/LookupAddress.h - opening a lookup page in the browser.
//
// The addresses of the lookup pages come from the settings file, which an
// option file can fill: only a web address is handed to the shell.
//
//   if (!OpenLookupAddress(address)) ...   // refused with a message box
#pragma once

#include <string_view>

/// The address of the number inquiry page used when Option\BunkenUrl is
/// missing or empty.
inline constexpr char16_t kDefaultBunkenUrl[] = u"https://www.j-platpat.inpit.go.jp/p0000";
/// The address of the IPC search page used when Option\IpcUrl2 is missing or empty.
inline constexpr char16_t kDefaultIpcUrl[] = u"https://www.j-platpat.inpit.go.jp/p1101";

/// True when `address` begins with "http://" or "https://" (the scheme in
/// any letter case).
[[nodiscard]] bool IsWebAddress(std::u16string_view address);

/// Opens a web address through the shell's URL protocol handler ("open" of
/// "rundll32.exe" with "url.dll,FileProtocolHandler " + address, no working
/// folder, normal window); a failed start is not reported. Any other address
/// is refused in the message box (caption `caption`, warning icon) naming it,
/// and nothing is started. Returns whether the address was handed on.
bool OpenLookupAddress(std::u16string_view address, std::u16string_view caption,
                       std::u16string_view helpFile);
