/*
 * Turns one line of text into the dialog steps it stands for. The line is first cut at its
 * unescaped bars into trimmed parts; each part is then tried against the step forms in a fixed
 * order, and what fits none is taken as a button caption. The helpers before the parser read
 * numbers, trim, fold case and name keys. A malformed step gives up the whole line, so a caller
 * never gets part of an answer.
 */
#include "platform/ui/AnswerLine.h"

namespace platform {

namespace {

bool ParseInt(std::u16string_view s, int* out) {
  // Nine digits reach at most 999999999, so the sum below cannot overflow an int. Signs and blanks
  // are refused as well, and the output is written only on success.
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
  // Folds ASCII letters only and keeps the length, so an offset found in the lowered text also
  // fits the original.
  std::u16string r(s);
  for (auto& c : r)
    if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
  return r;
}

bool StartsWith(std::u16string_view s, std::u16string_view p) {
  return s.size() >= p.size() && s.substr(0, p.size()) == p;
}

// "ctrl+shift+plus" -> the key and its modifiers; false for an unknown name.
bool ParseKey(std::u16string_view spec, unsigned* vk, KeyMods* mods) {
  std::u16string rest = Lower(spec);
  // Takes modifiers in any order until none is left, so "shift+ctrl+a" and "ctrl+shift+a" give the
  // same result.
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
  // Virtual-key codes of letters equal the capital's ASCII code, those of digits the digit's own:
  // "d" gives 0x44, "7" gives 0x37.
  if (rest.size() == 1 && ((rest[0] >= u'a' && rest[0] <= u'z') || (rest[0] >= u'0' && rest[0] <= u'9'))) {
    *vk = rest[0] >= u'a' ? unsigned(rest[0] - u'a' + u'A') : unsigned(rest[0]);
    return true;
  }
  return false;
}

}  // namespace

std::optional<std::vector<DialogStep>> ParseAnswerLine(std::u16string_view line,
                                                       std::u16string* error) {
  std::vector<std::u16string> parts;
  std::u16string cur;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Only a backslash right before a bar is an escape; others stay, as Windows paths need. The
    // line a\|b|c gives the parts "a|b" and "c".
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
  // The last part has no bar after it. An empty line therefore still gives one empty part, and a
  // bar at the end adds one: both mean Enter.
  parts.push_back(Trim(cur));

  std::vector<DialogStep> steps;
  for (const auto& p : parts) {
    // Keywords are compared in this lowered copy, while texts and captions are taken from the part
    // itself to keep their case.
    const std::u16string low = Lower(p);
    int n = 0;
    // The empty test comes first because a later branch reads the part's first character.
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
      // A form whose number does not parse is not an error here: "#abc" falls through to the end
      // and is looked for as a caption.
      steps.push_back(ClickId(n));
    } else if (StartsWith(low, u"dblclick:") && ParseInt(std::u16string_view(p).substr(9), &n)) {
      steps.push_back(DoubleClickId(n));
    } else if (StartsWith(low, u"type:")) {
      steps.push_back(TypeText(p.substr(5)));
    } else if (StartsWith(low, u"char:") || StartsWith(low, u"alt:")) {
      const std::size_t at = low[0] == u'c' ? 5 : 4;
      // Exactly one UTF-16 unit must follow the colon. Trimming has already removed a blank at the
      // end, so "char: " is refused; "key:space" types a space.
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
      // The order test keeps the length comma - eq - 1 from wrapping below zero. In "sel:5=2,7"
      // the rest is "5=2,7" with eq 1 and comma 3, giving control 5, start 2 and end 7.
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
      // The first equals sign divides the step, so later ones belong to the text: "5=a=b" sets
      // control 5 to "a=b".
      steps.push_back(SetItemText(n, std::u16string_view(p).substr(eq + 1)));
    } else {
      // Whether such a button exists is not known here; it comes out when the step is played.
      steps.push_back(ClickCaption(p));
    }
  }
  return steps;
}

}  // namespace platform
