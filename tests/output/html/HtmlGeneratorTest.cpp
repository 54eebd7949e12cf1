// The HTML export run on the real kernel: questions, file name, files, stored answers, refusals and failed writes.
#include "output/html/HtmlGenerator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/store/IniFile.h"
#include "output/html/HtmlDocumentText.h"
#include "platform/com/Bstr.h"
#include "platform/os/CodePage.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"
#include "tests/support/TranscriptFilter.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing_text::S;
using testing_text::U;

namespace {

constexpr int kNamePrompt = 63000;
constexpr int kMessageBox = 61000;

// Two paragraphs, underline, both italic spellings, a character outside code
// page 932, a page break and empty lines before the claims.
constexpr char kSource[] =
    "【書類名】明細書<BR>\r【０００１】<BR>\r　<U>基板</U>１０と<I>ｘ</I>と<i>y</i>。€<BR>\r\f<BR>\r<BR>\r"
    "【書類名】特許請求の範囲<BR>\r【請求項１】<BR>\r　装置。<BR>\r";
// The same document as Word's plain text (what the numeral XML is built from).
constexpr char kWholeText[] =
    "【書類名】明細書\r【０００１】\r　基板１０とｘとy。€\r\f\r\r【書類名】特許請求の範囲\r【請求項１】\r　装置。\r";

// With a drawings document whose figure the stand-in engine links.
constexpr char kFigureSource[] =
    "【書類名】明細書<BR>\r【０００１】<BR>\r　基板１０。<BR>\r【書類名】図面<BR>\r【図１】<BR>\r";
constexpr char kFigureWhole[] = "【書類名】明細書\r【０００１】\r　基板１０。\r【書類名】図面\r【図１】\r";

class HtmlGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Object().put_DelTextHidden(-1);
    testing_patterns::StorePreparedPatterns(h.Api().MPatternObject(), u"C:\\dot");
    Save(u"D:\\doc", u"Mydoc.docx");
  }

  // The document saved as folder\name (the folder made when `onDisk`).
  void Save(const char16_t* folder, const char16_t* name, bool onDisk = true) {
    if (onDisk) {
      ASSERT_TRUE(platform::CreateFolders(folder));
    }
    h.Object().put_DocFolder(platform::Bstr(folder).Get());
    h.Object().put_DocName(platform::Bstr(name).Get());
  }

  void Generate(const char* source, std::int32_t type, bool withXml, const char* whole = kWholeText) {
    h.SetCaretText(U(whole), u"");
    EXPECT_TRUE(GenerateHtml(h.Api(), U(source), type, withXml, Engine()));
  }

  // The stand-in engine: one figure, D:\doc\image\fig1.png.
  ImageLinkSource Engine() {
    return [this](const ImageLinkRequest& r) {
      requests.push_back(r);
      return std::u16string(
          u"<HTML>\n<HEAD></HEAD>\n<BODY>\n【書類名】図面<BR>\n【図１】<BR>\n<IMG SRC=\"D:\\doc\\image\\fig1.png\"><BR>\n"
          u"</BODY>\n</HTML>\n");
    };
  }
  static void MakeFigure() {
    ASSERT_TRUE(platform::CreateFolders(u"D:\\doc\\image"));
    std::ofstream(platform::HostPath(u"D:\\doc\\image\\fig1.png"), std::ios::binary) << "\x89PNG-bytes";
  }

  // The offered name kept, and the answers of the boxes that follow, in order.
  void AnswerName() { ui.Answer(kNamePrompt, {platform::ClickId(IDOK)}); }
  void AnswerBoxes(std::initializer_list<const char16_t*> answers) {
    for (const char16_t* a : answers) ui.Answer(kMessageBox, a);
  }

  static std::string File(const char16_t* path) {
    std::ifstream in(platform::HostPath(path), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::u16string Stored(std::u16string_view key) const {
    CIniFile ini(h.SettingsPath());
    return ini.GetLongString4(u"HtmlCreate", key, u"(none)");
  }
  std::u16string StoredShort(std::u16string_view key) const {
    CIniFile ini(h.SettingsPath());
    return ini.GetLongString(u"HtmlCreate", key, u"(none)");
  }
  std::vector<std::string> Boxes() const { return LinesStartingWith(ui, "msgbox:"); }
  std::vector<std::string> StatusTexts() const {
    std::vector<std::string> out;
    for (const std::string& e : h.events)
      if (e.rfind("StatusBarOut(", 0) == 0) out.push_back(e);
    return out;
  }

  KernelHarness h;
  platform::ScriptedUi ui;
  std::vector<ImageLinkRequest> requests;
};

}  // namespace

