/*
 * Builds menus on a KernelHarness and compares what MenuString returns with the expected items.
 * The settings, the selection and the document kind go into the harness first, because MenuDrive
 * takes its captions, parameters and flags from them during the call. Items then cuts the
 * published text into records and fields and makes one readable line of each record, so a failure
 * shows a whole item at once. The publishing helpers for access keys, group starts and list
 * replacement are tested directly, without MenuDrive.
 */
#include <gmock/gmock.h>

#include "kernel/frame/MainMenu.h"
#include "kernel/frame/MenuPublishing.h"
#include "foundation/store/MenuItemList.h"
#include "foundation/strings/BstrList.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing_text::S;
using testing_text::U;

namespace {

// One published item as "id dep popup | caption | todo | parameter | enabled group checked".
std::vector<std::string> Items(KernelHarness& h) {
  // Two levels of splitting: the long separator parts the items, and a carriage return parts the
  // fields inside one item.
  BstrList items;
  items.Split(h.Api().MenuString(), u"\\~+:+|\\");
  std::vector<std::string> out;
  for (std::int64_t i = 0; i < items.Count(); ++i) {
    BstrList lines;
    lines.Split(items.GetAt(i), u"\r");
    std::vector<std::string> v;
    for (std::int64_t j = 0; j < lines.Count(); ++j) {
      const std::u16string line = lines.GetAt(j);
      // Cuts at the first equals sign, so a parameter such as @||@Code=1010@||@ keeps its own
      // ones. For a line without an equals sign npos + 1 wraps to 0 and the whole line is kept.
      v.push_back(S(line.substr(line.find(u'=') + 1)));
    }
    // Pads a short record with empty strings so that v[0] to v[8] exist. Without it a missing
    // field would be read past the end of the vector.
    v.resize(9);
    out.push_back(v[0] + " " + v[1] + " " + v[2] + " | " + v[3] + " | " + v[4] + " | " + v[5] + " | " + v[6] +
                  v[7] + v[8]);
  }
  return out;
}

}  // namespace

// Pins ids, nesting, captions, parameters and flags of the menu for an ordinary document with a
// one-word selection. The second number is the id of the popup an item hangs under, 0 at the top
// level, so "5 4 0" sits below popup 4. The group flag does not follow IsMenuGroupStart for the
// same id: 5 is a default start there, but item 5 has 0 here.
TEST(MainMenu, DefaultMenuItemForItem) {
  KernelHarness h;
  // The selected abc turns up in item 15, in both caption and FindStr. Item 3 searches for the
  // stored DriveString instead, which is not set here, so its quotes stay empty.
  h.SetSelection(u"前", u"abc", u"後");
  MenuDrive(h.Api());
  const char* H = "HandleAfterSelect";
  auto item = [H](const char* ids, const char* caption, const char* param, const char* flags) {
    return std::string(ids) + " | " + caption + " | " + H + " | " + param + " | " + flags;
  };
  EXPECT_THAT(
      Items(h),
      ElementsAre(
          "1 0 1 | 直前回発動時関連(&L) |  |  | 110", "2 1 1 | 各候補の簡易検索(&D) |  |  | 110",
          item("3 1 0", "'' の検索一覧(&S)", "@||@Code=1010@||@FindStr=@||@SBar=「」を全文検索しました。@||@",
               "100"),
          "4 0 1 | オプション設定(&O) |  |  | 100",
          item("5 4 0", "基本オプション設定...(&B)", "@||@Code=1012@||@", "100"),
          item("6 4 0", "通常ドライブの設定...(&N)", "@||@Code=1011@||@", "100"),
          item("7 4 0", "引用フォーマットの管理−請求項(&C)", "@||@Code=1001@||@CorF=c@||@", "110"),
          item("8 4 0", "引用フォーマットの管理−図面の簡単な説明(&F)", "@||@Code=1001@||@CorF=f@||@", "100"),
          item("9 4 0", "EDEパラメータ管理...(&E)", "@||@Code=2016@||@", "110"),
          item("10 4 0", "ファイルから設定を読込み...(&L)", "@||@Code=2019@||@", "110"),
          item("11 4 0", "ファイルへ設定を保存...(&S)", "@||@Code=2020@||@", "100"),
          "12 0 1 | 特殊機能(&S) |  |  | 100",
          item("13 12 0", "簡易符号表の自動作成(&T)", "@||@Code=2004@||@", "100"),
          item("14 12 0", "符号表オプション(&Y)", "@||@Code=2013@||@", "100"),
          item("15 12 0", "'abc'の検索一覧(&S)",
               "@||@Code=1010@||@FindStr=abc@||@SBar=検索一覧ウインドウを表示しました。@||@", "110"),
          item("16 12 0", "段落番号の振直し(&P)", "@||@Code=2006@||@MsgOut=True@||@", "110"),
          item("17 12 0", "フォーマットの数値展開入力(&F)", "@||@Code=2014@||@", "110"),
          item("18 12 0", "請求項従属表現の入力(&D)", "@||@Code=2017@||@", "110"),
          item("19 12 0", "図面参照表現の入力(&R)", "@||@Code=2022@||@", "100"),
          item("20 12 0", "エクスプローラを起動(&X)", "@||@Code=2010@||@", "110"),
          item("21 0 0", "ツール群...(&J)", "@||@Code=2021@||@", "100"),
          "22 0 1 | 情報の表示(&I) |  |  | 100",
          item("23 22 0", "発動ログの閲覧(&L)", "@||@Code=1008@||@", "100"),
          item("24 0 0", "varnokeヘルプ(&H)", "@||@Code=2005@||@", "110")));
}

