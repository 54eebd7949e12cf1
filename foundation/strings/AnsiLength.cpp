// The only part of the string layer that needs the platform's code pages; kept
// in its own file so that callers that never measure ANSI bytes do not pull
// the conversion in.
#include "foundation/strings/StringOps.h"

#include "platform/os/CodePage.h"

std::int64_t AnsiLength(std::u16string_view text) {
  const auto nul = text.find(u'\0');
  if (nul != std::u16string_view::npos) text = text.substr(0, nul);
  return static_cast<std::int64_t>(platform::Utf16ToAnsi(text).size());
}
