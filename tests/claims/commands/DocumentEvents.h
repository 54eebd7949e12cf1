// tests/claims/commands/DocumentEvents.h - the events of a command, without the status-bar echo.
#pragma once

#include <string>
#include <vector>

namespace claims_commands_testing {

// The recorded events except StatusBarOut, which only echoes a warning's
// status text (checked on its own) to Word's status bar.
inline std::vector<std::string> DocumentEvents(const std::vector<std::string>& events) {
  std::vector<std::string> kept;
  for (const std::string& e : events)
    if (e.rfind("StatusBarOut(", 0) != 0) kept.push_back(e);
  return kept;
}

}  // namespace claims_commands_testing
