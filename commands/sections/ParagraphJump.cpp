/*
 * Finds a bracketed paragraph number in the document and asks for it to be selected.
 * FindParagraphNumber reports place and spelling through its two reference parameters, and
 * ParagraphJump turns them into a length and a distance from the caret.
 */
#include "commands/sections/ParagraphJump.h"

#include "foundation/strings/Width.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

void FindParagraphNumber(KernelApi& k, std::u16string_view digitsView, std::int64_t& position,
                         std::u16string& found) {
  const std::u16string digits(digitsView);
  const std::u16string whole = k.GetWholeText();
  // The forms are literal texts: found by plain search, not as patterns.
  for (const std::u16string& form : {u"【" + HanToZen(digits) + u"】", u"[" + digits + u"]", u"【" + digits + u"】"}) {
    const std::size_t at = whole.find(form);
    if (at == std::u16string::npos) continue;
    position = static_cast<std::int64_t>(at);
    found = form;
    return;
  }
  position = -1;
  found.clear();
}

void ParagraphJump(KernelApi& k, std::u16string_view digits, std::u16string_view cmdString) {
  std::int64_t position = -1;
  std::u16string found;
  FindParagraphNumber(k, digits, position, found);
  // Index 0 is a real hit at the start of the document, so a negative value alone means not found.
  if (position < 0) {
    SetStatusBar(k, LoadMessage(122, cmdString, u"その段落番号"));
    return;
  }
  const auto length = static_cast<std::int64_t>(found.size());
  // With 【0012】 at index 100 and the caret at 40, the call gets length 6 and distance 100 + 6 - 40
  // = 66; with the caret at 200 the distance is -94.
  const auto caret = static_cast<std::int64_t>(k.GetSelEndLeft().size());
  // Both ends lie inside the document, whose length Word counts in 32 bits.
  k.Fire_SelectionExpand(static_cast<std::int32_t>(length), static_cast<std::int32_t>(position + length - caret));
  SetStatusBar(k, LoadMessage(114, cmdString, found));
}
