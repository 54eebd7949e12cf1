// platform/ui/ShellServices.h - HTML Help, the shell, the clipboard and the
// input method, recorded by the current backend (UiBackend.h).
//
// None of these reaches outside the process: help requests, shell requests
// and clipboard changes become transcript entries; the clipboard is the
// backend's in-memory text, readable by the host and tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Window.h"

/// Records "help: FILE#TOPIC" (HH_HELP_CONTEXT) or "help: FILE" (other
/// commands). Returns nullptr, as HTML Help does when it opens no window of
/// its own for the caller.
HWND HtmlHelpW(HWND caller, std::u16string_view file, unsigned command, std::uintptr_t data);

/// Records "shell: VERB FILE [PARAMETERS]" and never starts anything.
/// Returns 42 (a value above 32: success), or 2 (file not found) for an
/// empty file.
std::intptr_t ShellExecuteW(HWND owner, std::u16string_view verb, std::u16string_view file,
                            std::u16string_view parameters, std::u16string_view directory,
                            int show);
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;

// ---- Clipboard: open, empty, set or read, close, as the Windows sequence goes.
/// False when the clipboard is held elsewhere (the backend's clipboardLocked)
/// or already open.
bool OpenClipboard(HWND owner);
/// Empties an open clipboard; false when it is not open.
bool EmptyClipboard();
/// Puts Unicode text on an open clipboard (SetClipboardData with
/// CF_UNICODETEXT); false when it is not open. Records "clipboard: TEXT".
bool SetClipboardUnicodeText(std::u16string_view text);
/// The Unicode text of an open clipboard (GetClipboardData with
/// CF_UNICODETEXT); nullopt when it is not open or holds no text.
[[nodiscard]] std::optional<std::u16string> GetClipboardUnicodeText();
/// Closes the clipboard; false when it was not open.
bool CloseClipboard();

// ---- Input method.
/// With a null context, detaches the input method from the control `item`
/// (its imeDetached flag); a non-null context re-attaches it.
void ImmAssociateContext(HWND item, const void* context);
/// Commits an open composition (it is dropped from the backend's status)
/// and records "ime: flush TEXT"; does nothing without a composition.
void ImmFlushComposition();
