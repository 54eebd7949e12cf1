// The numeral table's XML file and page on the real kernel: the offered name, the abstract, refusals, scope, name, text form and a failed write.
#include "numeraltable/commands/FugouhyouHtml.h"
#include "numeraltable/commands/FugouhyouXml.h"
#include "numeraltable/commands/SavedTableRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/ui/OutputFileSpec.h"
#include "platform/com/Bstr.h"
#include "platform/os/FileSystem.h"
#include "tests/numeraltable/commands/TableCommandFixture.h"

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

// ScriptedUi knows a dialog by this number: Answer() takes it to say which dialog the reply is
// for, and Shown() lists the same numbers in the order the dialogs came up.
constexpr int kNamePrompt = 63000;
constexpr int kMessageBox = 61000;

// Paragraphs 1 and 2 with three numerals; 請求項１ is no numeral.
constexpr char kDocument[] =
    "【書類名】明細書\r【０００１】\r　基板１０と、支持台２０とがある。\r【０００２】\r"
    "　ピン３０は請求項１の基板１０を貫通する。\r";

// Adds to the fixture a document that has a folder and a name, which both commands ask for before
// they do any work. Tests queue their answers in ui first and then run the command, since nothing
// can be answered once it is running.
class SavedTablesTest : public TableCommandTest {
 protected:
  // A saved document D:\doc\特許願.DOCX (the folder exists unless `folderOnDisk` is false).
  void Save(bool folderOnDisk = true) {
    // With `folderOnDisk` false the document still claims D:\doc, so the command passes its
    // saved-document check and fails only when it writes.
    if (folderOnDisk) {
      ASSERT_TRUE(platform::CreateFolders(u"D:\\doc"));
    }
    h.Object().put_DocFolder(platform::Bstr(u"D:\\doc").Get());
    h.Object().put_DocName(platform::Bstr(u"特許願.DOCX").Get());
  }
  // The name prompt keeps the offered name; No to opening; OK to the end.
  void AcceptName() {
    // Both boxes have the same number, so their answers are used in the order queued: the question
    // about opening the file takes いいえ and the closing notice takes OK. Anything a run asks
    // earlier under that number must be queued before this call.
    ui.Answer(kNamePrompt, {platform::ClickId(IDOK)});
    ui.Answer(kMessageBox, u"いいえ");
    ui.Answer(kMessageBox, u"OK");
  }
  // Binary mode keeps the byte order mark and CR LF as they are on disk, so tests can compare
  // them. A file that cannot be opened gives an empty string, which then fails the caller's
  // expectation.
  static std::string File(const char16_t* path) {
    std::ifstream in(platform::HostPath(path), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

}  // namespace

// Only .doc and .docx are dropped, in either case; .docm and .rtf stay in the name. The underscore
// belongs to a document that has a name: ".docx" leaves an empty stem and gives "_fugouinfo.xml",
// while an empty name gives the bare ending.
TEST(SavedTables, OfferedNameDropsOnlyAWordExtension) {
  const struct {
    const char16_t* docName;
    const char* offered;
  } cases[] = {
      {u"特許願.DOCX", "特許願_fugouinfo.xml"},
      {u"a.Doc", "a_fugouinfo.xml"},
      {u"report.rtf", "report.rtf_fugouinfo.xml"},
      {u"a.docm", "a.docm_fugouinfo.xml"},
      {u"noextension", "noextension_fugouinfo.xml"},
      {u".docx", "_fugouinfo.xml"},
      {u"", "fugouinfo.xml"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(S(c.docName));
    EXPECT_EQ(S(OfferedTableFileName(c.docName, u"fugouinfo.xml")), c.offered);
  }
  EXPECT_EQ(S(OfferedTableFileName(u"特許願.docx", u"fugouinfo_d.html")), "特許願_fugouinfo_d.html");
}

// Former fault: with a 249-character document name the XML file and the
// sortable page were both offered as the same 100 characters, without
// extension, and the page overwrote the XML file.
TEST(SavedTables, ALongDocumentNameKeepsEachCommandsEnding) {
  // 244 characters plus ".docx" make 249. Without the extension, "_fugouinfo.xml" (14) would bring
  // the name to 258, so the stem is cut to 86 to give 86 + 14 = 100. The page's ending has 17
  // characters and leaves 83.
  const std::u16string doc = std::u16string(244, u'願') + u".docx";
  const std::u16string xml = OfferedTableFileName(doc, u"fugouinfo.xml");
  const std::u16string page = OfferedTableFileName(doc, u"fugouinfo_d.html");
  EXPECT_EQ(xml, std::u16string(86, u'願') + u"_fugouinfo.xml");
  EXPECT_EQ(page, std::u16string(83, u'願') + u"_fugouinfo_d.html");
  // Both names fill the prompt's limit exactly, so the stem loses no more than it must.
  EXPECT_EQ(xml.size(), kFileNameInputLimit);
  EXPECT_EQ(page.size(), kFileNameInputLimit);
}

// Half-width and full-width spaces may stand between 【書類名】 and 要約書. The end is the last 【選択図】, so
// in the second case the earlier one stays in the text with its "b". If either mark is missing the
// result is empty.
TEST(SavedTables, AbstractIsWhatLiesBetweenItsHeadingAndTheLastChosenFigure) {
  const struct {
    const char* whole;
    const char* abstract;
  } cases[] = {
      {"【書類名】明細書\r本文\r【書類名】　要約書\r【要約】\r基板１０。\r【選択図】図１\r", "\r【要約】\r基板１０。\r"},
      {"【書類名】要約書【要約】a【選択図】b【選択図】c", "【要約】a【選択図】b"},
      {"【書類名】 　要約書x【選択図】", "x"},
      {"【書類名】要約書\r基板１０。\r", ""},  // no chosen figure after it
      {"【書類名】明細書\r【選択図】", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.whole);
    EXPECT_EQ(S(AbstractText(U(c.whole))), c.abstract);
  }
}

TEST(SavedTables, RefusalsShowTheirRunsMessagesAndWriteNothing) {
  using Run = void (*)(KernelApi&);
  // Lambdas without captures convert to plain function pointers, which lets one table hold both
  // commands under the type Run.
  const Run xml = [](KernelApi& k) { CreateFugouhyouXmlCommand(k); };
  const Run page = [](KernelApi& k) { CreateFugouhyouHtmlCommand(k); };
  const struct {
    const char* name;
    Run run;
    bool saved;
    const char* whole;
    const char* box;
  } cases[] = {
      {"xml, never saved", xml, false, kDocument,
       "msgbox: 符号表XMLの作成 | 簡易符号表XML作成は、Word文書を保存してから実行する必要があります。 | OK*, ヘルプ"},
      {"page, never saved", page, false, kDocument,
       "msgbox: 簡易符号表HTML(DragDrop版)の作成 | 符号表HTML作成は、Word文書を保存してから実行する必要があります。"},
      {"xml, empty document", xml, true, "\r",
       "msgbox: 符号表XMLの作成 | 文書に何も入力されていない状態では、符号表XMLファイルの作成を行うことはできません。"},
      {"page, empty document", page, true, "\r",
       "msgbox: 簡易符号表HTML(DragDrop版)の作成 | 文書に何も入力されていない状態では、符号表HTMLファイルの作成を"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own kernel and user, so events, transcript lines and unused answers cannot
    // pass from one case to the next.
    KernelHarness k;
    // The fixture's SetUp does this for the TEST_F cases; a plain TEST has to do it itself.
    k.Object().put_DelTextHidden(-1);
    platform::ScriptedUi ui;
    // The unsaved cases leave folder and name unset, and that alone makes the command refuse:
    // their text is the full kDocument, which is not empty.
    if (c.saved) {
      ASSERT_TRUE(platform::CreateFolders(u"D:\\doc"));
      k.Object().put_DocFolder(platform::Bstr(u"D:\\doc").Get());
      k.Object().put_DocName(platform::Bstr(u"a.docx").Get());
    }
    k.SetCaretText(u"", U(c.whole));
    ui.Answer(kMessageBox, u"OK");
    c.run(k.Api());
    EXPECT_THAT(ui.Errors(), IsEmpty());
    // Exactly one transcript line means that no name prompt followed the refusal. Only the
    // beginning is compared, so a case may leave out the rest of the text and the buttons.
    EXPECT_THAT(ui.TranscriptLines(), ElementsAre(StartsWith(c.box)));
    EXPECT_THAT(k.events, IsEmpty());
    // Both names that a.docx would be offered are checked in every case, whichever command ran.
    EXPECT_FALSE(std::filesystem::exists(platform::HostPath(u"D:\\doc\\a_fugouinfo.xml")));
    EXPECT_FALSE(std::filesystem::exists(platform::HostPath(u"D:\\doc\\a_fugouinfo_d.html")));
  }
}

TEST_F(SavedTablesTest, TheCommandWritesTheOfferedFileAndEnds) {
  Save();
  h.SetCaretText(u"", U(kDocument));
  AcceptName();
  CreateFugouhyouXmlCommand(h.Api());
  EXPECT_THAT(ui.Errors(), IsEmpty());
  // The "(1)" in the transcript is IDOK, the value the box returned.
  EXPECT_THAT(Boxes(), ElementsAre(StartsWith("msgbox: 符号表XMLの生成 | 符号表XMLファイルを作成しました。実際に閲覧しますか？ | はい*, いいえ, ヘルプ"),
                                   "msgbox:  | 符号表XML作成処理が終了しました。 | OK* -> OK (1)"));
  const std::string file = File(u"D:\\doc\\特許願_fugouinfo.xml");
  EXPECT_THAT(file, StartsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<fugouinfo>\r\n"));
  // The numeral is written in half-width digits as 10, while expressionfugou keeps the １０ of the
  // text. Numeral 30 first stands under 【０００２】, hence 0002. The １ of 請求項１ must not give an entry.
  EXPECT_THAT(file, AllOf(HasSubstr("      <fugou>10</fugou>\r\n      <element>基板</element>\r\n"
                                    "      <expressionfugou>１０</expressionfugou>\r\n"
                                    "      <firstappearance>0001</firstappearance>\r\n"
                                    "      <expression>基板１０</expression>\r\n    </info>\r\n"),
                          HasSubstr("<fugou>30</fugou>"), HasSubstr("<firstappearance>0002</firstappearance>"),
                          Not(HasSubstr("<fugou>1</fugou>"))));
  EXPECT_THAT(h.events, IsEmpty());
}

TEST_F(SavedTablesTest, CancellingTheNameOrTheScopeWritesNothing) {
  // The folder has to exist here, because is_empty at the end throws for a path that is missing.
  Save();
  h.SetCaretText(u"", U(kDocument));
  // Three runs share one kernel and one user. Cancelling the name is followed by a notice that
  // needs its own OK; cancelling the scope question ends the run with no further box.
  ui.Answer(kNamePrompt, {platform::ClickId(IDCANCEL)});
  ui.Answer(kMessageBox, u"OK");
  CreateFugouhyouXmlCommand(h.Api());
  ui.Answer(kNamePrompt, {platform::ClickId(IDCANCEL)});
  ui.Answer(kMessageBox, u"OK");
  CreateFugouhyouHtmlCommand(h.Api());
  // A selection whose scope question is cancelled: no name is asked.
  h.SetSelection(u"前", u"基板１０", u"後\r");
  ui.Answer(kMessageBox, u"キャンセル");
  CreateFugouhyouXmlCommand(h.Api());
  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_THAT(Boxes(), ElementsAre("msgbox:  | 符号表XMLの作成処理はキャンセルされました。 | OK* -> OK (1)",
                                   "msgbox:  | 簡易符号表HTML(DragDrop版)の作成処理はキャンセルされました。 | OK* -> OK (1)",
                                   HasSubstr("-> キャンセル")));
  // The last number stands alone, without a kNamePrompt before it: the scope is settled before a
  // name is asked for.
  EXPECT_EQ(ui.Shown(), (std::vector<int>{kNamePrompt, kMessageBox, kNamePrompt, kMessageBox, kMessageBox}));
  EXPECT_TRUE(std::filesystem::is_empty(platform::HostPath(u"D:\\doc")));
}

TEST_F(SavedTablesTest, ASelectionIsUsedWithoutTheParagraphCheck) {
  Save();
  // Out of sequence around the selection, and inside it 【０００５】 then 【０００７】.
  h.SetSelection(u"【０００１】\r【０００３】\r", u"【０００５】\r基板１０。\r【０００７】\rピン３０。\r", u"支持台２０。\r");
  // Queued ahead of AcceptName() because the scope question is the first message box of this run;
  // in the other order it would be given いいえ.
  ui.Answer(kMessageBox, u"はい");
  AcceptName();
  CreateFugouhyouXmlCommand(h.Api());
  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_THAT(Boxes(), Not(Contains(HasSubstr("段落番号チェック"))));
  const std::string file = File(u"D:\\doc\\特許願_fugouinfo.xml");
  // Numeral 20 stands only after the selection. Inside it 【０００５】 is the first paragraph number and
  // 【０００７】 the second, so 10 is given 0001 and 30 is given 0002, not the numbers printed in the
  // text.
  EXPECT_THAT(file, AllOf(HasSubstr("<fugou>10</fugou>"), HasSubstr("<fugou>30</fugou>"),
                          Not(HasSubstr("<fugou>20</fugou>"))));
  // First appearances count the paragraph numbers inside the selection.
  EXPECT_THAT(file, AllOf(HasSubstr("<firstappearance>0001</firstappearance>"),
                          HasSubstr("<firstappearance>0002</firstappearance>")));
}

TEST_F(SavedTablesTest, AFailedWriteIsReportedInsteadOfOfferedToOpen) {
  Save(/*folderOnDisk=*/false);
  h.SetCaretText(u"", U(kDocument));
  // AcceptName() does not fit here: a failed write shows a single box, with neither the question
  // about opening nor the closing notice.
  ui.Answer(kNamePrompt, {platform::ClickId(IDOK)});
  ui.Answer(kMessageBox, u"OK");
  CreateFugouhyouHtmlCommand(h.Api());
  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_THAT(Boxes(), ElementsAre(AllOf(StartsWith("msgbox: 符号表HTML(DragDrop版)の作成 | "
                                                    "簡易符号表HTMLファイル(DragDrop版)を書き込むことができませんでした。"),
                                         HasSubstr("D:\\doc\\特許願_fugouinfo_d.html"))));
  // A "shell:" line would mean that something had been opened although no file was written.
  EXPECT_THAT(ui.TranscriptLines(), Not(Contains(StartsWith("shell:"))));
}

TEST_F(SavedTablesTest, TheTextFormGoesToTheCallerAndARefusalLeavesItAlone) {
  // Never saved: the message, and the caller's text as it was.
  h.SetCaretText(u"", U(kDocument));
  // The only answer in this test. The three later calls show no dialog, which the check of Shown()
  // at the end confirms.
  ui.Answer(kMessageBox, u"OK");
  // A value set beforehand shows that a refusal leaves the caller's string untouched instead of
  // clearing it.
  std::u16string result = u"as before";
  CreateFugouhyouXmlFromHtml(h.Api(), kFugouXmlText, result);
  EXPECT_EQ(S(result), "as before");

  // Comes after the first call, which depends on the document having no folder or name yet.
  Save();
  // A selection is not asked about: the whole text, LF between the lines.
  h.SetSelection(u"【書類名】明細書\r【０００１】\r　", u"基板１０", u"と支持台２０。\r【書類名】要約書\r　ピン３０。\r【選択図】図１\r");
  std::u16string whole;
  CreateFugouhyouXmlFromHtml(h.Api(), kFugouXmlText, whole);
  // Unlike the file, the text form has no byte order mark and uses LF. The filename element holds
  // test.docx although DocName was set to 特許願.DOCX, so it is not taken from DocName.
  EXPECT_THAT(S(whole), StartsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<fugouinfo>\n  <filename>test.docx</filename>\n"));
  EXPECT_THAT(S(whole), AllOf(HasSubstr("<fugou>10</fugou>"), HasSubstr("<fugou>30</fugou>"), Not(HasSubstr("\r")),
                              testing::EndsWith("</fugouinfo>")));
  std::u16string abstract;
  // The last argument, 1, limits the table to the abstract: ピン３０ lies between 【書類名】要約書 and 【選択図】,
  // while 基板１０ stands before that heading.
  CreateFugouhyouXml(h.Api(), kFugouXmlText, abstract, 1);
  EXPECT_THAT(S(abstract), AllOf(HasSubstr("<fugou>30</fugou>"), Not(HasSubstr("<fugou>10</fugou>"))));
  EXPECT_THAT(ui.Shown(), ElementsAre(kMessageBox));
  EXPECT_TRUE(std::filesystem::is_empty(platform::HostPath(u"D:\\doc")));
}

TEST_F(SavedTablesTest, ThePageWritesTheBuildLogWhenTheLogIsOn) {
  Save();
  // With the switch on, the run ends with one more message box, so a third answer is queued after
  // the two of AcceptName().
  h.SetSetting(u"InternalLog", u"LogSwitch", u"1");
  h.SetCaretText(u"", U(kDocument));
  AcceptName();
  ui.Answer(kMessageBox, u"いいえ");  // not to open the log
  CreateFugouhyouHtmlCommand(h.Api());
  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_THAT(Boxes().back(), StartsWith("msgbox: FugouTableCreate | "));
  const std::string page = File(u"D:\\doc\\特許願_fugouinfo_d.html");
  // The three numerals are 10, 20 and 30. As in the XML, the cell shows the numeral in half-width
  // digits.
  EXPECT_THAT(page, HasSubstr("<div>3個の符号が検出されています。</div>\r\n<table>\r\n<tbody>\r\n"
                              "<tr class=\"ui-state-default\">\r\n<td>基板</td>\r\n<td>10</td>\r\n<td>data</td>\r\n</tr>\r\n"));
  // Only the beginning of the log's name is fixed here, so the folder is searched for it. The `||`
  // keeps an earlier hit when later entries do not match.
  bool logged = false;
  for (const auto& e : std::filesystem::directory_iterator(platform::HostPath(u"C:\\dot"))) {
    logged = logged || e.path().filename().string().starts_with("vnkt_DebugLog_");
  }
  EXPECT_TRUE(logged);
}
