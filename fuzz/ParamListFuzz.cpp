// fuzz/ParamListFuzz.cpp - CParamList on packed parameter texts from outside.
//
// Fields: 0 the packed text (as a menu item's Parameter or an option file
// brings it), 1 a key, 2 a separator (the standard one when absent), 3 a value.
// Looks the key up in the text as received, then builds a list and checks
// that the value comes back whole, whatever it holds, and that a menu
// parameter holds no CR and no item separator of the menu string.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/store/ParamList.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const std::u16string key = in.Text(1);
  const std::u16string value = in.Text(3);

  CParamList received;
  if (in.FieldCount() > 2) received.Set(in.Text(2));
  received.Text = in.Text(0);
  bool found = false;
  const std::u16string got = received.GetValueSep(key, found);
  fuzzing::Check(found || got.empty(), "an absent key gives the empty value");
  (void)received.GetValue(value);

  CParamList built;
  if (in.FieldCount() > 2) built.Set(in.Text(2)); else built.Clear();
  built.Add(key, value);
  built.AddNumber(value, static_cast<std::int64_t>(in.Number(1)) - 0x80000000LL);
  built.AddEntry(in.Text(0));
  // Values are escaped: the value comes back whenever the key does not run
  // into the separator and the separator holds no character of an escape.
  const std::u16string& sep = built.Separator;
  const bool escapable = std::none_of(sep.begin(), sep.end(), [](char16_t c) {
    return c == u'\uFDD0' || (c >= u'0' && c <= u'9');
  });
  const bool carried = !sep.empty() && escapable && (sep + key + u"=").find(sep, 1) == std::u16string::npos;
  const std::u16string back = built.GetValueSep(key, found);
  if (carried) {
    fuzzing::Check(found && back == value, "a value added to a fresh list reads back");
  }

  CParamList menu;
  menu.Clear();
  menu.AddNumber(u"Code", 2002);
  menu.Add(u"InputString", value);
  menu.Add(u"SBar", value);
  fuzzing::Check(menu.GetValue(u"InputString") == value && menu.GetValue(u"SBar") == value &&
                     menu.GetValue(u"Code") == u"2002",
                 "a menu parameter carries every value whole");
  fuzzing::Check(menu.Text.find(u'\r') == std::u16string::npos && menu.Text.find(u"\\~+:+|\\") == std::u16string::npos,
                 "a menu parameter is one line of one item of the menu string");
  return 0;
}
