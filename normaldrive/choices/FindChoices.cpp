/*
 * Looks for a text first before and then after the end of the current selection, and selects the
 * hit by an offset from that end.
 */
#include "normaldrive/choices/FindChoices.h"

#include <cstdint>
#include <string>

#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

void FindChoices(KernelApi& k, std::u16string_view text) {
  k.PutStatusBar(u"");
  const auto n = static_cast<std::int32_t>(text.size());
  // An empty string would be found at once by rfind, so it goes straight to the not-found message.
  if (!text.empty()) {
    const std::u16string left = k.GetSelEndLeft();
    const std::size_t at = left.rfind(text);
    if (!left.empty() && at != std::u16string::npos) {
      // Characters between the end of the nearest occurrence and the caret.
      const auto p = static_cast<std::int32_t>(left.size() - (at + text.size()));
      // With "xABcd" on the left and "AB" sought, the hit is at 1 and p is 5 - 3 = 2, giving (2,
      // -2).
      k.Fire_SelectionExpand(n, -p);
      SetStatusBar(k, LoadMessage(107, text));
      return;
    }
    const std::u16string right = k.GetSelEndRight();
    const std::size_t after = right.find(text);
    if (after != std::u16string::npos) {
      const auto p = static_cast<std::int32_t>(after);
      // The offset names the end of the hit: "AB" in "cdAB" gives (2, 4).
      k.Fire_SelectionExpand(n, n + p);
      SetStatusBar(k, LoadMessage(107, text));
      return;
    }
  }
  SetStatusBar(k, LoadMessage(108, text));
}
