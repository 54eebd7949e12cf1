// fuzz/ParamListFuzz.cpp - CParamList on packed parameter texts from outside.
//
// Fields: 0 the packed text (as a menu item's Parameter or an option file
// brings it), 1 a key, 2 a separator (the standard one when absent), 3 a value.
// Looks the key up in the text as received, then builds a one-entry list and
// checks that the value comes back whenever the format can carry it.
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
  // Nothing is escaped: the value comes back only when neither it nor the
  // key runs into the separator.
  const std::u16string& sep = built.Separator;
  const bool carried = !sep.empty() && (key + u"=" + value + sep).find(sep) == key.size() + 1 + value.size() &&
                       (sep + key + u"=").find(sep, 1) == std::u16string::npos;
  const std::u16string back = built.GetValueSep(key, found);
  if (carried) {
    fuzzing::Check(found && back == value, "a value added to a fresh list reads back");
  }
  return 0;
}
