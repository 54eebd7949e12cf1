// installers/varnoke/ProgressSteps.h - the installer's second progress window, or none.
//
// The add-in installer shows its copy, delete, registration and verification
// steps in a progress window with a short pause after each; the template
// installer runs the same steps without a window and without those pauses.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/ui/Progress.h"

class ProgressSteps {
 public:
  /// `window` must outlive this object; with `shown` false every call does nothing.
  ProgressSteps(CProgress& window, bool shown) : window_(window), shown_(shown) {}

  /// Opens the window with an empty text line and the range 0 to `high`.
  void Open(int high);
  /// Shows the text, then the bar at `pos`.
  void Step(std::u16string_view text, std::int64_t pos);
  /// Pauses `ms` milliseconds.
  void Pause(std::uint32_t ms);
  /// Destroys the window.
  void Close();

 private:
  CProgress& window_;
  bool shown_;
};
