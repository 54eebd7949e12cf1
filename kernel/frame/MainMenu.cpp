/*
 * Builds the main menu top to bottom in a local MenuItemList and publishes it in one step at the
 * end. Each pop-up's returned id is the parent of the items added under it; parent 0 is the top
 * level. An item either names a macro or names HandleAfterSelect and carries a packed text whose
 * Code tells the handler what was picked. The state's IsFugouhyou, the settings file and the
 * current selection decide which items appear, their captions and whether they are enabled.
 */
#include "kernel/frame/MainMenu.h"

#include "kernel/api/KernelApi.h"
#include "kernel/frame/MenuPublishing.h"
#include "kernel/frame/Messages.h"
#include "foundation/store/IniFile.h"
#include "foundation/store/MenuItemList.h"
#include "foundation/store/ParamList.h"
#include "foundation/strings/Numbers.h"
#include "foundation/ui/VariantBool.h"

namespace {

constexpr std::u16string_view kHandle = u"HandleAfterSelect";

// A packed parameter text that starts with Code, then the given entries.
struct Param {
  CParamList list;
  explicit Param(std::int64_t code) {
    list.Clear();
    list.AddNumber(u"Code", code);
  }
  Param& Add(std::u16string_view key, std::u16string_view value) {
    list.Add(key, value);
    return *this;
  }
  // The reference points into this object. It holds for the menu calls below because a temporary
  // Param lives until the whole call has finished; do not store it beyond that.
  const std::u16string& Text() const { return list.Text; }
};

void AddNumeralTablePopup(MenuItemList& menu) {
  const auto ft = menu.AddPopup(0, u"符号表メニュー(&T)", true);
  static constexpr struct {
    std::u16string_view caption, macro;
    bool group;
  } kItems[] = {
      {u"<要素名＋符号>だけにする(&F)", u"FT_OnlyElmFugou", false},
      {u"<要素名>だけにする(&E)", u"FT_OnlyElm", false},
      {u"<符号>を<要素名>より先頭側へ(&T)", u"FT_ElmFugouReverse", false},
      {u"書式を削除(&R)", u"FT_FontReset", true},
      {u"蛍光ペンを削除(&H)", u"FT_HighLightReset", false},
      {u"符号表属性の解除(&P)", u"FT_PropDelete", true},
  };
  // These items name their macros directly, so they need no Code and pass an empty parameter.
  for (const auto& item : kItems) menu.AddItemFlagged(ft, item.caption, item.macro, u"", item.group);
}

void AddLastActivationPopup(KernelApi& k, MenuItemList& menu) {
  std::u16string choices[10];
  std::u16string driveString;
  {
    // The inner block lets this store go before the menu is built; the numbering calls in the loop
    // below read the settings file themselves.
    CIniFile ini(SettingsFilePath(k));
    for (int i = 0; i < 10; ++i) choices[i] = ini.GetString(u"LastDrive", u"Choice" + IntToStr(i), u"");
    driveString = ini.GetString(u"LastDrive", u"DriveString", u"");
  }
  const auto last = menu.AddPopup(0, u"直前回発動時関連(&L)", true);
  const auto find = menu.AddPopup(last, u"各候補の簡易検索(&D)", true);
  // Stops at the first gap: with Choice0 and Choice1 filled, Choice2 empty and Choice3 filled, two
  // items appear. The settings count from 0 but menu positions from 1, so Choice0 takes access key
  // and group position 1.
  for (int i = 0; i < 10 && !choices[i].empty(); ++i) {
    // Only the caption gets its "&" doubled; the parameter carries the choice unchanged, so the
    // search looks for the text as it was stored.
    menu.AddItemFlagged(find, MenuLabel(choices[i]) + MenuAccessKeySuffix(k, i + 1), u"VNHdl_FindChoices",
                        choices[i], IsVariantTrue(IsMenuGroupStart(k, i + 1)));
  }
  menu.AddItemFlagged(last, u"'" + MenuLabel(driveString) + u"' の検索一覧(&S)", kHandle,
                      Param(1010)
                          .Add(u"FindStr", driveString)
                          .Add(u"SBar", u"「" + driveString + u"」を全文検索しました。")
                          .Text(),
                      false);
}

void AddOptionsPopup(MenuItemList& menu) {
  const auto opt = menu.AddPopup(0, u"オプション設定(&O)", false);
  menu.AddItemFlagged(opt, u"基本オプション設定...(&B)", kHandle, Param(1012).Text(), false);
  menu.AddItemFlagged(opt, u"通常ドライブの設定...(&N)", kHandle, Param(1011).Text(), false);
  // This item and the next share Code 1001; CorF alone tells them apart.
  menu.AddItemFlagged(opt, u"引用フォーマットの管理−請求項(&C)", kHandle,
                      Param(1001).Add(u"CorF", u"c").Text(), true);
  menu.AddItemFlagged(opt, u"引用フォーマットの管理−図面の簡単な説明(&F)", kHandle,
                      Param(1001).Add(u"CorF", u"f").Text(), false);
  menu.AddItemFlagged(opt, u"EDEパラメータ管理...(&E)", kHandle, Param(2016).Text(), true);
  menu.AddItemFlagged(opt, u"ファイルから設定を読込み...(&L)", kHandle, Param(2019).Text(), true);
  menu.AddItemFlagged(opt, u"ファイルへ設定を保存...(&S)", kHandle, Param(2020).Text(), false);
}

void AddSpecialPopup(KernelApi& k, MenuItemList& menu, bool enabled) {
  const auto sp = menu.AddPopup(0, u"特殊機能(&S)", false);
  // Items added with AddItem take `enabled` as their last argument; the AddItemFlagged ones in
  // this pop-up do not depend on it.
  menu.AddItem(sp, u"簡易符号表の自動作成(&T)", kHandle, Param(2004).Text(), false, enabled);
  menu.AddItem(sp, u"符号表オプション(&Y)", kHandle, Param(2013).Text(), false, enabled);
  std::u16string s = k.GetSelText();
  // A selection that reaches over a paragraph end is dropped, which gives the general caption and
  // an empty FindStr.
  if (s.find(u'\r') != std::u16string::npos) s.clear();
  const std::u16string caption = s.empty() ? u"検索一覧ウインドウ(&S)" : u"'" + s + u"'の検索一覧(&S)";
  menu.AddItemFlagged(sp, caption, kHandle,
                      Param(1010).Add(u"FindStr", s).Add(u"SBar", u"検索一覧ウインドウを表示しました。").Text(),
                      true);
  menu.AddItem(sp, u"段落番号の振直し(&P)", kHandle, Param(2006).Add(u"MsgOut", u"True").Text(), true,
               enabled);
  menu.AddItem(sp, u"フォーマットの数値展開入力(&F)", kHandle, Param(2014).Text(), true, enabled);
  menu.AddItem(sp, u"請求項従属表現の入力(&D)", kHandle, Param(2017).Text(), true, enabled);
  menu.AddItem(sp, u"図面参照表現の入力(&R)", kHandle, Param(2022).Text(), false, enabled);
  menu.AddItemFlagged(sp, u"エクスプローラを起動(&X)", kHandle, Param(2010).Text(), true);
}

}  // namespace

void MenuDrive(KernelApi& k) {
  const VARIANT_BOOL fugouhyou = k.State().IsFugouhyou;
  // Not the opposite of the test for the numeral-table pop-up: a value of 1 would add no such
  // pop-up and still disable the special items.
  const bool enabled = fugouhyou == 0;
  MenuItemList menu;
  if (fugouhyou == VARIANT_TRUE) AddNumeralTablePopup(menu);
  AddLastActivationPopup(k, menu);
  AddOptionsPopup(menu);
  AddSpecialPopup(k, menu, enabled);
  menu.AddItemFlagged(0, u"ツール群...(&J)", kHandle, Param(2021).Text(), false);
  const auto info = menu.AddPopup(0, u"情報の表示(&I)", false);
  menu.AddItemFlagged(info, u"発動ログの閲覧(&L)", kHandle, Param(1008).Text(), false);
  menu.AddItemFlagged(0, u"varnokeヘルプ(&H)", kHandle, Param(2005).Text(), true);
  PublishMenu(k, menu);
}
