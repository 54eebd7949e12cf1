// platform/ui/AnswerLine.h - the grammar of an answer line: one dialog's answer as text.
//
// The scripted backends read answers as lines: the host's backend from its
// answers file or the terminal (AnswerUi.h), the tests' backend from the line
// a test queues (ScriptedUi.h). A line becomes the steps of DialogSteps.h,
// which is all a backend plays; the dialogs never see a line.
//
// Grammar: steps separated by "|" (blanks around a step are dropped; "\|" is
// a literal bar inside a step):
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

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DialogSteps.h"

namespace platform {

/// Parses one answer line. On a malformed step returns nullopt and sets
/// `error` (when given) to a message naming the step.
[[nodiscard]] std::optional<std::vector<DialogStep>> ParseAnswerLine(std::u16string_view line,
                                                                     std::u16string* error);

}  // namespace platform
