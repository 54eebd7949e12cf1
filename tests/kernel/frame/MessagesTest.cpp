/*
 * Checks how message texts are put together and how they reach the status bar. A text is chosen by
 * number and filled with up to three values, and a template list can carry both the number and the
 * values. The status text kept by the kernel and the output to the bar are separate: PutStatusBar
 * and SetStatusBar store a text, and StatusBarOutput sends it on, depending on the SBarOut
 * setting. Each test that needs a kernel makes its own harness.
 */
#include <gmock/gmock.h>

#include "kernel/frame/Messages.h"
#include "foundation/ui/CustomMessageBox.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

// The number decides the drive named in the prefix as well as the sentence; 118 has a prefix
// without a drive, and 105 yields an empty text. In the row for 145 the third value is itself
// @sprm1@ and comes out unchanged, so inserted values must not be searched for placeholders again.
TEST(Messages, DrivePrefixesAndPlaceholders) {
  struct Case {
    int id;
    const char *a, *b, *c;
    const char* expected;
  } cases[] = {
      {108, "t", "", "", "varnoke発動（通常ドライブ）。（！）<要素名＋符号>『t』が現れる箇所を検索しようとしましたが、文書中にありませんでした。"},
      {146, "ex", "D:\\", "", "varnoke発動（コマンドドライブ）。コマンド文字列「ex」を認識し、エクスプローラでD:\\を表示しました。"},
      {110, "a", "b", "c", "varnoke発動（フォーマットドライブ）。フォーマットドライブ文字列「a」が認識され、bの内容がcに従って入力されました。"},
      {145, "x", "1-3", "@sprm1@", "varnoke発動（コマンドドライブ）。コマンド文字列「x」が認識され、数値展開入力用フォーマット《@sprm1@》を範囲〈1-3〉に従って展開して入力しました。"},
      {118, "", "", "", "varnoke発動。検索一覧ウインドウを表示しました。"},
      {105, "x", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(S(LoadMessage(c.id, U(c.a), U(c.b), U(c.c))), c.expected);
  }
  EXPECT_EQ(S(DriveMessagePrefix(u"通常ドライブ")), "varnoke発動（通常ドライブ）。");
}

TEST(Messages, TemplateLists) {
  const std::u16string sep(kTemplateSeparator);
  // Puts a separator in front of the first entry as well as behind each one. The leading one
  // matters: the last check below leaves it out, and tplsuc is then not found.
  auto list = [&](std::initializer_list<const char*> entries) {
    std::u16string t = sep;
    for (const char* e : entries) t += U(e) + sep;
    return t;
  };
  EXPECT_EQ(TemplateSuccessMessage(list({"tplsuc=101", "tplerr=102", "sprm1=制御", "sprm2=制御部１０"})),
            LoadMessage(101, u"制御", u"制御部１０"));
  EXPECT_EQ(TemplateErrorMessage(list({"tplsuc=101", "tplerr=102", "sprm1=制御", "sprm2=制御部１０"})),
            LoadMessage(102, u"制御", u"制御部１０"));
  // A list that lacks the number for the wanted outcome gives an empty text, even when it holds
  // the other number or a value.
  EXPECT_EQ(TemplateErrorMessage(list({"tplsuc=101"})), u"");
  EXPECT_EQ(TemplateSuccessMessage(list({"sprm1=a"})), u"");
  // inside a menu item's parameter text the list is one value
  EXPECT_EQ(TemplateSuccessMessage(u"tplsuc=101" + sep), u"");
}

// With SBarOut 1 the text is sent with or without a warning, and with 2 it is sent just for a
// warning. The rows with 3 and abc send nothing, although their text already shows （！）. A warning
// turns the marker into （！）; otherwise it is cut out, so a<exclm>b becomes ab.
TEST(Messages, StatusOutputDropsTheExclamationMarker) {
  struct Case {
    const char* sbarout;
    const char* status;
    bool warning;
    std::vector<std::string> sent;
  } cases[] = {
      {"1", "a<exclm>b", false, {"StatusBarOut(ab, 0)"}},
      {"1", "a<exclm>b", true, {"StatusBarOut(a（！）b, 0)"}},
      {"2", "a<exclm>b", false, {}},
      {"2", "a<exclm>b", true, {"StatusBarOut(a（！）b, 0)"}},
      {"1", "", false, {"StatusBarOut(, 0)"}},
      {"2", "", false, {}},
      {"3", "（！）x", false, {}},
      {"abc", "（！）x", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sbarout) + " " + c.status);
    KernelHarness h;
    h.SetSetting(u"Option", u"SBarOut", U(c.sbarout));
    h.Api().PutStatusBar(U(c.status));
    StatusBarOutput(h.Api(), c.warning);
    // Also shows that PutStatusBar causes no output by itself, since the rows with an empty list
    // expect no event at all.
    EXPECT_EQ(h.events, c.sent);
    EXPECT_EQ(S(h.Status()), c.status);  // the status text itself keeps the marker
  }
}

// Storing a new text replaces the old one and sends nothing to the bar; the output needs its own
// call.
TEST(Messages, SetStatusBarReplacesTheStatusText) {
  KernelHarness h;
  h.Api().PutStatusBar(u"old");
  SetStatusBar(h.Api(), u"new");
  EXPECT_EQ(h.Status(), u"new");
  EXPECT_THAT(h.events, IsEmpty());
}

// The settings file and the help file are both expected in the harness's folder C:\dot, and the
// help path has to reach the message box through InitMessageBox.
TEST(Messages, KernelTexts) {
  KernelHarness h;
  EXPECT_EQ(ProductVersionText(h.Api()), u"varnoke  " + h.Api().State().Version);
  EXPECT_EQ(SettingsFilePath(h.Api()), u"C:\\dot\\vnkt_reg.ini");
  CCustomMessageBox box;
  InitMessageBox(h.Api(), box);
  EXPECT_EQ(box.HelpFile(), u"C:\\dot\\vnktHelp.chm");
}
