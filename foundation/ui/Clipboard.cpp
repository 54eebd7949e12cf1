/*
 * Each function opens the clipboard, makes one transfer and closes it again, also when that
 * transfer reports failure, because an open clipboard blocks other programs.
 */
#include "foundation/ui/Clipboard.h"

#include "platform/ui/ShellServices.h"

bool CopyTextToClipboard(std::u16string_view text) {
  if (!OpenClipboard(nullptr)) return false;
  const bool placed = EmptyClipboard() && SetClipboardUnicodeText(text);
  const bool closed = CloseClipboard();
  return placed && closed;
}

std::u16string GetClipboardText() {
  if (!OpenClipboard(nullptr)) return {};
  std::u16string text = GetClipboardUnicodeText().value_or(std::u16string());
  CloseClipboard();
  return text;
}
