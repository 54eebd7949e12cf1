/*
 * Builds the quick-jump menu by searching the document once per enabled target, and stores the
 * settings edited in the dialog. The menu path clears the kernel's menu, then takes one copy of
 * the text and one caret position through all targets. Two counters run along: menuId numbers
 * every added line, while position counts targets and drives access keys and group lines at the
 * top level. The settings path fills the dialog from the stored values and writes them back only
 * after result 1.
 */
#include "commands/search/QuickJump.h"

#include "commands/search/HitItems.h"
#include "commands/search/QuickJumpSet.h"
#include "commands/search/QuickJumpSettings.h"
#include "commands/search/SearchHits.h"
#include "foundation/store/IniFile.h"
#include "foundation/store/ParamList.h"
#include "foundation/strings/Numbers.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/MenuPublishing.h"
#include "kernel/frame/Messages.h"

namespace {

constexpr std::int64_t kHelpTopic = 10601;
constexpr std::int64_t kMostHitsListed = 25;
constexpr char16_t kHandleAfterSelect[] = u"HandleAfterSelect";
constexpr VARIANT_BOOL kOn = VARIANT_TRUE;
constexpr VARIANT_BOOL kOff = VARIANT_FALSE;

VARIANT_BOOL Flag(bool on) { return on ? kOn : kOff; }

struct BuiltinTarget {
  QuickJumpBuiltin key;
  const char16_t* text;
  bool isRegex;
  const char16_t* caption;
};

// In menu order. The heading of the means is searched without its closing
// bracket, so that every heading beginning so is found.
constexpr BuiltinTarget kBuiltinTargets[] = {
    {kQuickJumpShoruimei, u"【書類名】", false, u"【書類名】"},
    {kQuickJumpKaiketsuShudan, u"【課題を解決するための手段", false, u"【課題を解決するための手段】"},
    {kQuickJumpKouka, u"【発明の効果】", false, u"【発明の効果】"},
    {kQuickJumpZumenSetsumei, u"【図面の簡単な説明】", false, u"【図面の簡単な説明】"},
    {kQuickJumpJissiKeitai, u"【発明を実施するための形態】|【発明を実施するための最良の形態】|【発明の実施の形態】",
     true, u"【発明を実施するための形態】"},
    {kQuickJumpSeikyuukou, u"【請求項[1-9１-９][0-9０-９]*】", true, u"【請求項○】"},
};

// QuickJumpFind on what is read once for the whole menu: the document is
// searched once per target, but copied out of the condition, and the menu
// settings read, only once.
void AddTargetItems(KernelApi& k, const MenuNumbering& numbering, const std::u16string& whole,
                    std::int64_t caret, const std::u16string& text, bool isRegex, const std::u16string& caption,
                    std::int64_t& menuId, std::int64_t& position) {
  // The limit bounds the listed starts, while count is the total shown in the closing line, so the
  // two can differ.
  const SearchHits hits = FindSearchHits(whole, text, isRegex, kMostHitsListed);
  // Advances for a target without hits too, since its disabled line also takes an access key.
  ++position;

  std::int64_t parent = 0;
  // A pop-up is worth its extra level only from two hits on. With menuId 4 on entry and three
  // hits, the pop-up becomes 5, its items 6 to 8 with parent 5, and the next target starts at 9.
  if (hits.count >= 2) {
    ++menuId;
    k.MenuStringAdd(static_cast<std::int32_t>(menuId), 0, kOn, caption + numbering.AccessKeySuffix(position),
                    kHandleAfterSelect, u"", kOn, Flag(numbering.IsGroupStart(position)), kOff);
    parent = menuId;
  }
  if (hits.count == 0) {
    ++menuId;
    k.MenuStringAdd(static_cast<std::int32_t>(menuId), 0, kOff,
                    caption + u" は見つかりません" + numbering.AccessKeySuffix(position), u"", u"", kOff,
                    Flag(numbering.IsGroupStart(position)), kOff);
    return;
  }

  for (std::int64_t i = 1; i <= static_cast<std::int64_t>(hits.starts.size()); ++i) {
    const std::int64_t hit = hits.starts[static_cast<std::size_t>(i - 1)];
    // A lone hit stands at the top level and continues the numbering of the targets; inside a
    // pop-up the numbering starts again at 1.
    const std::int64_t key = parent == 0 ? position : i;
    ++menuId;
    k.MenuStringAdd(static_cast<std::int32_t>(menuId), static_cast<std::int32_t>(parent), kOff,
                    MenuLabel(HitLabel(whole, hit)) + numbering.AccessKeySuffix(key), kHandleAfterSelect,
                    JumpParameter(caret, hit), kOn, Flag(numbering.IsGroupStart(key)), kOff);
    if (i == kMostHitsListed) {
      ++menuId;
      k.MenuStringAdd(static_cast<std::int32_t>(menuId), static_cast<std::int32_t>(parent), kOff,
                      u"これ以上は表示できません（検索された総数；" + IntToStr(hits.count) + u"個）", u"", u"",
                      kOff, kOn, kOff);
      return;
    }
  }
}

}  // namespace