TEST_F(HtmlGeneratorTest, HtmlFileWithoutItalicIsWrittenAndOffered) {
  AnswerBoxes({u"いいえ"});  // italic: leave it out
  AnswerName();
  AnswerBoxes({u"はい", u"OK"});
  Generate(kSource, 0, false);
  EXPECT_TRUE(ui.Errors().empty());

  std::u16string body =
      u"【書類名】明細書<BR>\r\n【０００１】<BR>\r\n　<U>基板</U>１０とｘと<i>y</i>。€<BR>\r\n"
      u"【書類名】特許請求の範囲<BR>\r\n【請求項１】<BR>\r\n　装置。<BR>\r\n";
  std::string expected = platform::Utf16ToAnsi(
      u"<HTML>\r\n<HEAD>\r\n<META http-equiv=\"Content-Type\" content=\"text/html; charset=shift_jis\">\r\n"
      u"<META name=\"generater\" content=\"varnoke html generate module\">\r\n<TITLE>\r\n</TITLE>\r\n</HEAD>\r\n"
      u"<BODY>\r\n" + body + u"</BODY>\r\n</HTML>\r\n");
  expected.replace(expected.find('?'), 1, "&#8364;");
  EXPECT_EQ(File(u"D:\\doc\\Mydoc_html.htm"), expected);

  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_THAT(boxes[0], AllOf(HasSubstr("msgbox: HTMLの作成 | 現在の文書に、斜体で装飾されている文字が見つかりました。"),
                              HasSubstr("はい, いいえ*, キャンセル, ヘルプ -> いいえ")));
  EXPECT_THAT(boxes[1], HasSubstr("msgbox: HTML作成 | HTMLファイルを作成しました。実際に閲覧しますか？"));
  EXPECT_THAT(boxes[2], HasSubstr("msgbox: HTMLの作成 | HTML作成処理が終了しました。 | OK*"));
  EXPECT_THAT(ui.TranscriptLines(), Contains("shell: open \"D:\\doc\\Mydoc_html.htm\""));
  EXPECT_THAT(StatusTexts(), ElementsAre("StatusBarOut(HTMLを作成しています..., 0)", "StatusBarOut(, 0)",
                                         "StatusBarOut(, 0)"));
  EXPECT_TRUE(requests.empty());  // no heading to link
  EXPECT_EQ(S(StoredShort(u"Mhtxu_TargetSource_DocName")), "(none)");  // only archives with XML store
}

