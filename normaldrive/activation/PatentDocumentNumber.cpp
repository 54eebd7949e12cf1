// normaldrive/activation/PatentDocumentNumber.cpp - a patent document number at the caret and its lookup.
#include "normaldrive/activation/PatentDocumentNumber.h"

#include "comserver/api/KernelApi.h"
#include "comserver/frame/Messages.h"
#include "foundation/regex/Regex.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "foundation/ui/Clipboard.h"
#include "foundation/ui/CustomMessageBox.h"
#include "normaldrive/activation/LookupAddress.h"

const std::u16string& PatentDocumentNumberPattern() {
  static const std::u16string pattern = [] {
    std::u16string p = u"(?:@1|@2)号?(?:公報)?";
    ReplaceAll(p, u"@1",
               u"(?:特許(?:公開|公告|公表)|特[開公表]|実用新案(?:公開|公告|全文)|実[開公全])"
               u"(?:20[0-9]{2}|２０[０-９]{2}|(?:平|平成|H|Ｈ|昭|昭和|S|Ｓ|大|大正|T|Ｔ|明|明治|M|Ｍ)"
               u"[0-9０-９]{1,2})(年第|年|第|-|−)(?:[0-9０-９]{1,6})");
    ReplaceAll(p, u"@2", u"(?:特許|実登|実案登録|実用新案登録)第?(?:[0-9０-９]{1,8})");
    return p;
  }();
  return pattern;
}

std::u16string DetectPatentDocumentNumber(const std::u16string& window, std::int64_t caretIndex) {
  CRegex re;
  const std::int64_t count = re.ExecuteGlobal(PatentDocumentNumberPattern(), window);
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int64_t start = re.MatchFirstIndex(i);
    if (start < caretIndex && caretIndex <= start + re.MatchLength(i)) return re.MatchValue(i);
  }
  return u"";
}

void BunkenLookup(KernelApi& k, std::u16string_view documentName) {
  const std::u16string numberText = ZenToHan(documentName);
  std::u16string question =
      u"カーソル位置から特許文献名「@」が検出されました。\rJ-Platpatに接続して、特許・実用新案番号照会ページを表示しますか？";
  ReplaceAll(question, u"@", documentName);
  question += u"\r\r※ [はい]を選択した場合、「" + numberText +
              u"」を自動的にクリップボードにコピーします。\r「番号」欄にペーストすると素早く検索できます。";
  const std::u16string caption = u"J-Platpat問合せ - varnoke";

  CCustomMessageBox box;
  box.SetHelpFile(k.GetHelpFilePath());
  if (box.DoModal(question, caption, MB_YESNO | MB_ICONQUESTION, 10385) != IDYES) return;

  std::u16string address;
  {
    const CIniFile ini(SettingsFilePath(k));
    address = ini.GetString(u"Option", u"BunkenUrl", kDefaultBunkenUrl);
  }
  if (address.empty()) return;
  if (!OpenLookupAddress(address, caption, k.GetHelpFilePath())) return;
  (void)CopyTextToClipboard(numberText);
}
