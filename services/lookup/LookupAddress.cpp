// services/lookup/LookupAddress.cpp - opening a lookup page in the browser.
#include "services/lookup/LookupAddress.h"

#include <string>

#include "foundation/ui/CustomMessageBox.h"
#include "platform/ui/ShellServices.h"

namespace {

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char16_t c = text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsWebAddress(std::u16string_view address) {
  // The slashes belong to the test, so "https:x" is refused, as is an address with a leading
  // blank. What follows the prefix is not looked at.
  return StartsWithNoCase(address, u"http://") || StartsWithNoCase(address, u"https://");
}

bool OpenLookupAddress(std::u16string_view address, std::u16string_view caption,
                       std::u16string_view helpFile) {
  // The test stands before the shell call because the protocol handler also opens other schemes,
  // such as file:.
  if (!IsWebAddress(address)) {
    CCustomMessageBox box;
    box.SetHelpFile(helpFile);
    box.Show(u"設定されている問合せ先のアドレス「" + std::u16string(address) +
                 u"」は、http:// または https:// で始まるウェブアドレスではないため、開きませんでした。\r"
                 u"問合せ先のURL設定を確認して下さい。",
             caption, MB_OK | MB_ICONWARNING);
    return false;
  }
  ShellExecuteW(nullptr, u"open", u"rundll32.exe",
                u"url.dll,FileProtocolHandler " + std::u16string(address), u"", SW_SHOWNORMAL);
  return true;
}