TEST_F(HtmlGeneratorTest, RefusalsAndCancelsWriteNothing) {
  const struct {
    const char* name;
    const char* source;
    std::int32_t type;
    bool withXml;
    std::vector<const char16_t*> boxes;
    bool namePrompt;  // the name prompt is shown (and cancelled)
    const char* lastBox;
  } cases[] = {
      {"empty document", "<BR>\r", 0, false, {u"OK"}, false, "空の文書からは、HTMLを作成することはできません。"},
      {"italic cancelled", kSource, 1, false, {u"キャンセル", u"OK"}, false, "アーカイブHTML生成処理はキャンセルされました。"},
      {"name cancelled", "a<BR>\r", 0, false, {u"OK"}, true, "HTML作成処理はキャンセルされました。"},
      {"re-creation, nothing stored", "a<BR>\r", 2, true, {u"OK"}, false,
       "アーカイブMHTMLの再作成が指示されましたが、直前にアーカイブMHTMLを作った元のWord文書と、このWord文書が異なります。"
       "アーカイブHTMLを作成することはできません。"},
      {"paragraph break with numeral XML", "【０００２】<BR>\r", 1, true, {u"OK"}, false,
       "処理のために段落番号をチェックしましたが、最初の段落番号が【０００２】となってしまっています。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ScriptedUi scripted;
    if (c.namePrompt) scripted.Answer(kNamePrompt, u"escape");
    for (const char16_t* a : c.boxes) scripted.Answer(kMessageBox, a);
    h.SetCaretText(U(c.source), u"");
    EXPECT_TRUE(GenerateHtml(h.Api(), U(c.source), c.type, c.withXml, Engine()));
    EXPECT_TRUE(scripted.Errors().empty());
    EXPECT_EQ(scripted.PendingAnswers(), 0u);
    const auto boxes = LinesStartingWith(scripted, "msgbox:");
    ASSERT_FALSE(boxes.empty());
    EXPECT_THAT(boxes.back(), HasSubstr(c.lastBox));
  }
  EXPECT_THAT(platform::ListFolder(u"D:\\doc"), IsEmpty());
}

// Without numeral XML the user may go on past a break in the paragraph numbers.
TEST_F(HtmlGeneratorTest, WithoutNumeralXmlAParagraphBreakMayBePassed) {
  AnswerBoxes({u"OK"});  // go on
  AnswerName();
  AnswerBoxes({u"いいえ", u"OK"});
  Generate("【０００２】<BR>\r", 0, false, "【０００２】\r");
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_THAT(Boxes().front(), HasSubstr("OK, キャンセル*"));
  EXPECT_NE(File(u"D:\\doc\\Mydoc_html.htm").find(platform::Utf16ToAnsi(u"【０００２】")), std::string::npos);
}

// An empty source is no empty document: the file gets an empty body.
TEST_F(HtmlGeneratorTest, EmptySourceGivesAnEmptyBody) {
  Save(u"D:\\doc", u"");
  AnswerName();
  AnswerBoxes({u"いいえ", u"OK"});
  Generate("", 0, false, "\r");
  EXPECT_EQ(File(u"D:\\doc\\html.htm").substr(File(u"D:\\doc\\html.htm").find("<BODY>")),
            "<BODY>\r\n</BODY>\r\n</HTML>\r\n");
}

// A file that cannot be written is reported with its path: no offer to open
// it, no closing "作成処理が終了しました", no stored answers.
TEST_F(HtmlGeneratorTest, AFailedWriteIsReportedNotOffered) {
  const struct {
    const char* name;
    std::int32_t type;
    bool withXml;
    bool imageMissing;
  } cases[] = {
      {"html, folder gone", 0, false, false},
      {"archive, folder gone", 1, true, false},
      {"archive, image unreadable", 1, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ScriptedUi scripted;
    if (c.imageMissing) {
      Save(u"D:\\doc", u"Mydoc.docx");  // the engine's figure is not there
    } else {
      Save(u"D:\\gone", u"Mydoc.docx", false);
    }
    scripted.Answer(kNamePrompt, {platform::ClickId(IDOK)});
    scripted.Answer(kMessageBox, c.imageMissing ? u"はい" : u"いいえ");  // link the figures?
    scripted.Answer(kMessageBox, u"OK");  // the failure (the writer's for an image)
    scripted.Answer(kMessageBox, u"OK");  // the error closing
    h.SetCaretText(U(kFigureWhole), u"");
    EXPECT_TRUE(GenerateHtml(h.Api(), U(kFigureSource), c.type, c.withXml, Engine()));
    EXPECT_TRUE(scripted.Errors().empty());
    const auto boxes = LinesStartingWith(scripted, "msgbox:");
    ASSERT_GE(boxes.size(), 2u);
    if (c.imageMissing) {
      EXPECT_THAT(boxes[boxes.size() - 2], HasSubstr("Mhtml作成エラー"));
      EXPECT_EQ(platform::ReadFileBytes(u"D:\\doc\\Mydoc_html.mht").status, platform::ReadStatus::NotFound);
    } else {
      EXPECT_THAT(boxes[boxes.size() - 2],
                  AllOf(HasSubstr("ファイルを書き込むことができませんでした。フォルダーとファイルを確認して下さい。"),
                        HasSubstr("D:\\gone\\Mydoc_html.")));
    }
    EXPECT_THAT(boxes.back(), HasSubstr("エラーが発生したので、HTMLの作成を中止しました。"));
    EXPECT_THAT(boxes, Not(Contains(HasSubstr("ファイルを作成しました"))));
    EXPECT_THAT(boxes, Not(Contains(HasSubstr("作成処理が終了しました"))));
    EXPECT_EQ(S(StoredShort(u"Mhtxu_TargetSource_DocName")), "(none)");
  }
}

// Former fault: answers that could not be stored were dropped without a
// word, and a later re-creation refused the document as another one. The
// archive is written; the user is told that the answers were not kept.
TEST_F(HtmlGeneratorTest, AnswersThatCannotBeStoredAreToldOf) {
  MakeFigure();
  // The settings file cannot be replaced: a folder stands in its place.
  std::filesystem::remove(platform::HostPath(h.SettingsPath()));
  ASSERT_TRUE(platform::CreateFolders(h.SettingsPath()));
  AnswerName();
  AnswerBoxes({u"はい", u"いいえ", u"OK", u"OK"});  // link the figures; do not open; not kept; end
  Generate(kFigureSource, 1, true, kFigureWhole);
  EXPECT_TRUE(ui.Errors().empty()) << S(ui.Errors().empty() ? u"" : ui.Errors()[0]);
  EXPECT_FALSE(File(u"D:\\doc\\Mydoc_html.mht").empty());
  EXPECT_THAT(Boxes(), Contains(HasSubstr("アーカイブHTMLの作成 | 次のファイルに書き込めなかったため、"
                                          "アーカイブMHTMLの再作成に使う回答を保存できませんでした ; /  / "
                                          "C:\\dot\\vnkt_reg.ini")));
  EXPECT_TRUE(Boxes().back().find("作成処理が終了しました") != std::string::npos) << Boxes().back();
}

// A type-1 run with numeral XML stores its answers; the re-creation then asks
// only for the name (and the overwrite) and follows them.
TEST_F(HtmlGeneratorTest, ArchiveWithNumeralXmlStoresItsAnswersAndTheReCreationFollowsThem) {
  MakeFigure();
  const std::string italicFigures = std::string(kFigureSource) + "<I>ｘ</I><BR>\r";
  AnswerBoxes({u"いいえ"});  // italic: leave it out
  AnswerName();
  AnswerBoxes({u"はい", u"いいえ", u"OK"});  // link the figures; do not open; end
  Generate(italicFigures.c_str(), 1, true, kFigureWhole);
  EXPECT_TRUE(ui.Errors().empty());
  ASSERT_EQ(requests.size(), 1u);
  const std::string first = File(u"D:\\doc\\Mydoc_html.mht");
  // The numeral XML of the whole text and of the abstract, and the parameters.
  std::size_t xmlParts = 0;
  for (std::size_t at = first.find("Content-Type: text/xml"); at != std::string::npos;
       at = first.find("Content-Type: text/xml", at + 1)) {
    ++xmlParts;
  }
  EXPECT_EQ(xmlParts, 3u);

  EXPECT_EQ(S(StoredShort(u"Mhtxu_TargetSource_DocFolder")), "D:\\doc");
  EXPECT_EQ(S(StoredShort(u"Mhtxu_TargetSource_DocName")), "Mydoc.docx");
  CIniFile ini(h.SettingsPath());
  EXPECT_FALSE(ini.GetBool(u"HtmlCreate", u"Mhtxu_IncludeItalic", true));
  EXPECT_FALSE(ini.GetBool(u"HtmlCreate", u"Mhtxu_CreateZumenHtml", true));
  EXPECT_THAT(S(Stored(u"Mhtxu_RawHtml_Zu")),
              AllOf(HasSubstr("<@LC@>"), HasSubstr("<IMG SRC<@EQ@>\"*\\image\\fig1.png\">"), Not(HasSubstr("D:\\doc"))));
  // The kinds the run did not handle are stored empty (one empty piece).
  for (const char16_t* key : {u"Mhtxu_RawHtml_Suu0001", u"Mhtxu_RawHtml_Hyou0001", u"Mhtxu_RawHtml_Ka0001"}) {
    EXPECT_EQ(S(ini.GetString(u"HtmlCreate", key, u"(none)")), "") << S(key);
  }

  // A plain archive afterwards leaves them as they are.
  platform::ScriptedUi plain;
  plain.Answer(kNamePrompt, u"63001=plain.mht|OK");
  plain.Answer(kMessageBox, u"OK");    // italic kept
  for (const char16_t* a : {u"はい", u"はい", u"いいえ", u"OK"}) plain.Answer(kMessageBox, a);
  h.SetCaretText(U(kFigureWhole), u"");
  ASSERT_TRUE(GenerateHtml(h.Api(), U(italicFigures), 1, false, Engine()));
  EXPECT_EQ(S(StoredShort(u"Mhtxu_TargetSource_DocName")), "Mydoc.docx");
  EXPECT_FALSE(CIniFile(h.SettingsPath()).GetBool(u"HtmlCreate", u"Mhtxu_IncludeItalic", true));

  platform::ScriptedUi again;
  again.Answer(kNamePrompt, {platform::ClickId(IDOK)});
  again.Answer(kMessageBox, u"はい");  // overwrite
  again.Answer(kMessageBox, u"OK");   // the end
  requests.clear();
  h.SetCaretText(U(kFigureWhole), u"");
  ASSERT_TRUE(GenerateHtml(h.Api(), U(italicFigures), 2, true, Engine()));
  EXPECT_TRUE(again.Errors().empty());
  EXPECT_TRUE(requests.empty());  // the stored fragment, not the engine
  EXPECT_EQ(again.Shown(), (std::vector<int>{kNamePrompt, kMessageBox, kMessageBox}));
  EXPECT_THAT(LinesStartingWith(again, "msgbox:").back(),
              HasSubstr("アーカイブHTMLの作成 | アーカイブHTMLファイルを作成しました。処理が終了しました。"));
  const std::string second = File(u"D:\\doc\\Mydoc_html.mht");
  EXPECT_NE(second.find("Content-Type: image/png"), std::string::npos);
  // The stored answer "no italic" holds: the HTML parts of both runs agree
  // (the archives differ only in their date and boundary).
  const auto htmlPart = [](const std::string& archive) {
    const std::size_t at = archive.find("Content-Type: text/html");
    return archive.substr(at, archive.find("------=", at) - at);
  };
  EXPECT_EQ(htmlPart(second), htmlPart(first));
}

// The stored document is another one: refused before anything is asked.
TEST_F(HtmlGeneratorTest, ReCreationForAnotherDocumentIsRefused) {
  {
    CIniFile ini(h.SettingsPath());
    ini.SetLongString(u"HtmlCreate", u"Mhtxu_TargetSource_DocFolder", u"D:\\doc");
    ini.SetLongString(u"HtmlCreate", u"Mhtxu_TargetSource_DocName", u"mydoc.docx");  // case differs
  }
  AnswerBoxes({u"OK"});
  Generate("【０００２】<BR>\r", 2, true, "【０００２】\r");  // the paragraph check would stop it too
  EXPECT_TRUE(ui.Errors().empty());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_THAT(Boxes()[0], HasSubstr("アーカイブMHTMLの再作成が指示されましたが"));
  EXPECT_TRUE(h.events.empty());
}

TEST_F(HtmlGeneratorTest, OtherTypesAreRefusedUnheard) {
  EXPECT_FALSE(GenerateHtml(h.Api(), u"a<BR>\r", 3, false, Engine()));
  EXPECT_FALSE(GenerateHtml(h.Api(), u"a<BR>\r", -1, true, Engine()));
  EXPECT_TRUE(ui.TranscriptLines().empty());
  EXPECT_TRUE(h.events.empty());
}
