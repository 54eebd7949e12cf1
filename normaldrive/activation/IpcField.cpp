// normaldrive/activation/IpcField.cpp - the field 【国際特許分類】 and the IPC search page.
#include "normaldrive/activation/IpcField.h"

#include "services/lookup/LookupAddress.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "foundation/regex/Regex.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "foundation/ui/Clipboard.h"
#include "foundation/ui/CustomMessageBox.h"
#include "normaldrive/activation/CaretLine.h"

namespace {

constexpr char16_t kCaption[] = u"varnoke";

bool Ask(KernelApi& k, const std::u16string& question) {
  CCustomMessageBox box;
  box.SetHelpFile(k.GetHelpFilePath());
  return box.Show(question, kCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Reads the address when the user has agreed; true when it was handed on.
bool OpenIpcAddress(KernelApi& k) {
  std::u16string address;
  {
    const CIniFile ini(SettingsFilePath(k));
    // The empty default makes a missing entry and an empty stored one look alike; both fall back
    // to the built-in address, whereas BunkenLookup stops on an empty one.
    address = ini.GetString(u"Option", u"IpcUrl2", u"");
  }
  if (address.empty()) address = kDefaultIpcUrl;
  return OpenLookupAddress(address, kCaption, k.GetHelpFilePath());
}

}  // namespace

std::u16string NormalizeIpcLine(std::u16string_view line) {
  std::u16string text(line);
  ReplaceAll(text, u"【国際特許分類】", u"");
  ReplaceAll(text, u"\u3000", u"");
  ReplaceAll(text, u" ", u"");
  text = ZenToHan(text);
  // Runs after the width conversion, so that full-width small letters are raised as well.
  for (char16_t& c : text) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  CRegex re;
  // The nested optional groups let a symbol stop after any part, so "G06" and "G06F17/" both pass.
  // The main group may not begin with 0: "G06F017/30" gives an empty result.
  if (re.ExecuteFirst(u"^([A-H])(?:([0-9][0-9])(?:([A-Z])(?:([1-9][0-9]?[0-9]?)(?:(/)(?:([0-9][0-9][0-9]*)"
                      u"(?:,([0-9][0-9][0-9]))?)?)?)?)?)?$",
                      text) == 0) {
    return u"";
  }
  std::u16string symbol;
  // The slash has a group of its own and stays; the comma stands outside the groups and drops out.
  // The loop relies on groups that took no part giving empty text.
  for (int g = 0; g < 7; ++g) symbol += re.SubMatchValue(0, g);
  return symbol;
}

void IpcFieldDrive(KernelApi& k) {
  const std::u16string symbol = NormalizeIpcLine(CaretLine(k.GetSelEndLeft(), k.GetSelEndRight()));
  std::u16string question =
      u"【国際特許分類】の欄で発動されています。\rJ-Platpatに接続して、IPCサーチページを表示しますか？";
  // The same test guards the copy below, so the question promises a copy only when there is a
  // symbol to copy.
  if (!symbol.empty()) {
    question += u"\r\r※ [はい]を選択した場合、欄の内容「" + symbol +
                u"」を自動的にクリップボードにコピーします。\rＩＰＣ照会の「分類」欄にペーストすると素早く検索できます。";
  }
  if (!Ask(k, question)) return;
  // A failed opening returns before the clipboard is touched.
  if (!OpenIpcAddress(k)) return;
  if (!symbol.empty()) (void)CopyTextToClipboard(symbol);
}

void OpenIpcSearchPage(KernelApi& k) {
  // Reads no line at the caret, so there is no symbol to name or copy.
  if (!Ask(k, u"J-PlatPatに接続して、IPCサーチページを表示しますか？")) return;
  (void)OpenIpcAddress(k);
}
