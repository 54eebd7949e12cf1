// platform/ui/DialogSteps.h - what a user does to a dialog, as data.
//
// A backend plays one answer per dialog: a list of steps applied in order to
// the live dialog. The scripted backend takes them from the test; the host's
// backend parses them from one line of its answers file (ParseAnswerLine).
//
// Answer-line grammar: steps separated by "|" (blanks around a step are
// dropped; "\|" is a literal bar inside a step):
//   "" / "default" / "enter"   Enter on the focused control (the default button)
//   "escape"  "tab"  "close"  "help" (F1)
//   "#N"                       click control N
//   "dblclick:N"               double-click control N
//   "N=TEXT"                   set the text of edit N as typed (N digits)
//   "type:TEXT"                type TEXT into the focused control (into a rich
//                              edit each character's key goes down first, so
//                              that the dialog's key hook sees it)
//   "char:C"  "alt:C"          type one character (with Alt)
//   "check:N"  "uncheck:N"  "select:N=K"  "focus:N"
//   "sel:N=S,E"                select characters S to E (code units, E not
//                              included) of edit N, as with the mouse
//   "key:[ctrl+][shift+][alt+]NAME"  press a key in the focused control:
//                              NAME is delete, backspace, left, right, home,
//                              end, up, down, space, enter, escape, tab, f1,
//                              plus, minus, or one letter or digit; "space"
//                              also types the space it makes
//   anything else              click the visible button (of the dialog or its
//                              visible page) whose caption, without
//                              its access-key marker ("(&N)" or "&"), is that text
// Example: "63001=report.html|OK", "いいえ", "char:n".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DialogWindow.h"

namespace platform {

struct DialogStep {
  enum class Kind { Click, DoubleClick, ClickCaption, SetText, Type, Check, Select, Key, Char, Close, Help,
                    Focus, Inspect, SelectRange };
  Kind kind = Kind::Key;
  int id = 0;
  std::u16string text;
  int value = 0;  ///< check state, index, virtual key, character or range start
  int end = 0;    ///< range end
  KeyMods mods;
  std::function<void(DialogWindow&)> inspect;
};

[[nodiscard]] DialogStep ClickId(int id);
[[nodiscard]] DialogStep DoubleClickId(int id);
[[nodiscard]] DialogStep ClickCaption(std::u16string_view caption);
[[nodiscard]] DialogStep SetItemText(int id, std::u16string_view text);
[[nodiscard]] DialogStep TypeText(std::u16string_view text);
[[nodiscard]] DialogStep CheckItem(int id, bool checked = true);
[[nodiscard]] DialogStep SelectIndex(int id, int index);
[[nodiscard]] DialogStep PressKey(unsigned vk, KeyMods mods = {});
[[nodiscard]] DialogStep TypeChar(char16_t ch, bool alt = false);
[[nodiscard]] DialogStep CloseWindow();
[[nodiscard]] DialogStep PressF1();
[[nodiscard]] DialogStep FocusItem(int id);
/// Selects characters [start, end) of edit `id` as the user would.
[[nodiscard]] DialogStep SelectRange(int id, int start, int end);
/// Runs `fn` on the live dialog at this point of the answer (tests only).
[[nodiscard]] DialogStep InspectDialog(std::function<void(DialogWindow&)> fn);

/// A caption without its access-key marker: "いいえ(&N)" -> "いいえ",
/// "&Help" -> "Help", "a&&b" -> "a&b".
[[nodiscard]] std::u16string StripAccessKey(std::u16string_view caption);

/// Parses one answer line. On a malformed step returns nullopt and sets
/// `error` to a message naming the step.
[[nodiscard]] std::optional<std::vector<DialogStep>> ParseAnswerLine(std::u16string_view line,
                                                                     std::u16string* error);

/// Applies one step to a live dialog. Returns false, with a message in
/// `error`, when the step names a control the dialog lacks or cannot use
/// (hidden, disabled); the dialog is then unchanged.
bool ApplyStep(DialogWindow& dialog, const DialogStep& step, std::u16string* error);

}  // namespace platform
