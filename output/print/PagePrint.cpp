// output/print/PagePrint.cpp - confirming the logged pages and handing them to Word's print dialog.
#include "output/print/PagePrint.h"

#include <algorithm>
#include <string>

#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/Clipboard.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "output/print/PageLog.h"
#include "output/print/PageRanges.h"
#include "output/print/PrintPageDialog.h"

namespace {

constexpr std::size_t kPagesPerLine = 20;

// The pages with a line break after every twentieth comma, then the total.
std::u16string PageText(const std::u16string& pages, std::int64_t count) {
  std::u16string text;
  text.reserve(pages.size() + pages.size() / 40 + 16);
  std::size_t commas = 0;
  // The break follows the comma, so a line ends in its separator: 45 pages hold 44 commas and get
  // breaks after the 20th and 40th page.
  for (char16_t c : pages) {
    text += c;
    if (c == u',' && ++commas % kPagesPerLine == 0) text += u'\r';
  }
  std::u16string total = u"\r（総数；@Cページ）";
  ReplaceAll(total, u"@C", IntToStr(count));
  return text + total;
}

}  // namespace

void PagePrint(KernelApi& k, std::u16string_view prm, std::int32_t totalPage) {
  CCustomMessageBox box;
  InitMessageBox(k, box);
  KernelState& s = k.State();
  std::u16string& list = s.PageRevisionList;
  // A lone "," is a log that was started but received no page. The field is left as it is here, so
  // such a log stays open for further PageLog calls.
  if (!PageLogOpen(list) || list == u",") {
    box.ShowInfoText(std::u16string(prm) + u"された箇所は１つも見つかりませんでした。印刷を中止しました。");
    return;
  }
  // ",3,5,6," -> "3,5,6": the log is taken.
  list = list.size() <= 2 ? std::u16string() : list.substr(1, list.size() - 2);
  s.PageLogged.clear();
  // Commas plus one counts the pages because the outer commas are gone: "3,5,6" has two commas and
  // three pages. It has to happen before the list becomes ranges, where "3,5-7" has one comma for
  // four pages.
  const std::int64_t count = std::count(list.begin(), list.end(), u',') + 1;
  const std::u16string total = IntToStrSigned(totalPage);

  std::u16string heading = u"全 @Tページのうち、@Pされているのは以下のページです ;";
  // @T is filled in before @P, so the caller's words are not searched for @T.
  ReplaceAll(heading, u"@T", total);
  ReplaceAll(heading, u"@P", prm);

  CIniFile ini(SettingsFilePath(k));
  CPrintPage dlg;
  dlg.SetTexts(heading, PageText(list, count), ini.GetBool(u"Option", u"pp_CopyToClip", true));
  dlg.SetHelp(k.GetHelpFilePath(),
              prm == u"変更が記録" ? kPagePrintRevisionHelpTopic : kPagePrintOtherHelpTopic);
  dlg.DoModal(nullptr);
  // After Cancel the field keeps the stripped page list. Without its leading comma it no longer
  // counts as a log, and another PagePrint reports no pages until PageLog(-1, -1) starts a new
  // one.
  if (dlg.Result() != 1) return;

  list = PageListToRanges(list);
  {
    CCustomMessageBox box;
    InitMessageBox(k, box);
    SaveSettingsOrTell(ini, ini.SetBool(u"Option", u"pp_CopyToClip", dlg.ClipboardFlag()), box,
                       u"ページ限定印刷の確認");
  }
  if (dlg.ClipboardFlag()) {
    std::u16string summary = u"全@Tページ中の第@Lページ、計@Cページ";
    ReplaceAll(summary, u"@T", total);
    // The list is already in ranges form here: pages 3,5,6,7 of 10 give "全10ページ中の第3,5-7ページ、計4ページ".
    ReplaceAll(summary, u"@L", list);
    ReplaceAll(summary, u"@C", IntToStr(count));
    (void)CopyTextToClipboard(summary);
  }
  k.Fire_PrintDialog(list);
}
