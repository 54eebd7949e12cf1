// normaldrive/activation/BunkenLookup.cpp - the number lookup for a patent document number found at the caret.
#include "normaldrive/activation/BunkenLookup.h"

#include <string>

#include "services/lookup/LookupAddress.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "foundation/ui/Clipboard.h"
#include "foundation/ui/CustomMessageBox.h"

void BunkenLookup(KernelApi& k, std::u16string_view documentName) {
  // The half-width form goes into the note and onto the clipboard, while the question names the
  // document as it was found.
  const std::u16string numberText = ZenToHan(documentName);
  std::u16string question =
      u"カーソル位置から特許文献名「@」が検出されました。\rJ-Platpatに接続して、特許・実用新案番号照会ページを表示しますか？";
  // Filled in before the note is appended, so that only the placeholder of the first sentence is
  // replaced.
  ReplaceAll(question, u"@", documentName);
  question += u"\r\r※ [はい]を選択した場合、「" + numberText +
              u"」を自動的にクリップボードにコピーします。\r「番号」欄にペーストすると素早く検索できます。";
  const std::u16string caption = u"J-Platpat問合せ - varnoke";

  CCustomMessageBox box;
  box.SetHelpFile(k.GetHelpFilePath());
  // Any answer other than Yes ends here, before the settings are read.
  if (box.DoModal(question, caption, MB_YESNO | MB_ICONQUESTION, 10385) != IDYES) return;

  std::u16string address;
  {
    // The block ends the life of the settings object before the page is opened.
    const CIniFile ini(SettingsFilePath(k));
    address = ini.GetString(u"Option", u"BunkenUrl", kDefaultBunkenUrl);
  }
  if (address.empty()) return;
  if (!OpenLookupAddress(address, caption, k.GetHelpFilePath())) return;
  (void)CopyTextToClipboard(numberText);
}
