// options/general/EditLookupAddresses.cpp - the input box over the two lookup addresses.
#include "options/general/EditLookupAddresses.h"

#include <string>

#include "foundation/store/IniFile.h"
#include "foundation/ui/CommonInput.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "options/general/BaseOptions.h"
#include "services/lookup/LookupAddress.h"

namespace {

// Edits either lookup address with one shared loop; this struct carries what differs between the
// two commands. EditLookupAddress asks until the text passes IsLookupAddress or the user cancels,
// and saves only a changed address.
struct LookupAddressSetting {
  const char16_t* Key;
  const char16_t* Default;
  const char16_t* Caption;
  const char16_t* Prompt;
};

bool EditLookupAddress(KernelApi& k, const LookupAddressSetting& s) {
  CIniFile ini(SettingsFilePath(k));
  CCustomMessageBox box;
  InitMessageBox(k, box);
  std::u16string current = ini.GetString(kOptionSection, s.Key, s.Default);
  // The default given to GetString serves a missing key; this line serves a key that is present
  // but empty.
  if (current.empty()) current = s.Default;
  for (;;) {
    // Each round builds a new box from `current`, so a refused text is not offered again.
    CCommonInput input;
    input.SetTexts(s.Prompt, s.Caption, current, /*selectAll=*/true, /*imeAllowed=*/false);
    input.SetHelp(k.GetHelpFilePath(), 10365);
    input.DoModal();
    if (input.GetResult() != 1) return true;
    const std::u16string typed = input.GetText();
    if (!IsLookupAddress(typed)) {
      box.ShowInfoText(u"http:// 又は https:// で始まるURLを入力する必要があります。");
      continue;
    }
    // `current` may be the built-in address: confirming it unchanged when nothing is stored
    // creates no key.
    if (typed == current) return true;
    // Said only once the file holds it: a change that was not saved must
    // not be announced.
    if (!SaveSettingsOrTell(ini, ini.SetString(kOptionSection, s.Key, typed), box, s.Caption, u"URL"))
      return false;
    box.ShowInfoText(u"URLを変更しました。");
    return true;
  }
}

}  // namespace

bool IsLookupAddress(std::u16string_view address) {
  return address.starts_with(u"http://") || address.starts_with(u"https://");
}

bool EditBunkenUrl(KernelApi& k) {
  return EditLookupAddress(k, {u"BunkenUrl", kDefaultBunkenUrl, u"文献番号問合せのURL指定（J-Platpat接続）",
                               u"特許・実用新案番号の問合せ時のURL(J-Platpat)を設定します;"});
}

bool EditIpcUrl(KernelApi& k) {
  return EditLookupAddress(k, {u"IpcUrl2", kDefaultIpcUrl, u"国際特許分類のURL指定（J-Platpat接続）",
                               u"IPC問合せ時のURL(J-Platpat)を設定します;"});
}
