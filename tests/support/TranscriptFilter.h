// tests/support/TranscriptFilter.h - the lines of a scripted user's transcript of one kind.
//
//   LinesStartingWith(ui, "msgbox:")   // every message box shown, in order
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ScriptedUi.h"

/// The transcript lines that begin with `prefix`, in order.
inline std::vector<std::string> LinesStartingWith(const platform::ScriptedUi& ui, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& l : ui.TranscriptLines())
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}
