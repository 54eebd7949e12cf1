// Drive-choice list, the candidate menu, the single candidate typed at once, FindChoices.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "normaldrive/choices/DriveChoiceMenu.h"
#include "normaldrive/choices/DriveChoices.h"
#include "normaldrive/choices/FindChoices.h"
#include "tests/normaldrive/choices/MenuText.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_text::S;

namespace {

const std::u16string kSep = u"@^~\\#|^@";
std::u16string Sbar(const std::u16string& pair) {
  return kSep + u"tplsuc=107" + kSep + u"tplerr=102" + kSep + u"sprm1=" + pair + kSep +
         u"sprm2=" + pair + kSep;
}

std::u16string Num(int n) {
  std::u16string s;
  for (char c : std::to_string(n)) s += static_cast<char16_t>(c);
  return s;
}

struct Harness : KernelHarness {
  Harness() { Api().MPatternObject().PatternInit(); }
};

// Opens the settings file anew at each call, so it reads what the drive has stored. The default
// <missing> tells an absent key from one stored empty.
std::u16string Setting(KernelHarness& h, const std::u16string& section, const std::u16string& key) {
  CIniFile ini(h.SettingsPath());
  return ini.GetString(section, key, u"<missing>");
}

}  // namespace

// Adds one candidate more than the list holds. The counter still goes to 31 while the thirty-first
// record is dropped, so a count above 30 means that candidates were left out, and position 31
// reads as empty.
TEST(DriveChoices, KeepsThirtyAndCountsTheRest) {
  Harness h;
  ResetDriveChoices(h.Api());
  for (int i = 1; i <= 31; ++i) {
    AddDriveChoice(h.Api(), u"部" + Num(i), Num(i), u"t", u"", u"c", u"");
  }
  EXPECT_EQ(h.Api().State().DriveChoiceCount, 31);
  EXPECT_EQ(DriveChoice::Unpack(DriveChoiceAt(h.Api(), 30)).Element, u"部30");
  EXPECT_EQ(DriveChoiceAt(h.Api(), 31), u"");
  ResetDriveChoices(h.Api());
  EXPECT_EQ(h.Api().State().DriveChoiceCount, 0);
  EXPECT_EQ(h.Api().State().DriveChoiceList, u"^@^-*+/^@^");
}

TEST(DriveChoices, PacksEveryFieldInOrder) {
  Harness h;
  ResetDriveChoices(h.Api());
  AddDriveChoice(h.Api(), u"センサ", u"１２", u"センサ１２", u"前記センサ１２", u"キャプ", u"S");
  // The record key is the two-digit position, and each field, the last one included, is followed
  // by the field separator. A moved or inserted field changes this literal.
  EXPECT_EQ(h.Api().State().DriveChoiceList,
            u"^@^-*+/^@^Choice01=\\![/*+]\\Element=センサ\\![/*+]\\Fugou=１２\\![/*+]\\"
            u"InputText1=センサ１２\\![/*+]\\InputText2=前記センサ１２\\![/*+]\\MenuCaption=キャプ"
            u"\\![/*+]\\SBar=S\\![/*+]\\^@^-*+/^@^");
}

// One candidate skips the menu. The recognised センサ is three characters long and ends at the caret,
// so SelectionExpand(3, 0) selects it and the typed センサ１２ replaces it; without the selection the
// text would read センサセンサ１２.
TEST(ShowDriveChoices, SingleCandidateIsTypedOverTheSearchWord) {
  Harness h;
  h.SetSetting(u"LastDrive", u"Choice3", u"old");
  h.SetCaretText(u"このセンサ", u"が検出する");
  h.Api().PutRecognizedStr(u"センサ");
  ResetDriveChoices(h.Api());
  AddDriveChoice(h.Api(), u"センサ", u"１２", u"センサ１２", u"", u"センサ１２", Sbar(u"センサ１２"));
  ShowDriveChoices(h.Api());
  EXPECT_THAT(h.DocumentEvents(), ElementsAre("SelectionExpand(3, 0)", "UndoRecordStart(vn補完(センサ１２))",
                                    "TypeText(センサ１２)", "UndoRecordEnd()",
                                    "SuperSubScriptAutoSet(センサ１２, )"));
  EXPECT_EQ(h.Api().MenuString(), u"");
  EXPECT_EQ(Setting(h, u"LastDrive", u"Choice0"), u"センサ１２");
  // This drive has one choice only, so the fourth choice of an earlier drive has to be blanked, or
  // the choices of two drives would mix.
  EXPECT_EQ(Setting(h, u"LastDrive", u"Choice3"), u"");
  EXPECT_EQ(Setting(h, u"LastDrive", u"DriveString"), u"センサ");
  // Activation 1, pairs 1 from the choice step, 2 characters saved by the typing.
  EXPECT_EQ(Setting(h, u"DriveLog", u"00"), u"0000100002000010000000000");
}

