// Tests of dialog 260: its live summary, its errors, its controls and what OK returns.
#include "figures/dialogs/FigPasteSeriesDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

using platform::ClickId;
using platform::DialogStep;
using platform::SelectIndex;
using platform::SetItemText;

// An entry numbered as the numbering would number it (the test gives the
// number and key directly, so each row shows its own case).
ImageFileEntry Entry(const char* name, const char* number, const char* key,
                     const char* headerWord = "") {
  ImageFileEntry e;
  e.FileName = U(name);
  // Only the ASCII letters a to z are raised, by subtracting 32: "fig1.png" gives "FIG1.PNG".
  // Full-width letters and other characters pass unchanged, as the list tests expect of the real
  // listing.
  for (char16_t c : e.FileName) e.FileNameUpper += (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
  e.Number = U(number);
  e.SortKey = U(key);
  e.HeaderWord = U(headerWord);
  return e;
}

// Keeps the order given, so a case can place its entries out of order on purpose.
ImageFileList ListOf(const std::vector<ImageFileEntry>& entries) {
  ImageFileList list;
  for (const auto& e : entries) list.Add(e);
  return list;
}

// Listed as 3, 1, 2 so that a summary running 1, 2, 3 proves that the dialog sorted the files. The
// single gif lets a case drop one file by unticking its kind.
const ImageFileList kFig123 = ListOf({Entry("fig3.gif", "3", "00003"), Entry("fig1.png", "1", "00001"),
                                      Entry("fig2.png", "2", "00002")});

struct Seen {
  // The summary text and the state of OK are read in the same step, since an error text must go
  // together with a disabled OK button.
  std::string summary;
  bool ok = false;
};

// The step writes through a reference to seen, which must outlive the DoModal call that runs it.
DialogStep Look(Seen& seen) {
  return platform::InspectDialog([&seen](platform::DialogWindow& w) {
    seen.summary = S(w.GetDlgItem(349)->text);
    seen.ok = w.GetDlgItem(IDOK)->enabled;
  });
}

struct Choices {
  // The defaults are the plain case, so each test case names only what it changes. Designated
  // initializers must follow the order of declaration, so moving a field here can break the cases
  // that use several.
  std::int64_t header = 1, order = 1, mode = 1;
  bool html = false;
  bool png = true, gif = true, bmp = true, jpg = true;
};

// Hands over all the choices before DoModal. Values outside Choices, such as the resolution or the
// help topic, are set by the tests that need them.
void Configure(CFigPasteSeries& dlg, const ImageFileList& list, const Choices& s) {
  dlg.SetHeaderCode(s.header);
  dlg.SetOrderCode(s.order);
  dlg.SetNumCode(s.mode);
  dlg.SetHtmlMode(s.html);
  // These flags tell which kinds the folder holds. A kind passed as false has its files left out
  // of the summary, and its check box is disabled.
  dlg.SetKindsPresent(s.png, s.gif, s.bmp, s.jpg);
  dlg.SetFileList(list);
}

// Each case changes the open dialog, then reads the summary and the OK button, and cancels. This
// shows that the text follows the controls at once, without OK being pressed.
TEST(CFigPasteSeries, SummaryLinesAndErrors) {
  // Shortened to its first 12 characters, " … " and its last 12, giving "abcdefghijkl …
  // part_xyz.png". A name of 25 characters is still shown whole.
  const std::string longName = "abcdefghijkl_middle_part_xyz.png";  // 32 characters
  // fig01.png and fig1.png are different names with the same number and key. Order 1 sorts by
  // number and so refuses them. Order 2 sorts by file name and only adds a warning to the second
  // one. Serial numbers replace the file numbers, so no warning is left.
  const ImageFileList dup = ListOf({Entry("fig2.png", "2", "00002"), Entry("fig01.png", "1", "00001"),
                                    Entry("fig1.png", "1", "00001")});
  // fig.png has neither number nor key. In order 2 it sorts first, because "." comes before "1",
  // and with serial numbers it becomes 1. Without serial numbers both orders report an error, each
  // with its own wording.
  const ImageFileList noNumber = ListOf({Entry("fig1.png", "1", "00001"), Entry("fig.png", "", ""),
                                         Entry("fig2.png", "2", "00002")});
  const struct {
    const char* label;
    // The entries' order matters to the error cases: when a list has both a missing number and a
    // duplicate, the error met first in the list is the one shown.
    ImageFileList list;
    // The header decides how a number is written: code 1 turns "1" into full-width 【図１】, while
    // code 2 keeps it as Fig.1. Codes 3 and 8 use the file name and the header word instead of a
    // number.
    Choices setup;
    // Serial numbers count only the files still listed: with the gif unticked and a start of 10,
    // the two png files get 10 and 11. The start field is checked only in mode 2, so an "x" typed
    // there does no harm after returning to mode 1.
    std::vector<DialogStep> steps;  // before the summary is read
    // A valid summary has one line per file, each ending in a line break. An error replaces the
    // whole list with one text that starts with (！) and has no line break.
    const char* summary;
    // False exactly where the summary is an error. The duplicate warning in order 2 still leaves
    // OK enabled.
    bool ok;
  } cases[] = {
      {"three files by number", kFig123, {}, {},
       "fig1.pngを「【図１】」 として貼り付けます。\r\nfig2.pngを「【図２】」 として貼り付けます。\r\n"
       "fig3.gifを「【図３】」 として貼り付けます。\r\n",
       true},
      {"gif unticked", kFig123, {}, {ClickId(350)},
       "fig1.pngを「【図１】」 として貼り付けます。\r\nfig2.pngを「【図２】」 として貼り付けます。\r\n", true},
      {"every kind unticked", kFig123, {}, {ClickId(359), ClickId(350), ClickId(351), ClickId(355)},
       "(！)貼り付けるイメージファイルがありません。「拡張子」の欄を適切に設定して下さい。", false},
      {"only kinds the folder lacks are ticked", kFig123, {.png = false, .gif = false}, {},
       "(！)貼り付けるイメージファイルがありません。「拡張子」の欄を適切に設定して下さい。", false},
      {"Fig. with the number as written", kFig123, {.header = 2}, {},
       "fig1.pngを「Fig.1」 として貼り付けます。\r\nfig2.pngを「Fig.2」 として貼り付けます。\r\n"
       "fig3.gifを「Fig.3」 として貼り付けます。\r\n",
       true},
      {"no header: no 「…」", kFig123, {.header = 4}, {},
       "fig1.pngを貼り付けます。\r\nfig2.pngを貼り付けます。\r\nfig3.gifを貼り付けます。\r\n", true},
      {"file name header", kFig123, {.header = 3}, {SelectIndex(352, 1)},
       "fig1.pngを「fig1.png」 として貼り付けます。\r\nfig2.pngを「fig2.png」 として貼り付けます。\r\n"
       "fig3.gifを「fig3.gif」 として貼り付けます。\r\n",
       true},
      {"header word", ListOf({Entry("design_SIDE.png", "", "0000", "SIDE")}), {.header = 8}, {},
       "design_SIDE.pngを「【SIDE】」 として貼り付けます。\r\n", true},
      // A file name or header word keeps an "@" or "＠" of its own.
      {"file name holding @", ListOf({Entry("a@1.png", "1", "00001"), Entry("b＠2.png", "2", "00002")}),
       {.header = 3}, {},
       "a@1.pngを「a@1.png」 として貼り付けます。\r\nb＠2.pngを「b＠2.png」 として貼り付けます。\r\n", true},
      {"serial numbers from 10 count the listed files", kFig123, {.mode = 2},
       {ClickId(350), SetItemText(356, u"10")},
       "fig1.pngを「【図１０】」 として貼り付けます。\r\nfig2.pngを「【図１１】」 として貼り付けます。\r\n", true},
      {"start number 0 is accepted", kFig123, {.header = 2, .mode = 2}, {SetItemText(356, u"0")},
       "fig1.pngを「Fig.0」 として貼り付けます。\r\nfig2.pngを「Fig.1」 として貼り付けます。\r\n"
       "fig3.gifを「Fig.2」 として貼り付けます。\r\n",
       true},
      {"empty start number", kFig123, {.mode = 2}, {SetItemText(356, u"")},
       "(！)開始番号には、負でない数値を入力する必要があります。", false},
      {"start number with a minus", kFig123, {.mode = 2}, {SetItemText(356, u"-1")},
       "(！)開始番号には、負でない数値を入力する必要があります。", false},
      {"start number typed in mode 1 is not read", kFig123, {}, {ClickId(353), SetItemText(356, u"x"), ClickId(354)},
       "fig1.pngを「【図１】」 として貼り付けます。\r\nfig2.pngを「【図２】」 として貼り付けます。\r\n"
       "fig3.gifを「【図３】」 として貼り付けます。\r\n",
       true},
      {"blank numbers", kFig123, {.mode = 3}, {ClickId(350)},
       "fig1.pngを「【図　】」 として貼り付けます。\r\nfig2.pngを「【図　】」 として貼り付けます。\r\n", true},
      {"long names are shortened", ListOf({Entry(longName.c_str(), "1", "00001")}), {}, {},
       "abcdefghijkl … part_xyz.pngを「【図１】」 として貼り付けます。\r\n", true},
      {"25 characters are shown whole", ListOf({Entry("abcdefghijklmnopqrstu.png", "1", "00001")}),
       {}, {}, "abcdefghijklmnopqrstu.pngを「【図１】」 として貼り付けます。\r\n", true},
      {"HTML mode links", kFig123, {.html = true}, {ClickId(350)},
       "fig1.pngを「【図１】」 としてリンクします。\r\nfig2.pngを「【図２】」 としてリンクします。\r\n", true},
      {"duplicate number in order 1", dup, {}, {},
       "(！)同一の番号「1」が、２つのファイル（fig01.png，fig1.png）から検出されてしまいました。"
       "イメージを貼り付ける順番を決めることができません。",
       false},
      {"duplicate number in order 2 warns", dup, {.order = 2}, {},
       "fig01.pngを「【図１】」 として貼り付けます。\r\nfig1.pngを「【図１】」 として貼り付けます。"
       "◆警告；番号の重複が検出されました。\r\nfig2.pngを「【図２】」 として貼り付けます。\r\n",
       true},
      {"duplicate number with serial numbers", dup, {.order = 2, .mode = 2}, {},
       "fig01.pngを「【図１】」 として貼り付けます。\r\nfig1.pngを「【図２】」 として貼り付けます。\r\n"
       "fig2.pngを「【図３】」 として貼り付けます。\r\n",
       true},
      {"no number in order 1", noNumber, {}, {},
       "(！)「fig.png」から番号を生成することができないので、イメージを貼り付ける順番を決めることができません。",
       false},
      {"no number in order 2 from file names", noNumber, {.order = 2}, {},
       "(！)「fig.png」から番号を生成することができないので、貼り付けることができません。", false},
      {"no number in order 2 with serial numbers", noNumber, {.order = 2, .mode = 2}, {},
       "fig.pngを「【図１】」 として貼り付けます。\r\nfig1.pngを「【図２】」 として貼り付けます。\r\n"
       "fig2.pngを「【図３】」 として貼り付けます。\r\n",
       true},
      {"the first error in list order wins", ListOf({Entry("b.png", "", ""), Entry("a1.png", "1", "00001"),
                                                     Entry("a01.png", "1", "00001")}),
       {}, {},
       "(！)「b.png」から番号を生成することができないので、イメージを貼り付ける順番を決めることができません。",
       false},
      {"an unticked file without number is no error",
       ListOf({Entry("fig1.png", "1", "00001"), Entry("fig.gif", "", "")}), {.gif = false}, {},
       "fig1.pngを「【図１】」 として貼り付けます。\r\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    platform::ScriptedUi ui;
    Seen seen;
    std::vector<DialogStep> steps = c.steps;
    // The reading follows the case's own steps, so it shows their combined effect, and it must
    // come before the cancel that closes the dialog.
    steps.push_back(Look(seen));
    steps.push_back(ClickId(IDCANCEL));
    ui.Answer(260, steps);
    CFigPasteSeries dlg;
    Configure(dlg, c.list, c.setup);
    dlg.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(seen.summary, c.summary);
    EXPECT_EQ(seen.ok, c.ok);
    // Holds for the valid summaries too, because an enabled OK button alone confirms nothing.
    EXPECT_EQ(dlg.IsOK(), 0);
  }
}

// Covers three setups: the normal dialog, a locked header in HTML mode, and stored codes outside
// the ranges the controls offer.
TEST(CFigPasteSeries, ControlsFollowTheChoices) {
  // Several controls are folded into one flag where they must change together, so a true flag
  // proves the state of every control in its group.
  struct State {
    std::string caption, locked;
    bool listVisible = false, lockedVisible = false, blankVisible = false, startVisible = false;
    bool radiosEnabled = false, startEnabled = false, dpiVisible = false;
    bool pngEnabled = false, gifEnabled = false;
    int mode = 0;
    std::string startText;
    std::size_t startLimit = 0;
    int low = 0, high = 0;
  };
  // Makes an inspection step for the given State. One dialog can be looked at several times by
  // giving each step its own State, each of which must outlive DoModal.
  auto look = [](State& st) {
    return platform::InspectDialog([&st](platform::DialogWindow& w) {
      st.caption = S(w.text);
      st.locked = S(w.GetDlgItem(369)->text);
      st.listVisible = w.GetDlgItem(347)->visible;
      st.lockedVisible = w.GetDlgItem(369)->visible;
      st.blankVisible = w.GetDlgItem(348)->visible;
      // The edit field, its up-down control and the related control 365 appear and disappear as
      // one group.
      st.startVisible = w.GetDlgItem(356)->visible && w.GetDlgItem(357)->visible && w.GetDlgItem(365)->visible;
      st.radiosEnabled = w.GetDlgItem(354)->enabled && w.GetDlgItem(353)->enabled && w.GetDlgItem(348)->enabled;
      st.startEnabled = w.GetDlgItem(356)->enabled && w.GetDlgItem(357)->enabled && w.GetDlgItem(365)->enabled;
      st.dpiVisible = w.GetDlgItem(358)->visible && w.GetDlgItem(364)->visible &&
                      w.GetDlgItem(334)->visible && w.GetDlgItem(333)->visible;
      st.pngEnabled = w.GetDlgItem(359)->enabled;
      st.gifEnabled = w.GetDlgItem(350)->enabled;
      // Translates the radio buttons into the numbering code: 354 is 1, 353 is 2 and 348 is 3. A
      // result of 0 would mean that none is checked.
      st.mode = w.GetDlgItem(354)->check ? 1 : w.GetDlgItem(353)->check ? 2 : w.GetDlgItem(348)->check ? 3 : 0;
      st.startText = S(w.GetDlgItem(356)->text);
      st.startLimit = w.GetDlgItem(356)->limit;
      st.low = w.GetDlgItem(357)->rangeLow;
      st.high = w.GetDlgItem(357)->rangeHigh;
    });
  };
  {
    SCOPED_TRACE("normal: serial numbers");
    platform::ScriptedUi ui;
    State st, afterNone, afterFig;
    // The three looks share one open dialog, so afterFig shows that the numbering controls come
    // back after 挿入しない had turned them off.
    ui.Answer(260, {look(st), SelectIndex(347, 3), look(afterNone), SelectIndex(347, 4), look(afterFig),
                    ClickId(IDCANCEL)});
    CFigPasteSeries dlg;
    Configure(dlg, kFig123, {.mode = 2, .gif = false});
    dlg.DoModal();
    EXPECT_EQ(st.caption, "イメージの連続貼付けの設定");
    EXPECT_TRUE(st.listVisible && !st.lockedVisible && st.blankVisible && st.startVisible);
    EXPECT_TRUE(st.radiosEnabled && st.startEnabled && st.dpiVisible);
    EXPECT_TRUE(st.pngEnabled);
    EXPECT_FALSE(st.gifEnabled);
    EXPECT_EQ(st.mode, 2);
    EXPECT_EQ(st.startText, "1");
    // Three characters are just enough for 999, the top of the up-down range.
    EXPECT_EQ(st.startLimit, 3u);
    // The range bounds only the up-down control. A typed 0 is below it and is still accepted, as
    // the summary cases show.
    EXPECT_EQ(st.low, 1);
    EXPECT_EQ(st.high, 999);
    // Without a header there is no number to write, so the numbering choices have no effect and
    // are disabled.
    EXPECT_FALSE(afterNone.radiosEnabled || afterNone.startEnabled);  // 挿入しない
    EXPECT_TRUE(afterFig.radiosEnabled && afterFig.startEnabled);     // 【数○】
  }
  {
    SCOPED_TRACE("locked header, HTML mode");
    platform::ScriptedUi ui;
    State st;
    ui.Answer(260, {look(st), ClickId(IDCANCEL)});
    CFigPasteSeries dlg;
    // Mode 3 is stored on purpose, although SetNumberChoiceLimited below hides the blank-number
    // button. The dialog must then fall back to mode 1 instead of opening with no visible choice.
    Configure(dlg, kFig123, {.header = 5, .mode = 3, .html = true});
    dlg.SetHeaderLocked(true);
    dlg.SetNumberChoiceLimited(true);
    dlg.DoModal();
    EXPECT_EQ(st.caption, "イメージの連続貼付けの設定(Html作成)");
    EXPECT_EQ(st.locked, "【数○】");
    // A locked header is shown as fixed text in control 369, which takes the place of the list.
    EXPECT_TRUE(!st.listVisible && st.lockedVisible);
    EXPECT_FALSE(st.blankVisible || st.startVisible || st.dpiVisible);
    EXPECT_EQ(st.mode, 1);  // the blank number is not offered
  }
  {
    SCOPED_TRACE("stored codes no control shows are taken as 1");
    platform::ScriptedUi ui;
    State st;
    Seen seen;
    // Ends with OK, unlike the other blocks, because the returned settings must show the corrected
    // codes as well as the controls.
    ui.Answer(260, {look(st), Look(seen), ClickId(IDOK)});
    CFigPasteSeries dlg;
    Configure(dlg, kFig123, {.header = 0, .order = 9, .mode = 7});
    dlg.SetDpiCode(42);
    dlg.DoModal();
    EXPECT_EQ(st.mode, 1);
    // Only the text before the first line break is compared, which is enough to show both the 【図○】
    // header and the order by number.
    EXPECT_EQ(seen.summary.substr(0, seen.summary.find('\r')), "fig1.pngを「【図１】」 として貼り付けます。");
    const ImagePasteSettings s = dlg.GetSettings();
    EXPECT_EQ(s.HeaderCode, 1);
    EXPECT_EQ(s.OrderCode, 1);
    EXPECT_EQ(s.NumCode, 1);
    // The 42 given above matches no row of the resolution list and comes back as 1.
    EXPECT_EQ(s.DpiCode, 1);
  }
}

// Confirms the dialog after some changes and checks the returned record, including the question
// that OK asks when serial numbers start at anything other than 1.
TEST(CFigPasteSeries, OkReturnsTheSettings) {
  const struct {
    const char* label;
    // Only the fields other than header and order count here, since the loop sets those two to 7
    // and 2 for every case.
    Choices setup;
    std::vector<DialogStep> steps;
    const char* answer;  // the start-number question's answer, "" when none is asked
    bool confirmed;
    // Left null in the case that is not confirmed, where there are no accepted settings to check.
    std::function<void(const ImagePasteSettings&)> check;
  } cases[] = {
      {"as opened", {}, {ClickId(IDOK)}, "", true,
       [](const ImagePasteSettings& s) {
         EXPECT_TRUE(s.Series);
         // The codes 7, 2 and 4 are the ones the loop stores before opening, so an untouched
         // dialog must return them unchanged.
         EXPECT_EQ(s.HeaderCode, 7);
         EXPECT_EQ(s.OrderCode, 2);
         EXPECT_EQ(s.NumCode, 1);
         EXPECT_EQ(s.DpiCode, 4);
         EXPECT_TRUE(s.DpiPctReduce && s.PageChange && s.Png && s.Gif && s.Bmp && s.Jpg);
         // A series takes its numbers from the files or from a counter, so the single Number stays
         // empty.
         EXPECT_TRUE(s.Number.empty());
       }},
      {"changes", {}, {SelectIndex(347, 1), SelectIndex(352, 0), ClickId(351), SelectIndex(358, 5),
                      ClickId(334), ClickId(333), ClickId(348), ClickId(IDOK)}, "", true,
       [](const ImagePasteSettings& s) {
         // Rows are returned as index plus 1: header row 1 gives 2, order row 0 gives 1, and
         // resolution row 5 gives 6.
         EXPECT_EQ(s.HeaderCode, 2);
         EXPECT_EQ(s.OrderCode, 1);
         EXPECT_EQ(s.NumCode, 3);
         EXPECT_EQ(s.DpiCode, 6);
         // The loop stores shrink and page break as true and all the kinds are present, so one
         // click on each of these boxes turns it off.
         EXPECT_FALSE(s.DpiPctReduce || s.PageChange || s.Bmp);
         EXPECT_TRUE(s.Png && s.Gif && s.Jpg);
       }},
      {"start number 1 asks nothing", {}, {ClickId(353), ClickId(IDOK)}, "", true,
       [](const ImagePasteSettings& s) {
         EXPECT_EQ(s.NumCode, 2);
         // A start of 1 is the usual value and is accepted without a question.
         EXPECT_EQ(s.StartNumber, 1);
       }},
      {"another start number asked, yes", {}, {ClickId(353), SetItemText(356, u"10"), ClickId(IDOK)},
       "はい", true, [](const ImagePasteSettings& s) { EXPECT_EQ(s.StartNumber, 10); }},
      {"another start number asked, no keeps the dialog open", {},
       {ClickId(353), SetItemText(356, u"0"), ClickId(IDOK), ClickId(IDCANCEL)}, "いいえ", false,
       nullptr},
      {"HTML mode: no resolution, shrink or page break", {.html = true}, {ClickId(IDOK)}, "", true,
       [](const ImagePasteSettings& s) {
         // The loop has stored resolution 4, shrink and page break as true. HTML mode must return
         // neutral values instead of passing these on.
         EXPECT_EQ(s.DpiCode, 1);
         EXPECT_FALSE(s.DpiPctReduce || s.PageChange);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    platform::ScriptedUi ui;
    ui.Answer(260, c.steps);
    // The answer to the message box is queued under its own id. An empty answer text means that
    // the case expects no question, so nothing is queued.
    if (*c.answer) ui.Answer(61000, U(c.answer));
    CFigPasteSeries dlg;
    Choices setup = c.setup;
    // Values other than the defaults of 1 make the check meaningful: a dialog that ignored its
    // setters would fail.
    setup.header = 7;
    setup.order = 2;
    Configure(dlg, kFig123, setup);
    dlg.SetDpiCode(4);
    dlg.SetDpiPctReduce(true);
    dlg.SetPageChange(true);
    dlg.SetHelp(u"C:\\dot\\vnktHelp.chm", 10362);
    dlg.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    // Shows that the question was really asked, because an answer queued for it and never used
    // would still be pending.
    EXPECT_EQ(ui.PendingAnswers(), 0u);
    // After "いいえ" the dialog stays open and the script goes on to cancel it, so that case ends
    // with 0.
    EXPECT_EQ(dlg.IsOK(), c.confirmed ? 1 : 0);
    // An empty std::function tests as false, and calling it would throw.
    if (c.check) c.check(dlg.GetSettings());
    if (*c.answer) {
      const auto lines = ui.TranscriptLines();
      ASSERT_FALSE(lines.empty());
      // The message is matched in two parts around the number, so the way the number itself is
      // written is left open.
      EXPECT_NE(lines[0].find("msgbox: イメージの連続貼付け | 番号が1以外の数（"), std::string::npos);
      EXPECT_NE(lines[0].find("）から連続番号を振るように指定されました。本当によろしいですか？"), std::string::npos);
    }
  }
}

// The button and F1 must open the same topic, and neither may close the dialog, or the later steps
// would find it gone.
TEST(CFigPasteSeries, HelpButtonAndF1OpenTheCallersTopic) {
  platform::ScriptedUi ui;
  ui.Answer(260, {ClickId(9), platform::PressF1(), ClickId(IDCANCEL)});
  CFigPasteSeries dlg;
  Configure(dlg, kFig123, {});
  dlg.SetHelp(u"C:\\dot\\vnktHelp.chm", 10363);
  dlg.DoModal();
  const auto lines = ui.TranscriptLines();
  // Stops the test before lines[0] and lines[1] are read from a list that is too short.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "help: C:\\dot\\vnktHelp.chm#10363");
  EXPECT_EQ(lines[1], "help: C:\\dot\\vnktHelp.chm#10363");
}

}  // namespace
