#include "platform/ui/DialogSteps.h"

#include <cstdlib>

#include "platform/os/Utf8.h"

namespace platform {

namespace {

std::u16string Num(long long n) {
  const std::string s = std::to_string(n);
  return std::u16string(s.begin(), s.end());
}

bool ParseInt(std::u16string_view s, int* out) {
  if (s.empty() || s.size() > 9) return false;
  int v = 0;
  for (char16_t c : s) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
  }
  *out = v;
  return true;
}

std::u16string Trim(std::u16string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == u' ' || s[a] == u'\t')) ++a;
  while (b > a && (s[b - 1] == u' ' || s[b - 1] == u'\t' || s[b - 1] == u'\r')) --b;
  return std::u16string(s.substr(a, b - a));
}

std::u16string Lower(std::u16string_view s) {
  std::u16string r(s);
  for (auto& c : r)
    if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
  return r;
}

bool StartsWith(std::u16string_view s, std::u16string_view p) {
  return s.size() >= p.size() && s.substr(0, p.size()) == p;
}

DialogStep Make(DialogStep::Kind kind, int id = 0, std::u16string_view text = {}, int value = 0) {
  DialogStep s;
  s.kind = kind;
  s.id = id;
  s.text.assign(text);
  s.value = value;
  return s;
}

// "ctrl+shift+plus" -> the key and its modifiers; false for an unknown name.
bool ParseKey(std::u16string_view spec, unsigned* vk, KeyMods* mods) {
  std::u16string rest = Lower(spec);
  for (;;) {
    if (StartsWith(rest, u"ctrl+")) {
      mods->ctrl = true;
      rest.erase(0, 5);
    } else if (StartsWith(rest, u"shift+")) {
      mods->shift = true;
      rest.erase(0, 6);
    } else if (StartsWith(rest, u"alt+")) {
      mods->alt = true;
      rest.erase(0, 4);
    } else {
      break;
    }
  }
  static const struct {
    std::u16string_view name;
    unsigned vk;
  } kNames[] = {
      {u"delete", VK_DELETE}, {u"del", VK_DELETE},  {u"backspace", VK_BACK}, {u"back", VK_BACK},
      {u"left", VK_LEFT},     {u"right", VK_RIGHT}, {u"up", VK_UP},          {u"down", VK_DOWN},
      {u"home", VK_HOME},     {u"end", VK_END},     {u"space", VK_SPACE},    {u"enter", VK_RETURN},
      {u"escape", VK_ESCAPE}, {u"tab", VK_TAB},     {u"f1", VK_F1},          {u"plus", VK_OEM_PLUS},
      {u"minus", VK_OEM_MINUS},
  };
  for (const auto& k : kNames) {
    if (rest == k.name) {
      *vk = k.vk;
      return true;
    }
  }
  if (rest.size() == 1 && ((rest[0] >= u'a' && rest[0] <= u'z') || (rest[0] >= u'0' && rest[0] <= u'9'))) {
    *vk = rest[0] >= u'a' ? unsigned(rest[0] - u'a' + u'A') : unsigned(rest[0]);
    return true;
  }
  return false;
}

// The key a character is typed with: letters and digits have their own (a
// capital letter with Shift), the space bar; anything else is composed.
unsigned KeyOfChar(char16_t c, KeyMods* mods) {
  if (c >= u'a' && c <= u'z') return unsigned(c - u'a' + u'A');
  if (c >= u'A' && c <= u'Z') {
    mods->shift = true;
    return c;
  }
  if (c >= u'0' && c <= u'9') return c;
  if (c == u' ') return VK_SPACE;
  return VK_PROCESSKEY;
}

