// host/vnword/HostEvent.h - one fired event, decoded from its VARIANTs.
//
// Arguments stand in declared order (the reverse of DISPPARAMS). Texts are
// copies, so an event outlives the fire that carried it.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

/// A Text parameter is a string; Int and Bool parameters an int32 (a Bool
/// holds the 16-bit value sent); a Float parameter a float.
using EventArg = std::variant<std::int32_t, float, std::u16string>;

struct HostEvent {
  int dispid = 0;
  std::vector<EventArg> args;
};

/// `text` in double quotes as UTF-8, with CR, LF and TAB shown as \r, \n,
/// \t and a quote or backslash escaped by a backslash.
[[nodiscard]] std::string QuoteText(const std::u16string& text);

/// "Name(arg, ...)": texts quoted with CR, LF and TAB shown as \r, \n, \t,
/// VARIANT_BOOLs as true/false, floats as FormatFloat. An unknown dispid
/// prints as "Event#N".
[[nodiscard]] std::string FormatEvent(const HostEvent& event);

/// A single-precision value as its exact decimal when that has at most six
/// decimals ("23.5", "3", "0"), else rounded to six ("28.346460").
[[nodiscard]] std::string FormatFloat(float value);
