/*
 * Flattens menu items into one string in which CR ends a line and kMenuStringSplit parts the
 * items. AppendMenuStringItem writes numbers and flags directly, and passes the caller's texts
 * through MenuSafeText so that they cannot contain either delimiter.
 */
#include "comserver/com/MenuStringFormat.h"

namespace {

void AppendNumber(std::u16string& out, std::int32_t value) {
  const std::string digits = std::to_string(value);
  out.append(digits.begin(), digits.end());
}

void AppendFlag(std::u16string& out, std::u16string_view key, VARIANT_BOOL value) {
  out += key;
  out += value == VARIANT_TRUE ? u'1' : u'0';
  out += u'\r';
}

void AppendText(std::u16string& out, std::u16string_view key, std::u16string_view value) {
  out += key;
  out += MenuSafeText(value);
  out += u'\r';
}

}  // namespace

std::u16string MenuSafeText(std::u16string_view text) {
  std::u16string out(text);
  for (auto& c : out)
    if (c == u'\r') c = u' ';
  // The search resumes one character on because separators can overlap: in "\~+:+|\~+:+|\" the
  // closing backslash of the first also opens the second, and both get broken.
  for (std::size_t pos = out.find(kMenuStringSplit); pos != std::u16string::npos;
       pos = out.find(kMenuStringSplit, pos + 1))
    out[pos] = u'\uFF3C';
  return out;
}

void AppendMenuStringItem(std::u16string& menu, const MenuStringItem& item) {
  // The item is built apart and appended in one step, so an allocation failure leaves menu
  // untouched.
  std::u16string add;
  if (!menu.empty()) add += kMenuStringSplit;
  add += u"MenuID=";
  AppendNumber(add, item.MenuID);
  add += u"\rDependMenuID=";
  AppendNumber(add, item.DependMenuID);
  add += u'\r';
  AppendFlag(add, u"PopUp=", item.PopUp);
  AppendText(add, u"Caption=", item.Caption);
  AppendText(add, u"ToDo=", item.ToDo);
  AppendText(add, u"Parameter=", item.Parameter);
  AppendFlag(add, u"Enabled=", item.Enabled);
  AppendFlag(add, u"BeginGroup=", item.BeginGroup);
  AppendFlag(add, u"Checked=", item.Checked);
  menu += add;
}
