/*
 * Renders a fired event as one line of text. FormatEvent looks up the dispid for a name and
 * parameter types, then prints each argument by the alternative its variant holds, passing texts
 * to QuoteText and floats to FormatFloat.
 */
#include "host/vnword/HostEvent.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "kernel/api/VarnokeEvents.h"
#include "platform/os/Utf8.h"

std::string QuoteText(const std::u16string& text) {
  std::string out = "\"";
  for (char c : platform::Utf16ToUtf8(text)) {
    switch (c) {
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

std::string FormatFloat(float value) {
  const double exact = value;
  char text[64];
  // Tries ever more decimals until the text reads back as the same value: 23.5 fails at "24" and
  // stops at "23.5", while 0.1f never matches and ends as "0.100000".
  for (int decimals = 0; decimals <= 6; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, exact);
    if (decimals == 6 || std::strtod(text, nullptr) == exact) break;
  }
  return text;
}

std::string FormatEvent(const HostEvent& event) {
  const VarnokeEventInfo* info = FindVarnokeEvent(event.dispid);
  std::ostringstream out;
  if (info) {
    out << info->name;
  } else {
    out << "Event#" << event.dispid;
  }
  out << '(';
  for (std::size_t i = 0; i < event.args.size(); ++i) {
    if (i) out << ", ";
    // An argument past paramCount, or of an unknown event, prints as a plain number.
    const bool isBool =
        info && i < info->paramCount && info->params[i].type == EventParamType::Boolean;
    if (const auto* n = std::get_if<std::int32_t>(&event.args[i])) {
      if (isBool) {
        out << (*n ? "true" : "false");
      } else {
        out << *n;
      }
    } else if (const auto* f = std::get_if<float>(&event.args[i])) {
      out << FormatFloat(*f);
    } else {
      out << QuoteText(std::get<std::u16string>(event.args[i]));
    }
  }
  out << ')';
  return out.str();
}