// One character typed at the keyboard: into a rich edit its key goes down
// first (the subclassed field's key hook sees every key), then the character.
void TypeKeystroke(DialogWindow& dialog, char16_t c) {
  const Control* focused = dialog.GetDlgItem(dialog.FocusId());
  if (focused && focused->kind == ControlKind::RichEdit) {
    KeyMods mods;
    const unsigned vk = KeyOfChar(c, &mods);
    dialog.KeyDown(vk, mods);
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
  DialogStep s = Make(DialogStep::Kind::SelectRange, id, {}, start);
  s.end = end;
  return s;
}
DialogStep InspectDialog(std::function<void(DialogWindow&)> fn) {
  DialogStep s = Make(DialogStep::Kind::Inspect);
  s.inspect = std::move(fn);
  return s;
}

std::u16string StripAccessKey(std::u16string_view caption) {
  std::u16string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char16_t c = caption[i];
    if (c == u'(' && i + 3 < caption.size() + 0 && caption[i + 1] == u'&' &&
        caption[i + 3] == u')') {
      i += 3;
      continue;
    }
    if (c == u'&') {
      if (i + 1 < caption.size() && caption[i + 1] == u'&') {
        out += u'&';
        ++i;
      }
      continue;
    }
    out += c;
  }
  return out;
}

std::optional<std::vector<DialogStep>> ParseAnswerLine(std::u16string_view line,
                                                       std::u16string* error) {
  std::vector<std::u16string> parts;
  std::u16string cur;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == u'\\' && i + 1 < line.size() && line[i + 1] == u'|') {
      cur += u'|';
      ++i;
    } else if (line[i] == u'|') {
      parts.push_back(Trim(cur));
      cur.clear();
    } else {
      cur += line[i];
    }
  }
  parts.push_back(Trim(cur));

  std::vector<DialogStep> steps;
  for (const auto& p : parts) {
    const std::u16string low = Lower(p);
    int n = 0;
    if (p.empty() || low == u"default" || low == u"enter") {
      steps.push_back(PressKey(VK_RETURN));
    } else if (low == u"escape" || low == u"esc") {
      steps.push_back(PressKey(VK_ESCAPE));
    } else if (low == u"tab") {
      steps.push_back(PressKey(VK_TAB));
    } else if (low == u"close") {
      steps.push_back(CloseWindow());
    } else if (low == u"help" || low == u"f1") {
      steps.push_back(PressF1());
    } else if (p[0] == u'#' && ParseInt(std::u16string_view(p).substr(1), &n)) {
      steps.push_back(ClickId(n));
    } else if (StartsWith(low, u"dblclick:") && ParseInt(std::u16string_view(p).substr(9), &n)) {
      steps.push_back(DoubleClickId(n));
    } else if (StartsWith(low, u"type:")) {
      steps.push_back(TypeText(p.substr(5)));
    } else if (StartsWith(low, u"char:") || StartsWith(low, u"alt:")) {
      const std::size_t at = low[0] == u'c' ? 5 : 4;
      if (p.size() != at + 1) {
        if (error) *error = u"one character expected in \"" + p + u"\"";
        return std::nullopt;
      }
      steps.push_back(TypeChar(p[at], low[0] == u'a'));
    } else if ((StartsWith(low, u"check:") && ParseInt(std::u16string_view(p).substr(6), &n)) ||
               (StartsWith(low, u"uncheck:") &&
                ParseInt(std::u16string_view(p).substr(8), &n))) {
      steps.push_back(CheckItem(n, low[0] == u'c'));
    } else if (StartsWith(low, u"focus:") && ParseInt(std::u16string_view(p).substr(6), &n)) {
      steps.push_back(FocusItem(n));
    } else if (StartsWith(low, u"sel:")) {
      const std::u16string rest = p.substr(4);
      const std::size_t eq = rest.find(u'=');
      const std::size_t comma = rest.find(u',');
      int a = 0, b = 0;
      if (eq == std::u16string::npos || comma == std::u16string::npos || comma < eq ||
          !ParseInt(std::u16string_view(rest).substr(0, eq), &n) ||
          !ParseInt(std::u16string_view(rest).substr(eq + 1, comma - eq - 1), &a) ||
          !ParseInt(std::u16string_view(rest).substr(comma + 1), &b)) {
        if (error) *error = u"\"sel:ID=START,END\" expected, got \"" + p + u"\"";
        return std::nullopt;
      }
      steps.push_back(SelectRange(n, a, b));
    } else if (StartsWith(low, u"key:")) {
      unsigned vk = 0;
      KeyMods mods;
      if (!ParseKey(std::u16string_view(p).substr(4), &vk, &mods)) {
        if (error) *error = u"unknown key in \"" + p + u"\"";
        return std::nullopt;
      }
      steps.push_back(PressKey(vk, mods));
      // The space bar also types its character, with Ctrl or Shift too.
      if (vk == VK_SPACE && !mods.alt) steps.push_back(TypeChar(u' '));
    } else if (StartsWith(low, u"select:")) {
      const std::u16string rest = p.substr(7);
      const std::size_t eq = rest.find(u'=');
      int k = 0;
      if (eq == std::u16string::npos || !ParseInt(std::u16string_view(rest).substr(0, eq), &n) ||
          !ParseInt(std::u16string_view(rest).substr(eq + 1), &k)) {
        if (error) *error = u"\"select:ID=INDEX\" expected, got \"" + p + u"\"";
        return std::nullopt;
      }
      steps.push_back(SelectIndex(n, k));
    } else if (const std::size_t eq = p.find(u'=');
               eq != std::u16string::npos && ParseInt(std::u16string_view(p).substr(0, eq), &n)) {
      steps.push_back(SetItemText(n, std::u16string_view(p).substr(eq + 1)));
    } else {
      steps.push_back(ClickCaption(p));
    }
  }
  return steps;
}

