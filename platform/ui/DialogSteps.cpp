/*
 * Builds the steps of a scripted answer and plays them on a dialog as a user's actions. The
 * builder functions fill one plain step record, reusing its value field for a flag, index, key,
 * character or range start according to the kind. ApplyStep turns one step into calls on the
 * dialog and reports what could not be done; ApplySteps runs a list in order, stops at the first
 * failure and passes it to the backend.
 */
#include "platform/ui/DialogSteps.h"

#include "platform/ui/DecimalText.h"
#include "platform/ui/UiBackend.h"

namespace platform {

namespace {

DialogStep Make(DialogStep::Kind kind, int id = 0, std::u16string_view text = {}, int value = 0) {
  DialogStep s;
  s.kind = kind;
  s.id = id;
  // Copies the text, so the step may outlive the view it was built from.
  s.text.assign(text);
  s.value = value;
  return s;
}

// The key a character is typed with: letters and digits have their own (a
// capital letter with Shift), the space bar; anything else is composed.
unsigned KeyOfChar(char16_t c, KeyMods* mods) {
  // Both cases of a letter share one key code: "a" gives 0x41, and "A" gives 0x41 with Shift set.
  if (c >= u'a' && c <= u'z') return unsigned(c - u'a' + u'A');
  if (c >= u'A' && c <= u'Z') {
    mods->shift = true;
    return c;
  }
  if (c >= u'0' && c <= u'9') return c;
  if (c == u' ') return VK_SPACE;
  // Characters without a key of their own here, such as kana or punctuation, go down as the code
  // Windows uses for input-method keys.
  return VK_PROCESSKEY;
}

// One character typed at the keyboard: into a rich edit its key goes down
// first (the subclassed field's key hook sees every key), then the character.
void TypeKeystroke(DialogWindow& dialog, char16_t c) {
  // Looked up anew for each character, because handling the previous one may have moved the focus.
  const Control* focused = dialog.GetDlgItem(dialog.FocusId());
  if (focused && focused->kind == ControlKind::RichEdit) {
    KeyMods mods;
    const unsigned vk = KeyOfChar(c, &mods);
    dialog.KeyDown(vk, mods);
    // The key itself may have ended the dialog, which must then get no character.
    if (dialog.Ended()) return;
  }
  dialog.Char(c);
}

}  // namespace

DialogStep ClickId(int id) { return Make(DialogStep::Kind::Click, id); }
DialogStep DoubleClickId(int id) { return Make(DialogStep::Kind::DoubleClick, id); }
DialogStep ClickCaption(std::u16string_view caption) {
  return Make(DialogStep::Kind::ClickCaption, 0, caption);
}
DialogStep SetItemText(int id, std::u16string_view text) {
  return Make(DialogStep::Kind::SetText, id, text);
}
DialogStep TypeText(std::u16string_view text) { return Make(DialogStep::Kind::Type, 0, text); }
DialogStep CheckItem(int id, bool checked) {
  return Make(DialogStep::Kind::Check, id, {}, checked ? 1 : 0);
}
DialogStep SelectIndex(int id, int index) { return Make(DialogStep::Kind::Select, id, {}, index); }
DialogStep PressKey(unsigned vk, KeyMods mods) {
  // The key code travels in the value field and is cast back to unsigned when the step is played.
  DialogStep s = Make(DialogStep::Kind::Key, 0, {}, static_cast<int>(vk));
  s.mods = mods;
  return s;
}
DialogStep TypeChar(char16_t ch, bool alt) {
  DialogStep s = Make(DialogStep::Kind::Char, 0, {}, ch);
  s.mods.alt = alt;
  return s;
}
DialogStep CloseWindow() { return Make(DialogStep::Kind::Close); }
DialogStep PressF1() { return Make(DialogStep::Kind::Help); }
DialogStep FocusItem(int id) { return Make(DialogStep::Kind::Focus, id); }
DialogStep SelectRange(int id, int start, int end) {
  // The range start goes into the value field and only the end has a field of its own; ApplyStep
  // relies on this split.
  DialogStep s = Make(DialogStep::Kind::SelectRange, id, {}, start);
  s.end = end;
  return s;
}
DialogStep InspectDialog(std::function<void(DialogWindow&)> fn) {
  DialogStep s = Make(DialogStep::Kind::Inspect);
  s.inspect = std::move(fn);
  return s;
}

bool ApplyStep(DialogWindow& dialog, const DialogStep& step, std::u16string* error) {
  // Lets a case report and return false in one statement; the message is dropped when the caller
  // passed no place for it.
  auto fail = [&](std::u16string msg) {
    if (error) *error = std::move(msg);
    return false;
  };
  using K = DialogStep::Kind;
  switch (step.kind) {
    case K::Click:
      if (!dialog.Click(step.id)) return fail(u"control " + DecimalText(step.id) + u" cannot be clicked");
      return true;
    case K::DoubleClick:
      if (!dialog.DoubleClick(step.id))
        return fail(u"control " + DecimalText(step.id) + u" cannot be double-clicked");
      return true;
    case K::ClickCaption: {
      // Access-key markers are removed on both sides, so "いいえ" finds the button "いいえ(&N)". The raw
      // caption is compared too, for a step that gives the marker as it stands.
      const std::u16string want = StripAccessKey(step.text);
      auto findIn = [&](DialogWindow& d) -> const Control* {
        for (const auto& c : d.Controls()) {
          if (c->IsButton() && c->visible && c->enabled &&
              (StripAccessKey(c->text) == want || c->text == step.text))
            return c.get();
        }
        return nullptr;
      };
      // The dialog's own buttons come before those of its pages, and the first match in control
      // order wins when captions repeat.
      if (const Control* c = findIn(dialog)) return dialog.Click(c->id);
      for (DialogWindow* page : dialog.Pages()) {
        if (!page->visible) continue;
        // The click goes to the page, not the dialog, because the control and its id belong to the
        // page.
        if (const Control* c = findIn(*page)) return page->Click(c->id);
      }
      return fail(u"no button \"" + step.text + u"\"");
    }
    case K::SetText:
      if (!dialog.SetUserText(step.id, step.text))
        return fail(u"control " + DecimalText(step.id) + u" takes no typed text");
      return true;
    case K::Type:
      for (char16_t c : step.text) {
        // Typing may end the dialog midway. The characters left are then dropped, and the step
        // still counts as done.
        if (dialog.Ended()) break;
        TypeKeystroke(dialog, c);
      }
      return true;
    case K::Check:
      if (!dialog.SetUserCheck(step.id, step.value != 0))
        return fail(u"control " + DecimalText(step.id) + u" cannot be checked");
      return true;
    case K::Select:
      if (!dialog.SelectItem(step.id, step.value))
        return fail(u"control " + DecimalText(step.id) + u" has no item " + DecimalText(step.value));
      return true;
    case K::Key:
      dialog.KeyDown(static_cast<unsigned>(step.value), step.mods);
      return true;
    case K::Char:
      dialog.Char(static_cast<char16_t>(step.value), step.mods.alt);
      return true;
    case K::Close:
      dialog.Close();
      return true;
    case K::Help:
      dialog.Help();
      return true;
    case K::Focus: {
      const Control* c = dialog.GetDlgItem(step.id);
      // Checked before the focus moves, so a hidden or disabled control is reported instead of
      // being given a focus no user could give it.
      if (!c || !c->visible || !c->enabled)
        return fail(u"control " + DecimalText(step.id) + u" cannot take the focus");
      dialog.MoveFocusByUser(step.id);
      return true;
    }
    case K::Inspect:
      if (step.inspect) step.inspect(dialog);
      return true;
    case K::SelectRange:
      // Negative positions must be refused before the casts: as std::size_t, -1 would become the
      // largest offset.
      if (step.value < 0 || step.end < 0 ||
          !dialog.SelectText(step.id, static_cast<std::size_t>(step.value),
                             static_cast<std::size_t>(step.end)))
        return fail(u"control " + DecimalText(step.id) + u" has no text to select");
      return true;
  }
  // Reached only by a kind value that has no case above.
  return fail(u"unknown step");
}

void ApplySteps(UiBackend& ui, DialogWindow& dialog, const std::vector<DialogStep>& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Checked before each step, so the last one may end the dialog without complaint. With
    // "OK|tab", an OK that ends the dialog leaves "tab" over, and that is recorded as a failure.
    if (dialog.Ended()) {
      ui.Fail(u"dialog " + DecimalText(dialog.Template().id) + u" ended before the rest of its answer");
      return;
    }
    std::u16string error;
    if (!ApplyStep(dialog, steps[i], &error)) {
      ui.Fail(u"dialog " + DecimalText(dialog.Template().id) + u": " + error);
      // Later steps may depend on the one that failed, so none of them is tried. The dialog is
      // left open here.
      return;
    }
  }
}

}  // namespace platform
