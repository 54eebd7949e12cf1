/*
 * Turns help, shell, clipboard and input-method calls into changes and transcript entries on the
 * current backend. Clipboard calls share its `clipboardOpen` flag: OpenClipboard must succeed
 * before text can be emptied, set or read, and CloseClipboard must follow before the next open.
 * Help and shell requests are only written down.
 */
#include "platform/ui/ShellServices.h"

#include <string>

#include "platform/ui/DecimalText.h"
#include "platform/ui/UiBackend.h"

HWND HtmlHelpW(HWND, std::u16string_view file, unsigned command, std::uintptr_t data) {
  std::u16string line(file);
  // The topic number is appended in decimal: file "a.chm" with data 12 records "a.chm#12".
  if (command == HH_HELP_CONTEXT) line += u"#" + platform::DecimalText(data);
  platform::CurrentUi().Record("help", std::move(line));
  return nullptr;
}

std::intptr_t ShellExecuteW(HWND, std::u16string_view verb, std::u16string_view file,
                            std::u16string_view parameters, std::u16string_view, int) {
  std::u16string line(verb.empty() ? u"open" : verb);
  line += u" ";
  line += file;
  if (!parameters.empty()) {
    line += u" ";
    line += parameters;
  }
  platform::CurrentUi().Record("shell", std::move(line));
  return file.empty() ? 2 : 42;
}

bool OpenClipboard(HWND) {
  auto& ui = platform::CurrentUi();
  if (ui.clipboardLocked || ui.clipboardOpen) return false;
  ui.clipboardOpen = true;
  return true;
}

bool EmptyClipboard() {
  auto& ui = platform::CurrentUi();
  if (!ui.clipboardOpen) return false;
  ui.clipboardText.reset();
  return true;
}

bool SetClipboardUnicodeText(std::u16string_view text) {
  auto& ui = platform::CurrentUi();
  if (!ui.clipboardOpen) return false;
  // Replaces whatever text was there, so the result is the same without a prior EmptyClipboard.
  ui.clipboardText = std::u16string(text);
  ui.Record("clipboard", std::u16string(text));
  return true;
}

std::optional<std::u16string> GetClipboardUnicodeText() {
  auto& ui = platform::CurrentUi();
  if (!ui.clipboardOpen) return std::nullopt;
  return ui.clipboardText;
}

bool CloseClipboard() {
  auto& ui = platform::CurrentUi();
  if (!ui.clipboardOpen) return false;
  ui.clipboardOpen = false;
  return true;
}

void ImmAssociateContext(HWND item, const void* context) {
  // A null item, or a window that is not a Control, makes the cast null and nothing changes.
  if (auto* c = dynamic_cast<platform::Control*>(item)) c->imeDetached = (context == nullptr);
}

void ImmFlushComposition() {
  auto& ui = platform::CurrentUi();
  if (ui.ime.composition.empty()) return;
  // Recorded before the clear, since the entry quotes the composition.
  ui.Record("ime", u"flush " + ui.ime.composition);
  ui.ime.composition.clear();
}
