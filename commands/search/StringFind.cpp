/*
 * Carries out a string search from the dialog to the menu of hits. StringFind asks for the text,
 * records it in the history and hands over to ShowFindResultMenu, which searches the whole
 * document and builds nested menu levels. Each listed hit carries a parameter made from the caret
 * and the hit's position, for the jump that follows when it is picked.
 */
#include "commands/search/StringFind.h"

#include "commands/search/FindHistory.h"
#include "commands/search/HitItems.h"
#include "commands/search/SearchHits.h"
#include "commands/search/StrFindSet.h"
#include "foundation/store/IniFile.h"
#include "foundation/store/MenuItemList.h"
#include "foundation/strings/Numbers.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/MenuPublishing.h"
#include "kernel/frame/Messages.h"

namespace {

constexpr std::int64_t kHelpTopic = 10602;
constexpr std::size_t kLongestInitialText = 49;
constexpr std::int64_t kHitsPerPage = 25;
constexpr std::int64_t kMostHitsListed = 100;
constexpr char16_t kHandleAfterSelect[] = u"HandleAfterSelect";

// The caption of the last, disabled item: the total, or without a hit the
// not-found line. A search the library stopped claims neither.
std::u16string NotFoundCaption(const std::u16string& text, bool isRegex, bool aborted) {
  std::u16string caption = MenuLabel(text);
  if (isRegex) caption += u"（正規表現）";
  caption += aborted ? u" の検索は途中で打ち切られました" : u" は見つかりません";
  return caption;
}

std::u16string TotalCaption(std::int64_t count, bool aborted) {
  if (aborted) return u"検索総数は" + IntToStr(count) + u"個以上です（検索は途中で打ち切られました）";
  return u"検索総数は" + IntToStr(count) + u"個です";
}

}  // namespace

void ShowFindResultMenu(KernelApi& k, const std::u16string& text, bool isRegex,
                        std::int64_t& position) {
  MenuItemList menu;
  // Raised before the numbering is asked, so a caller starting from 0 has the not-found item
  // treated as position 1.
  ++position;
  const MenuNumbering numbering(k);
  const std::u16string whole = k.GetWholeText();
  // The limit applies to the stored positions alone; hits.count still covers the hits beyond the
  // hundredth, which the total line needs.
  const SearchHits hits = FindSearchHits(whole, text, isRegex, kMostHitsListed);

  if (hits.count == 0) {
    menu.AddItem(0, NotFoundCaption(text, isRegex, hits.aborted), u"", u"", numbering.IsGroupStart(position),
                 false);
    PublishMenu(k, menu);
    return;
  }

  // The length of the text left of the selection's end serves as the caret index, in the same code
  // units as the hit positions.
  const auto caret = static_cast<std::int64_t>(k.GetSelEndLeft().size());
  std::int64_t parent = 0;
  for (std::int64_t i = 1; i <= static_cast<std::int64_t>(hits.starts.size()); ++i) {
    const std::int64_t hit = hits.starts[static_cast<std::size_t>(i - 1)];
    // The place within the current level, with 0 standing for the last: hit 24 gives 24, hit 25
    // gives 0 and hit 26 starts again at 1.
    const std::int64_t p = i % kHitsPerPage;
    menu.AddItemFlagged(parent, IntToStr2(i) + u"; " + MenuLabel(HitLabel(whole, hit)) + numbering.AccessKeySuffix(p),
                        kHandleAfterSelect, JumpParameter(caret, hit), numbering.IsGroupStart(p));
    // Tested before the page break below: hit 100 also has p = 0 and would otherwise open one more
    // pop-up. The notice therefore joins hits 76 to 100 on their level.
    if (i == kMostHitsListed) {
      menu.AddItem(parent, u"これ以上は表示できません", u"", u"", true, false);
      break;
    }
    // Later items go under the new pop-up because parent moves down with it. With exactly 25 hits
    // that pop-up holds just the total.
    if (p == 0) parent = menu.AddPopup(parent, u"次の一覧(&N)", true);
  }
  menu.AddItem(parent, TotalCaption(hits.count, hits.aborted), u"", u"", true, false);
  PublishMenu(k, menu);
}

void StringFind(KernelApi& k) {
  // One store serves loading the history, recording the new text and saving.
  CIniFile ini(SettingsFilePath(k));

  CStrFindSet dlg;
  const std::u16string selected = k.GetSelText();
  if (!selected.empty() && selected.size() <= kLongestInitialText) dlg.SetText(selected);
  dlg.SetHelp(k.GetHelpFilePath(), kHelpTopic);
  for (const FindHistoryEntry& e : LoadFindHistory(ini)) dlg.AddHistory(e.text, e.isRegex);

  dlg.DoModal();
  if (dlg.GetResult() != 1) return;

  const std::u16string text = dlg.Text();
  const bool isRegex = dlg.IsRegex();
  // Placed after the result check, so that cancelling keeps the earlier menu, and before the
  // empty-text check, so that an empty search still clears it.
  k.MenuStringReset();
  if (text.empty()) return;

  if (RecordFindHistory(ini, text, isRegex)) {
    // Only the history: the search goes on when it cannot be kept.
    CCustomMessageBox box;
    InitMessageBox(k, box);
    SaveSettingsOrTell(ini, box, u"文字列検索 - varnoke");
  }

  std::int64_t position = 0;
  ShowFindResultMenu(k, text, isRegex, position);
}
