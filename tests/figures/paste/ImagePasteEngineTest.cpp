// The image paste engine on the real kernel object: the events of a paste in
// their order, the settings it keeps, its cancels, the image-link page and a
// picture that the Word side could not insert.
#include "figures/paste/ImagePasteEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/store/IniFile.h"
#include "platform/com/Bstr.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing_text::S;
using testing_text::U;

namespace {

/// A kernel object whose document lives in D:\doc, with the images fig1.png
/// and fig2.jpg and the text file readme.txt in D:\figs, and a scripted user.
struct PasteSession {
  // Records the events sent to the Word side and holds the settings file that Setting reads.
  KernelHarness h;
  platform::ScriptedUi ui;

  // EXPECT_TRUE is used because the ASSERT macros return from the function and so cannot stand in
  // a constructor.
  explicit PasteSession(std::u16string_view documentText = u"") {
    EXPECT_TRUE(platform::CreateFolders(u"D:\\doc"));
    EXPECT_TRUE(platform::CreateFolders(u"D:\\figs"));
    // The files hold plain text, not pictures. The tests depend on their names and on their being
    // there, not on their content.
    for (const char16_t* name : {u"fig1.png", u"fig2.jpg", u"readme.txt"})
      EXPECT_TRUE(platform::WriteFileAtomic(u"D:\\figs\\" + std::u16string(name), "bytes"));
    // The document folder is where the open dialog starts as long as no image folder has been
    // remembered.
    platform::Bstr folder(u"D:\\doc");
    h.Object().put_DocFolder(folder.Get());
    h.SetCaretText(documentText, u"");
  }
  // Opens the settings file anew on each call, so it sees what the last command wrote. "(none)"
  // marks a key that was never saved, as distinct from one saved empty.
  std::string Setting(std::u16string_view key) {
    const CIniFile ini(h.SettingsPath());
    return S(ini.GetString(u"ImagePaste", key, u"(none)"));
  }
  std::vector<std::string> Shown() const { return ui.TranscriptLines(); }
};

// The log is one DocAdd event whose lines end in \r. It names the folder, the kinds of file and
// the count, then each file with its header.
constexpr const char* kLogOfTwo =
    "DocAdd(varnoke ログ情報（イメージの貼付け）\rフォルダ；D:\\figs\r貼り付けたファイルの拡張子；png,jpgまたはjpeg\r"
    "計2枚のイメージファイルを、以下の順に貼り付けました。\rfig1.png を、【図１】 として貼り付けました。\r"
    "fig2.jpg を、【図２】 として貼り付けました。\r)";

// The chosen file only tells the folder: fig2.jpg is picked, yet fig1.png is pasted first. The
// answers queued for 61000 are used up in order, so they must follow the order of the questions:
// document, log, closing message.
TEST(ImagePasteEngine, SeriesPastesEveryImageOfTheFolderInOrder) {
  PasteSession s(u"本文");
  s.ui.Answer(61000, u"はい");  // the document already holds text
  s.ui.AnswerFileDialog(u"D:\\figs\\fig2.jpg");
  s.ui.Answer(260, u"#1");
  s.ui.Answer(61000, u"はい");  // the log as a document
  s.ui.Answer(61000, u"OK");
  PasteImageSeriesCommand(s.h.Api());

  EXPECT_THAT(s.ui.Errors(), IsEmpty());
  // The whole sequence is fixed. Screen updating is off during the paste, and each picture has its
  // own undo record. The clean-up after the last picture gets a third record, and the log is added
  // only once updating is on again.
  EXPECT_THAT(s.h.events,
              ElementsAre("ScreenUpdate(0)", "StatusBarOut(【図１】〈fig1.png〉を貼り付けています..., 0)",
                          "UndoRecordStart(vnイメージ貼付け-【図１】)",
                          "FigInsert(【図１】, D:\\figs\\fig1.png, 96, -3, 0, 0)", "UndoRecordEnd()",
                          "StatusBarOut(【図２】〈fig2.jpg〉を貼り付けています..., 0)",
                          "UndoRecordStart(vnイメージ貼付け-【図２】)",
                          "FigInsert(【図２】, D:\\figs\\fig2.jpg, 96, -3, 0, 0)", "UndoRecordEnd()",
                          "UndoRecordStart(vnイメージ貼付け-調整)", "SelectionExpand(1, 0)", "TypeDelete()",
                          "UndoRecordEnd()", "SelectionHome()", "PrintView(4)", "StatusBarOut(, 0)",
                          "ScreenUpdate(-1)", kLogOfTwo));
  ASSERT_TRUE(s.ui.LastFileDialog());
  EXPECT_EQ(S(s.ui.LastFileDialog()->title), "貼り付けたいイメージファイルを任意に１つ指定してください - varnoke");
  // Nothing has been remembered yet, so the dialog opens in the document's folder.
  EXPECT_EQ(S(s.ui.LastFileDialog()->initialDir), "D:\\doc");
  EXPECT_THAT(s.Shown(), Contains(HasSubstr("2枚のイメージファイルを貼り付けました。意図どおりに")));
  EXPECT_THAT(s.Shown(), Contains(HasSubstr("イメージ貼付け処理が終了しました。")));
  // The remembered folder is that of the picked image, not the document's.
  EXPECT_EQ(s.Setting(u"FigLastAccessFolder"), "D:\\figs");
  EXPECT_EQ(s.Setting(u"OrderCode"), "1");
  EXPECT_EQ(s.Setting(u"DpiPctReduce"), "False");
}

TEST(ImagePasteEngine, ResolutionShrinkingAndPageBreaksGoWithEachPicture) {
  // DpiCode 2 reaches FigInsert as 400 and DpiCode 6 as -4. One flag feeds both PageChange and
  // DpiPctReduce, so the last two arguments change together from 0 to -1, and the clean-up then
  // selects 2 characters instead of 1.
  const struct {
    const char* dpiCode;
    const char* flags;  // PageChange, DpiPctReduce
    const char* firstInsert;
    const char* cleanUp;
  } cases[] = {
      {"2", "False", "FigInsert(【図１】, D:\\figs\\fig1.png, 96, 400, 0, 0)", "SelectionExpand(1, 0)"},
      {"6", "True", "FigInsert(【図１】, D:\\figs\\fig1.png, 96, -4, -1, -1)", "SelectionExpand(2, 0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstInsert);
    PasteSession s(u"x");  // one character: nothing to ask
    s.h.SetSetting(u"ImagePaste", u"DpiCode", U(c.dpiCode));
    s.h.SetSetting(u"ImagePaste", u"PageChange", U(c.flags));
    s.h.SetSetting(u"ImagePaste", u"DpiPctReduce", U(c.flags));
    s.ui.AnswerFileDialog(u"D:\\figs\\fig1.png");
    s.ui.Answer(260, u"#1");
    // Declines the log, which is why no DocAdd event may appear.
    s.ui.Answer(61000, u"いいえ");
    s.ui.Answer(61000, u"OK");
    PasteImageSeriesCommand(s.h.Api());
    EXPECT_THAT(s.ui.Errors(), IsEmpty());
    EXPECT_THAT(s.h.events, Contains(c.firstInsert));
    EXPECT_THAT(s.h.events, Contains(c.cleanUp));
    EXPECT_THAT(s.h.events, Not(Contains(StartsWith("DocAdd("))));  // the log was declined
  }
}

// Former fault: what FigInsert answered was never looked at, so a picture
// Word could not insert was logged as pasted, and after a failed last picture
// the clean-up deleted a character of the user's text.
TEST(ImagePasteEngine, APictureTheWordSideCouldNotInsertIsReportedAndKeepsTheText) {
  // The clean-up depends on the last picture: if fig2.jpg fails it must not run, and if only
  // fig1.png fails it runs as usual. The numbering does not move up, so fig2.jpg stays 【図２】 even
  // when fig1.png was not inserted.
  const struct {
    const char* failing;
    bool cleanUp;
    const char* logLines;
    const char* question;
  } cases[] = {
      {"FigInsert(【図２】", false,
       "計1枚のイメージファイルを、以下の順に貼り付けました。\r（！）1枚のイメージファイルは貼り付けることができませんでした。\r"
       "fig1.png を、【図１】 として貼り付けました。\rfig2.jpg を、【図２】 として貼り付けることができませんでした。\r",
       "1枚のイメージファイルを貼り付けました。（！）1枚のイメージファイルは貼り付けることができませんでした。"},
      {"FigInsert(【図１】", true,
       "（！）1枚のイメージファイルは貼り付けることができませんでした。\r"
       "fig1.png を、【図１】 として貼り付けることができませんでした。\rfig2.jpg を、【図２】 として貼り付けました。\r",
       "1枚のイメージファイルを貼り付けました。（！）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    // The document is empty, so there is no opening question and the first answer for 61000 goes
    // to the one about the log.
    PasteSession s;
    const std::string failing = c.failing;
    // Compares only the start of the event, up to the header, so just one of the two pictures
    // fails.
    s.h.FailEvents([failing](const std::string& line) { return line.rfind(failing, 0) == 0; });
    s.ui.AnswerFileDialog(u"D:\\figs\\fig1.png");
    s.ui.Answer(260, u"#1");
    s.ui.Answer(61000, u"はい");
    s.ui.Answer(61000, u"OK");
    PasteImageSeriesCommand(s.h.Api());
    EXPECT_THAT(s.ui.Errors(), IsEmpty());
    // The delete and its undo record must be present together or missing together.
    EXPECT_EQ(std::find(s.h.events.begin(), s.h.events.end(), "TypeDelete()") != s.h.events.end(), c.cleanUp);
    EXPECT_EQ(std::find(s.h.events.begin(), s.h.events.end(), "UndoRecordStart(vnイメージ貼付け-調整)") !=
                  s.h.events.end(),
              c.cleanUp);
    // The log is written despite the failure and lists both files, each with its own outcome.
    EXPECT_THAT(s.h.events, Contains(AllOf(StartsWith("DocAdd("), HasSubstr(c.logLines))));
    EXPECT_THAT(s.Shown(), Contains(HasSubstr(c.question)));
  }
}

// A single paste takes its choices from dialog 263 instead of 260. It has no clean-up, no return
// to the start of the document and no log, and it ends with PrintView(1) where a series has
// PrintView(4).
TEST(ImagePasteEngine, SinglePaste) {
  PasteSession s(u"本文は既にある。");  // a single paste asks nothing about the document
  // The screen resolution is handed on with the picture: 120 here is the third argument of
  // FigInsert, which is 96 in the series tests.
  s.ui.screen.logPixelsX = 120;
  s.h.SetSetting(u"ImagePaste", u"DpiCode", u"6");
  s.ui.AnswerFileDialog(u"D:\\figs\\fig2.jpg");
  s.ui.Answer(263, u"#1");
  s.ui.Answer(61000, u"OK");
  PasteImagesCommand(s.h.Api());
  EXPECT_THAT(s.ui.Errors(), IsEmpty());
  EXPECT_THAT(s.h.events,
              ElementsAre("ScreenUpdate(0)", "StatusBarOut(【図２】〈fig2.jpg〉を貼り付けています..., 0)",
                          "UndoRecordStart(vnイメージ貼付け-【図２】)",
                          "FigInsert(【図２】, D:\\figs\\fig2.jpg, 120, -4, 0, 0)", "UndoRecordEnd()",
                          "PrintView(1)", "StatusBarOut(, 0)", "ScreenUpdate(-1)"));
  EXPECT_EQ(S(s.ui.LastFileDialog()->title), "貼り付けたいイメージファイルを指定してください - varnoke");
  EXPECT_THAT(s.Shown(), Contains(HasSubstr("fig2.jpg を、【図２】 として貼り付けました。")));
  EXPECT_EQ(s.Setting(u"HeaderCode"), "1");
  EXPECT_EQ(s.Setting(u"DpiCode"), "6");
  EXPECT_EQ(s.Setting(u"OrderCode"), "(none)");  // the single dialog has no order

  // A second session with its own kernel and user, so the events and settings of the first paste
  // have no effect on it.
  PasteSession failed;
  failed.h.FailEvents([](const std::string& line) { return line.rfind("FigInsert(", 0) == 0; });
  failed.ui.AnswerFileDialog(u"D:\\figs\\fig1.png");
  failed.ui.Answer(263, u"#1");
  failed.ui.Answer(61000, u"OK");
  PasteImagesCommand(failed.h.Api());
  EXPECT_THAT(failed.Shown(), Contains(HasSubstr("fig1.png を、【図１】 として貼り付けることができませんでした。")));
}

TEST(ImagePasteEngine, CancelsAndRefusedFiles) {
  // The rows stop at later and later points. The folder is saved as soon as a file has been
  // picked, even if that file is then refused or the settings are cancelled. The header code is
  // saved only when the settings dialog is confirmed.
  const struct {
    const char* what;
    const char* documentText;
    std::function<void(platform::ScriptedUi&)> answer;
    const char* lastFolder;  // FigLastAccessFolder afterwards
    const char* message;     // "" when none is shown
  } cases[] = {
      {"No to the question about the document", "本文",
       [](platform::ScriptedUi& ui) { ui.Answer(61000, u"いいえ"); }, "(none)", ""},
      {"the open dialog cancelled", "", [](platform::ScriptedUi& ui) { ui.AnswerFileDialog(std::nullopt); },
       "(none)", ""},
      {"the settings cancelled", "",
       [](platform::ScriptedUi& ui) {
         ui.AnswerFileDialog(u"D:\\figs\\fig1.png");
         ui.Answer(260, u"#2");
         ui.Answer(61000, u"OK");
       },
       "D:\\figs", "イメージ貼付け処理はキャンセルされました。"},
      {"a text file, then Cancel", "",
       [](platform::ScriptedUi& ui) {
         ui.AnswerFileDialog(u"D:\\figs\\readme.txt");
         // Closes the message about the file type, after which the open dialog appears again. The
         // empty answer that follows is what ends the loop.
         ui.Answer(61000, u"OK");
         ui.AnswerFileDialog(std::nullopt);
       },
       "D:\\figs", "png, gif, bmp, jpg の何れかのイメージを指定する必要があります。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PasteSession s(U(c.documentText));
    c.answer(s.ui);
    PasteImageSeriesCommand(s.h.Api());
    EXPECT_THAT(s.ui.Errors(), IsEmpty());
    // Not even ScreenUpdate(0) may have been sent, as the first event comes after the last point
    // where these rows can stop.
    EXPECT_THAT(s.h.events, IsEmpty());
    EXPECT_EQ(s.Setting(u"FigLastAccessFolder"), c.lastFolder);
    EXPECT_EQ(s.Setting(u"HeaderCode"), "(none)");
    // An empty message in the table only skips this check. It does not prove that nothing was
    // shown.
    if (*c.message) {
      EXPECT_THAT(s.Shown(), Contains(HasSubstr(c.message)));
    }
  }
}

/// A folder D:\link with fig01.png and fig02.png for the image-link page.
void MakeLinkFolder() {
  // A failed ASSERT leaves only this helper, and the calling test goes on.
  ASSERT_TRUE(platform::CreateFolders(u"D:\\link"));
  for (const char16_t* name : {u"fig01.png", u"fig02.png"})
    ASSERT_TRUE(platform::WriteFileAtomic(u"D:\\link\\" + std::u16string(name), "bytes"));
}

// Image-link mode writes a page of links next to the images and inserts nothing into the document.
// The names fig01 and fig02 share "fig0", whose digit is dropped, so the proposed page is
// figHtml.htm.
TEST(ImagePasteEngine, ImageLinkPageCommand) {
  PasteSession s(u"本文");  // never asked about in image-link mode
  MakeLinkFolder();
  s.ui.AnswerFileDialog(u"D:\\link\\fig01.png");
  s.ui.Answer(260, u"#1");
  s.ui.Answer(63000, u"");      // the proposed page name
  s.ui.Answer(61000, u"はい");  // view the page
  s.ui.Answer(61000, u"OK");
  PasteImageSeriesHtmlCommand(s.h.Api());
  EXPECT_THAT(s.ui.Errors(), IsEmpty());
  // There are no FigInsert and no undo events. The screen and status bar events still frame the
  // work, and the log names the page and speaks of links instead of pastes.
  EXPECT_THAT(s.h.events,
              ElementsAre("ScreenUpdate(0)", "StatusBarOut(, 0)", "ScreenUpdate(-1)",
                          "DocAdd(varnoke ログ情報（イメージの貼付け_Html作成）\rフォルダ；D:\\link\r"
                          "作成したHtmlファイル；D:\\link\\figHtml.htm\rリンクしたファイルの拡張子；png\r"
                          "計2枚のイメージファイルを、以下の順にリンクしました。\r"
                          "fig01.png を、【図１】 としてリンクしました。\rfig02.png を、【図２】 としてリンクしました。\r)"));
  // The page is written in Shift-JIS with CRLF line ends. The second byte of a character can be an
  // ordinary letter, so \x82P is the single character １. The image links hold bare file names,
  // which resolve because the page lies in the same folder.
  EXPECT_EQ(platform::ReadFileBytes(u"D:\\link\\figHtml.htm").bytes,
            "<HTML>\r\n<HEAD></HEAD>\r\n<BODY>\r\n\x81y\x8F\x91\x97\xDE\x96\xBC\x81z\x90}\x96\xCA<BR>\r\n"
            "\x81y\x90}\x82P\x81z<BR>\r\n<IMG SRC=\"fig01.png\"><BR>\r\n"
            "\x81y\x90}\x82Q\x81z<BR>\r\n<IMG SRC=\"fig02.png\"><BR>\r\n</BODY>\r\n</HTML>\r\n\r\n");
  EXPECT_THAT(s.Shown(), Contains(HasSubstr("2つのイメージファイルへのリンクを含むHtmlファイル[figHtml.htm]を作成しました。")));
  // Answering はい to the viewing question opens the finished page through the shell.
  EXPECT_THAT(s.Shown(), Contains("shell: open \"D:\\link\\figHtml.htm\""));
  EXPECT_EQ(S(s.ui.LastFileDialog()->title), "HTMLタグを挿入したいイメージファイルを任意に１つ指定してください - varnoke");
}

// Former fault: a page that could not be written was still announced as
// created, with its log.
TEST(ImagePasteEngine, AnImageLinkPageThatCannotBeWrittenIsReported) {
  PasteSession s;
  MakeLinkFolder();
  s.ui.AnswerFileDialog(u"D:\\link\\fig01.png");
  s.ui.Answer(260, u"#1");
  s.ui.Answer(63000, u"");
  // Nothing can be written: neither the folder of the chosen image nor the
  // choices of dialog 260 are kept, and the user is told of each.
  s.ui.Answer(61000, u"OK");
  // Three messages need an OK: one for the folder, one for the choices of dialog 260 and one for
  // the page itself.
  s.ui.Answer(61000, u"OK");
  s.ui.Answer(61000, u"OK");
  // Switched on only after the session and the link folder exist, since both write files of their
  // own. With 0 the very first write already fails.
  platform::SimulateWriteFailureAfter(0);
  PasteImageSeriesHtmlCommand(s.h.Api());
  // The setting is made by a free function and is not tied to the session, so it has to be reset
  // before other tests write files.
  platform::SimulateWriteFailureAfter(std::nullopt);
  EXPECT_THAT(s.ui.Errors(), IsEmpty());
  // The captions tell the two settings messages apart: this one belongs to the remembered folder,
  // the next one to the series settings.
  EXPECT_THAT(s.Shown(), Contains(HasSubstr("イメージファイルの貼付け | 次のファイルに書き込めなかったため、設定を保存できませんでした")));
  EXPECT_THAT(s.Shown(), Contains(HasSubstr("イメージの連続貼付けの設定 | 次のファイルに書き込めなかったため、設定を保存できませんでした")));
  // Screen updating is switched back on although the page failed, and no log is added.
  EXPECT_THAT(s.h.events, ElementsAre("ScreenUpdate(0)", "StatusBarOut(, 0)", "ScreenUpdate(-1)"));
  EXPECT_THAT(s.Shown(), Contains(HasSubstr("Htmlファイル[D:\\link\\figHtml.htm]を書き込むことができませんでした。")));
  EXPECT_THAT(s.Shown(), Not(Contains(HasSubstr("作成しました"))));
  EXPECT_FALSE(platform::PathExists(u"D:\\link\\figHtml.htm"));
}

// The prompt for the page name comes after the settings dialog and before the first event.
// Cancelling there leaves the document untouched, but the confirmed settings stay saved.
TEST(ImagePasteEngine, ThePageNamePromptCancelled) {
  PasteSession s;
  MakeLinkFolder();
  s.ui.AnswerFileDialog(u"D:\\link\\fig01.png");
  s.ui.Answer(260, u"#1");
  s.ui.Answer(63000, u"キャンセル");
  s.ui.Answer(61000, u"OK");
  PasteImageSeriesHtmlCommand(s.h.Api());
  EXPECT_THAT(s.ui.Errors(), IsEmpty());
  EXPECT_THAT(s.h.events, IsEmpty());
  EXPECT_THAT(s.Shown(), Contains(HasSubstr("Html生成処理はキャンセルされました。")));
  EXPECT_EQ(s.Setting(u"NumCode"), "1");  // the settings dialog was confirmed
}

}  // namespace
