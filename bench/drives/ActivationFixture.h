// bench/drives/ActivationFixture.h - the generated application and the settings file in use that the activation benchmarks start from.
//
// The caret stands near the end of the document (at the paragraph break
// closest to 95 % of its length), behind what the user has just typed: the
// beginning of an element name (normal drive), a reference numeral (numeral
// drive) or 前記 (demonstrative drive).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vnbench {

enum class Typed { kNamePrefix = 0, kNumeral = 1, kDemonstrative = 2 };

struct ActivationDocument {
  std::u16string text;  ///< the document with what the user typed at the caret
  std::size_t caret = 0;
};

/// The generated application of `chars` characters with `typed` at the caret.
[[nodiscard]] ActivationDocument MakeActivationDocument(std::size_t chars, Typed typed);

/// Writes the settings file of a user who has worked with the add-in for a
/// while (the installer's defaults and about a thousand lines of stored
/// formats) at the Windows path `settingsPath` under the platform's root.
void WriteSettingsInUse(std::u16string_view settingsPath);

}  // namespace vnbench