// Takes its own copy of the text, caret and menu numbering at each call. QuickJumpMenu goes to
// AddTargetItems directly to share one copy among its targets.
void QuickJumpFind(KernelApi& k, const std::u16string& text, bool isRegex, const std::u16string& caption,
                   std::int64_t& menuId, std::int64_t& position) {
  AddTargetItems(k, MenuNumbering(k), k.GetWholeText(), static_cast<std::int64_t>(k.GetSelEndLeft().size()), text, isRegex,
                 caption, menuId, position);
}

void QuickJumpMenu(KernelApi& k) {
  const QuickJumpSettings s = ReadQuickJumpSettings(SettingsFilePath(k));
  k.MenuStringReset();
  std::int64_t menuId = 0, position = 0;

  const MenuNumbering numbering(k);
  const std::u16string whole = k.GetWholeText();
  // The length of the text left of the selection's end is the caret index from which the jump
  // distances are counted.
  const auto caret = static_cast<std::int64_t>(k.GetSelEndLeft().size());
  for (const BuiltinTarget& t : kBuiltinTargets)
    if (s.builtins[t.key]) AddTargetItems(k, numbering, whole, caret, t.text, t.isRegex, t.caption, menuId, position);
  for (const QuickJumpUserRow& row : s.rows) {
    // Skipped before position advances, so rows left out make no gap in the access keys.
    if (!row.on || row.find.empty()) continue;
    AddTargetItems(k, numbering, whole, caret, row.find, row.regex, row.menu.empty() ? MenuLabel(row.find) : row.menu, menuId,
                   position);
  }

  CParamList settings;
  settings.Clear();
  settings.AddNumber(u"Code", 2024);
  // Added whatever the targets gave, so the settings stay reachable even with every target off.
  // Its access key S is fixed, hence position is not needed here.
  k.MenuStringAdd(static_cast<std::int32_t>(menuId + 1), 0, kOff, u"クイックジャンプ設定...(&S)",
                  kHandleAfterSelect, settings.Text, kOn, kOn, kOff);
}

void QuickJumpSetting(KernelApi& k) {
  const std::u16string path = SettingsFilePath(k);
  const QuickJumpSettings stored = ReadQuickJumpSettings(path);

  CQuickJumpSet dlg;
  dlg.SetBuiltins(stored.builtins);
  dlg.SetHelp(k.GetHelpFilePath(), kHelpTopic);
  for (int n = 1; n <= kQuickJumpUserRows; ++n) {
    const QuickJumpUserRow& r = stored.rows[static_cast<std::size_t>(n - 1)];
    dlg.SetUserRow(n, r.on, r.find, r.regex, r.menu);
  }
  dlg.DoModal();
  if (dlg.GetResult() != 1) return;

  // Filled entirely from the dialog: the six flags and all five rows, including rows that are off,
  // so their texts are kept for later.
  QuickJumpSettings edited;
  edited.builtins = dlg.Builtins();
  for (int n = 1; n <= kQuickJumpUserRows; ++n) {
    QuickJumpUserRow& r = edited.rows[static_cast<std::size_t>(n - 1)];
    dlg.GetUserRow(n, r.on, r.find, r.regex, r.menu);
  }
  CIniFile ini(path);
  CCustomMessageBox box;
  InitMessageBox(k, box);
  // The argument is evaluated first, so the edited values are already in ini when
  // SaveSettingsOrTell starts.
  SaveSettingsOrTell(ini, SetQuickJumpSettings(ini, edited), box, u"クイックジャンプの設定");
}