// The stored choices are read from Choice0 upwards and reading ends at the first gap. Choice2 is
// missing, so D in Choice3 is not offered and the item after A and B is already the search item
// with id 5.
TEST(MainMenu, LastChoicesUpToTheFirstEmptyOne) {
  KernelHarness h;
  h.SetSetting(u"LastDrive", u"Choice0", u"A");
  h.SetSetting(u"LastDrive", u"Choice1", u"B");
  h.SetSetting(u"LastDrive", u"Choice3", u"D");
  // Supplies the x in the caption, the FindStr and the status text of the search item below.
  h.SetSetting(u"LastDrive", u"DriveString", u"x");
  h.SetSelection(u"a", u"b\rc", u"");
  MenuDrive(h.Api());
  const auto items = Items(h);
  EXPECT_EQ(items.at(2), "3 2 0 | A  (&J) | VNHdl_FindChoices | A | 110");
  EXPECT_EQ(items.at(3), "4 2 0 | B  (&K) | VNHdl_FindChoices | B | 100");
  EXPECT_EQ(items.at(4),
            "5 1 0 | 'x' の検索一覧(&S) | HandleAfterSelect | "
            "@||@Code=1010@||@FindStr=x@||@SBar=「x」を全文検索しました。@||@ | 100");
  // a selection across paragraphs searches nothing
  EXPECT_THAT(items, testing::Contains(testing::HasSubstr(
                         "| 検索一覧ウインドウ(&S) | HandleAfterSelect | @||@Code=1010@||@FindStr=@||@")));
}

TEST(MainMenu, NumeralTableDocument) {
  // The popup and the disabling follow different tests of the same flag. The value -1 gives both,
  // while 1 disables the six items but adds no popup.
  struct Case {
    VARIANT_BOOL isFugouhyou;
    bool popup;
    char enabled;  // of the six items that need an ordinary document
  } cases[] = {{-1, true, '0'}, {0, false, '1'}, {1, false, '0'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.isFugouhyou);
    KernelHarness h;
    h.Object().put_IsFugouhyou(c.isFugouhyou);
    MenuDrive(h.Api());
    const auto items = Items(h);
    // The popup adds seven items, itself and six below it, so 24 becomes 31 and the ids of the
    // ordinary items move up by seven.
    EXPECT_EQ(items.size(), c.popup ? 31u : 24u);
    if (c.popup) {
      EXPECT_EQ(items[0], "1 0 1 | 符号表メニュー(&T) |  |  | 110");
      EXPECT_EQ(items[1], "2 1 0 | <要素名＋符号>だけにする(&F) | FT_OnlyElmFugou |  | 100");
      EXPECT_EQ(items[4], "5 1 0 | 書式を削除(&R) | FT_FontReset |  | 110");
      EXPECT_EQ(items[6], "7 1 0 | 符号表属性の解除(&P) | FT_PropDelete |  | 110");
    }
    int disabled = 0;
    for (const auto& i : items) {
      // The line ends in three one-character flags, so the third character from the end is the
      // enabled flag.
      if (i.substr(i.size() - 3, 1)[0] == '0') ++disabled;
    }
    EXPECT_EQ(disabled, c.enabled == '0' ? 6 : 0);
  }
}