// SelectionExpand takes the length and how far the end lies behind the caret. センサ stands before
// the caret and １２ behind it, so (5, 2) covers the whole センサ１２. That equals the candidate, so (0,
// 0) drops the selection and nothing is typed.
TEST(ShowDriveChoices, RefusesACandidateAlreadyBehindTheCaret) {
  Harness h;
  h.SetCaretText(u"このセンサ", u"１２が検出する");
  ResetDriveChoices(h.Api());
  AddDriveChoice(h.Api(), u"センサ", u"１２", u"センサ１２", u"", u"センサ１２", Sbar(u"センサ１２"));
  ShowDriveChoices(h.Api());
  EXPECT_THAT(h.DocumentEvents(), ElementsAre("SelectionExpand(5, 2)", "SelectionExpand(0, 0)",
                                    "SuperSubScriptAutoSet(センサ１２, )"));
  EXPECT_EQ(S(h.Status()),
            "varnoke発動（通常ドライブ）。『センサ１２』は既に入力されていたため、入力をキャンセルしました。");
}

TEST(ShowDriveChoices, NumeralSelectedAcrossTheCaretIsMeasuredFromItsEnd) {
  struct Case {
    const char* name;
    const char16_t* candidate;
    std::vector<std::string> events;
  };
  // The numeral drive has selected 10 across the caret (SelectionExpand(2, 1)).
  // Measured at the caret but moved from the selection's end, the overlap
  // selected one character too far to the right.
  const Case cases[] = {
      {"pair already there", u"ケース10", {"SelectionExpand(0, 0)", "SuperSubScriptAutoSet(ケース10, )"}},
      {"other element", u"本体10",
       {"UndoRecordStart(vn補完(本体10))", "TypeText(本体10)", "UndoRecordEnd()",
        "SuperSubScriptAutoSet(本体10, )"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.SetCaretText(u"このケース1", u"0を有する");
    h.Api().PutRecognizedStr(u"10");
    // Type 2 and the recognised 10 are the state that the numeral drive leaves behind, so 10
    // counts as already selected. 本体10 is therefore typed over it with no SelectionExpand first,
    // while for ケース10 the pair already stands there and only the selection is dropped.
    h.Api().PutDriveType(2);
    ResetDriveChoices(h.Api());
    AddDriveChoice(h.Api(), u"x", u"10", c.candidate, u"", u"c", Sbar(c.candidate));
    ShowDriveChoices(h.Api());
    EXPECT_THAT(h.DocumentEvents(), ElementsAreArray(c.events));
  }
}

// An empty list leaves LastDrive alone, so the choices of the drive before it stay stored.
TEST(ShowDriveChoices, NoCandidateDoesNothing) {
  Harness h;
  h.SetSetting(u"LastDrive", u"Choice0", u"kept");
  ResetDriveChoices(h.Api());
  ShowDriveChoices(h.Api());
  EXPECT_TRUE(h.DocumentEvents().empty());
  EXPECT_EQ(Setting(h, u"LastDrive", u"Choice0"), u"kept");
}

TEST(ShowDriveChoices, TwelveCandidatesMakeTheMenu) {
  Harness h;
  h.SetCaretText(u"部", u"");
  h.Api().PutRecognizedStr(u"部");
  h.Api().PutDriveType(1);
  ResetDriveChoices(h.Api());
  for (int i = 1; i <= 12; ++i) {
    AddDriveChoice(h.Api(), u"部" + Num(i), Num(i), u"部" + Num(i) + Num(i), u"", u"c" + Num(i), u"S");
  }
  ShowDriveChoices(h.Api());
  EXPECT_TRUE(h.DocumentEvents().empty());

  const std::u16string keys = u"JKL;UI7890";
  // The first ten candidates get a key by position: 1 gets J, 4 the semicolon, 10 gets 0; 11 and
  // 12 have none. The groups below follow these keys: 1 to 4, 5 and 6, 7 to 10, then those without
  // a key.
  auto suffix = [&](int i) {
    return i <= 10 ? u"  (&" + keys.substr(i - 1, 1) + u")" : std::u16string();
  };
  auto group = [](int i) { return i == 1 || i == 5 || i == 7 || i == 11; };
  std::u16string expected;
  auto add = [&](const std::u16string& item) {
    if (!expected.empty()) expected += u"\\~+:+|\\";
    expected += item;
  };
  for (int i = 1; i <= 12; ++i) {
    add(MenuItemText(i, 0, false, u"c" + Num(i) + suffix(i), u"HandleAfterSelect",
                     u"@||@Code=2001@||@InputText1=部" + Num(i) + Num(i) +
                         u"@||@InputText2=@||@SBar=S@||@DT=1@||@",
                     true, group(i)));
  }
  add(MenuItemText(13, 0, false, u"キャンセル(&A)", u"VNHdl_InputCancel", u"", true, true));
  // Ids run on through the whole menu: twelve candidates, cancel as 13, this submenu as 14, its
  // entries as 15 to 26 with 14 as their parent, then 27. Another number of candidates shifts
  // every id behind them.
  add(MenuItemText(14, 0, true, u"各候補の簡易検索(&D)", u"", u"", true, true));
  for (int i = 1; i <= 12; ++i) {
    add(MenuItemText(14 + i, 14, false, u"部" + Num(i) + Num(i) + suffix(i), u"VNHdl_FindChoices",
                     u"部" + Num(i) + Num(i), true, group(i)));
  }
  add(MenuItemText(27, 0, false, u"'部' の検索一覧(&S)", u"HandleAfterSelect",
                   u"@||@Code=1010@||@FindStr=部@||@SBar=varnoke発動。検索一覧ウインドウを表示し、「部」を全文検索しました。@||@",
                   true, false));
  EXPECT_EQ(S(h.Api().MenuString()), S(expected));

  EXPECT_EQ(Setting(h, u"LastDrive", u"Choice0"), u"部11");
  EXPECT_EQ(Setting(h, u"LastDrive", u"Choice9"), u"部1010");
  EXPECT_EQ(Setting(h, u"LastDrive", u"DriveString"), u"部");
  EXPECT_EQ(Setting(h, u"DriveLog", u"00"), u"0000100000000120000000000");
}

TEST(ShowDriveChoices, MoreThanThirtyNeverTakesTheSingleCandidatePath) {
  Harness h;
  h.SetCaretText(u"部", u"");
  ResetDriveChoices(h.Api());
  for (int i = 1; i <= 31; ++i) AddDriveChoice(h.Api(), u"部", Num(i), u"x", u"", u"c", u"");
  ShowDriveChoices(h.Api());
  EXPECT_TRUE(h.DocumentEvents().empty());
  const std::u16string menu = h.Api().MenuString();
  EXPECT_NE(menu.find(u"Caption=c\r"), std::u16string::npos);   // position 30 has no key
  // The two digits that read 12 in the test with twelve candidates read 30 here, not 31, because
  // the dropped candidate is not logged.
  EXPECT_EQ(Setting(h, u"DriveLog", u"00"), u"0000100000000300000000000");
}

// A hit before the caret wins over one behind it, and the last of those before it is taken. In the
// first case a hit also starts right at the caret, yet the one ending a character before it is
// selected, hence (5, -1).
TEST(FindChoices, SelectsTheNearestOccurrence) {
  struct Case {
    const char16_t* left;
    const char16_t* right;
    const char16_t* find;
    const char* event;  // "" for none
    int message;
  };
  const Case cases[] = {
      {u"センサ１２とセンサ１２と", u"センサ１２", u"センサ１２", "SelectionExpand(5, -1)", 107},
      {u"", u"あセンサ１２", u"センサ１２", "SelectionExpand(5, 6)", 107},
      {u"前", u"あセンサ１２", u"センサ１２", "SelectionExpand(5, 6)", 107},
      {u"前", u"後", u"センサ１２", "", 108},
      {u"センサ", u"", u"センサ", "SelectionExpand(3, 0)", 107},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.left) + "|" + S(c.right));
    Harness h;
    h.SetCaretText(c.left, c.right);
    FindChoices(h.Api(), c.find);
    if (*c.event) {
      EXPECT_THAT(h.DocumentEvents(), ElementsAre(c.event));
    } else {
      EXPECT_TRUE(h.DocumentEvents().empty());
    }
    const std::string status = S(h.Status());
    EXPECT_NE(status.find(c.message == 107 ? "検索して表示しました" : "文書中にありませんでした"),
              std::string::npos)
        << status;
  }
}
