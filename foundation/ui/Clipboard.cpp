#include "foundation/ui/Clipboard.h"

#include "platform/ui/ShellServices.h"

bool CopyTextToClipboard(std::u16string_view text) {
  if (!OpenClipboard(nullptr)) return false;
  const bool placed = EmptyClipboard() && SetClipboardUnicodeText(text);
  const bool closed = CloseClipboard();
  return placed && closed;
}