// Position numbers count from 1: the fourth character of JKL;UI7890 is the semicolon. Positions 0,
// -1 and 11 lie outside the ten keys and give no suffix instead of failing.
TEST(MenuPublishing, AccessKeysAndGroupStarts) {
  EXPECT_EQ(AccessKeySuffix(u"JKL;UI7890", 4), u"  (&;)");
  for (std::int64_t n : {0, -1, 11}) EXPECT_EQ(AccessKeySuffix(u"JKL;UI7890", n), u"") << n;
  EXPECT_EQ(AccessKeySuffix(u"", 1), u"");
  // The tenth item takes the digit 0, since a single key cannot stand for 10.
  EXPECT_EQ(DigitAccessKeySuffix(10), u"  (&0)");
  // A text from the document marks no access key of its own.
  EXPECT_EQ(MenuLabel(u"R&D&&x&"), u"R&&D&&&&x&&");
  EXPECT_EQ(MenuLabel(u"装置"), u"装置");

  // An unset key brings the default list, whereas a stored list replaces it completely. In "1, 5"
  // the second entry begins with a blank, and 5 does not count as a start.
  struct Case {
    const char* beginGroup;  // nullptr: the default
    std::vector<std::int64_t> starts, others;
  } cases[] = {
      {nullptr, {1, 5, 7, 11}, {2, 15, 0}},
      {"1, 5", {1}, {5}},
      {"", {}, {1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.beginGroup ? c.beginGroup : "default");
    KernelHarness h;
    if (c.beginGroup) h.SetSetting(u"Option", u"BeginGroup", U(c.beginGroup));
    const MenuNumbering numbering(h.Api());  // the same answers, read once
    for (auto n : c.starts) {
      // The function answers with a VARIANT_BOOL, hence the comparison with VARIANT_TRUE, which is
      // -1 and not 1. The MenuNumbering object must agree with it for each number tried.
      EXPECT_EQ(IsMenuGroupStart(h.Api(), n), VARIANT_TRUE) << n;
      EXPECT_TRUE(numbering.IsGroupStart(n)) << n;
    }
    for (auto n : c.others) {
      EXPECT_EQ(IsMenuGroupStart(h.Api(), n), VARIANT_FALSE) << n;
      EXPECT_FALSE(numbering.IsGroupStart(n)) << n;
    }
  }

  // Two stored keys serve two items: the second gets B, and the third gets no suffix rather than
  // starting again at A.
  KernelHarness h;
  h.SetSetting(u"Option", u"Accesskey", u"AB");
  EXPECT_EQ(MenuAccessKeySuffix(h.Api(), 2), u"  (&B)");
  EXPECT_EQ(MenuAccessKeySuffix(h.Api(), 3), u"");
  const MenuNumbering numbering(h.Api());
  EXPECT_EQ(numbering.AccessKeySuffix(2), u"  (&B)");
  EXPECT_EQ(numbering.AccessKeySuffix(3), u"");
}

// The second publication leaves nothing of item a, and its own item is numbered from 1 again.
TEST(MenuPublishing, EachPublicationReplacesTheLast) {
  KernelHarness h;
  MenuItemList first, second;
  first.AddItemFlagged(0, u"a", u"M", u"", false);
  second.AddItem(0, u"b", u"HandleAfterSelect", u"@||@Code=1008@||@", true, false);
  PublishMenu(h.Api(), first);
  PublishMenu(h.Api(), second);
  EXPECT_THAT(Items(h), ElementsAre("1 0 0 | b | HandleAfterSelect | @||@Code=1008@||@ | 010"));
  // An empty list clears the published text; it does not leave the previous menu standing.
  PublishMenu(h.Api(), MenuItemList());
  EXPECT_EQ(h.Api().MenuString(), u"");
}