bool ApplyStep(DialogWindow& dialog, const DialogStep& step, std::u16string* error) {
  auto fail = [&](std::u16string msg) {
    if (error) *error = std::move(msg);
    return false;
  };
  using K = DialogStep::Kind;
  switch (step.kind) {
    case K::Click:
      if (!dialog.Click(step.id)) return fail(u"control " + Num(step.id) + u" cannot be clicked");
      return true;
    case K::DoubleClick:
      if (!dialog.DoubleClick(step.id))
        return fail(u"control " + Num(step.id) + u" cannot be double-clicked");
      return true;
    case K::ClickCaption: {
      const std::u16string want = StripAccessKey(step.text);
      auto findIn = [&](DialogWindow& d) -> const Control* {
        for (const auto& c : d.Controls()) {
          if (c->IsButton() && c->visible && c->enabled &&
              (StripAccessKey(c->text) == want || c->text == step.text))
            return c.get();
        }
        return nullptr;
      };
      if (const Control* c = findIn(dialog)) return dialog.Click(c->id);
      for (DialogWindow* page : dialog.Pages()) {
        if (!page->visible) continue;
        if (const Control* c = findIn(*page)) return page->Click(c->id);
      }
      return fail(u"no button \"" + step.text + u"\"");
    }
    case K::SetText:
      if (!dialog.SetUserText(step.id, step.text))
        return fail(u"control " + Num(step.id) + u" takes no typed text");
      return true;
    case K::Type:
      for (char16_t c : step.text) {
        if (dialog.Ended()) break;
        TypeKeystroke(dialog, c);
      }
      return true;
    case K::Check:
      if (!dialog.SetUserCheck(step.id, step.value != 0))
        return fail(u"control " + Num(step.id) + u" cannot be checked");
      return true;
    case K::Select:
      if (!dialog.SelectItem(step.id, step.value))
        return fail(u"control " + Num(step.id) + u" has no item " + Num(step.value));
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
      if (!c || !c->visible || !c->enabled)
        return fail(u"control " + Num(step.id) + u" cannot take the focus");
      dialog.MoveFocusByUser(step.id);
      return true;
    }
    case K::Inspect:
      if (step.inspect) step.inspect(dialog);
      return true;
    case K::SelectRange:
      if (step.value < 0 || step.end < 0 ||
          !dialog.SelectText(step.id, static_cast<std::size_t>(step.value),
                             static_cast<std::size_t>(step.end)))
        return fail(u"control " + Num(step.id) + u" has no text to select");
      return true;
  }
  return fail(u"unknown step");
}

}  // namespace platform
