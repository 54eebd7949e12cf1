// platform/ui/DialogSteps.h - what a user does to a dialog, as data.
//
// A backend plays one answer per dialog: a list of steps applied in order to
// the live dialog. The scripted backend takes them from the test; answer
// lines (the host's answers file, a test's line) become steps through
// ParseAnswerLine (AnswerLine.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DialogWindow.h"

namespace platform {

class UiBackend;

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

/// Applies one step to a live dialog. Returns false, with a message in
/// `error`, when the step names a control the dialog lacks or cannot use
/// (hidden, disabled); the dialog is then unchanged.
bool ApplyStep(DialogWindow& dialog, const DialogStep& step, std::u16string* error);

/// Applies steps in order until the dialog ends; records an error in `ui`
/// (UiBackend::Fail) for a step that cannot be applied, or for steps left
/// when the dialog has ended, and stops there.
void ApplySteps(UiBackend& ui, DialogWindow& dialog, const std::vector<DialogStep>& steps);

}  // namespace platform
