// Saving and loading option files as the user meets them: the dialogs, the files and the reports.
#include "options/file/LoadOptionsCommand.h"
#include "options/file/SaveOptionsCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/store/IniFile.h"
#include "options/file/ExportOptionSet.h"
#include "options/file/OptionFileDialogs.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/Fifo.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using platform::ClickId;
using platform::InspectDialog;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing_text::S;
using testing_text::U;

namespace {

// The UTF-8 byte order mark. Saved files begin with it; a file to be loaded may lack it.
constexpr char kBom[] = "\xEF\xBB\xBF";

// A scripted user who also shows what each file dialog was opened with.
class FileDialogUi : public platform::ScriptedUi {
 public:
  using ScriptedUi::AnswerFileDialog;
  // Copies in the order the dialogs were opened, so a test can still read title, folder, filter
  // and flags after the command has returned.
  std::vector<OPENFILENAMEW> asked;

 protected:
  // Records the request before passing it on, so a cancelled dialog is listed too. This override
  // would hide the base's one-argument AnswerFileDialog, which queues the replies; the
  // using-declaration above keeps that one callable.
  std::optional<std::u16string> AnswerFileDialog(const OPENFILENAMEW& ofn, bool save) override {
    asked.push_back(ofn);
    return ScriptedUi::AnswerFileDialog(ofn, save);
  }
};

class OptionFileCommandsTest : public ::testing::Test {
 protected:
  // Commands are given Windows paths, while the tests reach the same files on the host:
  // D:\opt\a.vnopt is "D/opt/a.vnopt" below the harness's root.
  std::string HostPath(const std::string& windowsTail) const {  // "D/x.vnopt" under the root
    return (h.Root() / windowsTail).string();
  }
  // Reads in binary, so the mark and the line ends count in comparisons. A missing file gives an
  // empty string.
  std::string FileBytes(const std::string& windowsTail) const {
    std::ifstream in(HostPath(windowsTail), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Creates the folders on the way, which the save command does not do. The bytes are written as
  // given, so the caller chooses mark and line ends.
  void WriteFile(const std::string& windowsTail, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(HostPath(windowsTail)).parent_path());
    std::ofstream(HostPath(windowsTail), std::ios::binary) << bytes;
  }
  // Opens the settings file anew on each call and so sees what the command stored. "-" means that
  // the key is absent; no test stores that value itself.
  std::string Get(const char16_t* section, const char16_t* key) {
    CIniFile ini(h.SettingsPath());
    return S(ini.GetString(section, key, u"-"));
  }
  // Leaves out the other transcript lines, such as "dialog: 230", so that tests can count and
  // index the message boxes alone.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const std::string& l : ui.TranscriptLines())
      if (l.rfind("msgbox:", 0) == 0) out.push_back(l);
    return out;
  }

  KernelHarness h;
  FileDialogUi ui;
};

// Wraps the given "Section\Key=value" lines in a well-formed file: mark, signature line, version,
// the lines, end line, all with CR LF. Tests of malformed files write their bytes by hand instead.
std::string OptionFile(const std::vector<std::string>& lines) {
  std::string text = std::string(kBom) + "varnoke_option_data\r\nvarnokeversion=1.0\r\n";
  for (const std::string& l : lines) text += l + "\r\n";
  return text + "end_of_varnoke_option_data\r\n";
}

}  // namespace

TEST_F(OptionFileCommandsTest, OkNeedsATickedGroup) {
  std::vector<bool> enabled;
  // One inspection step, used six times in the script below; each use notes whether OK can be
  // clicked at that moment.
  const auto ok = InspectDialog([&](platform::DialogWindow& d) { enabled.push_back(d.GetDlgItem(IDOK)->enabled); });
  // All groups start ticked. 302 inverts them, so the first click leaves none and disables OK;
  // Enter on the focused box 257 changes nothing. Ticking 264 enables OK again, and it stays
  // enabled through both further inversions: first all but 264, then 264 alone.
  ui.Answer(230, {ok, ClickId(302), ok, platform::FocusItem(257), platform::PressKey(VK_RETURN), ok, ClickId(264),
                  ok, ClickId(302), ok, ClickId(302), ok, ClickId(IDCANCEL)});
  SaveOptionsCommand(h.Api());
  // Inverting all twice gives back the ticks (264 alone) that stood before.
  EXPECT_THAT(enabled, ElementsAre(true, false, false, true, true, true));
  EXPECT_THAT(ui.TranscriptLines(), ElementsAre(StartsWith("dialog: 230 ")));  // Enter did nothing; no file dialog
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(OptionFileCommandsTest, BasicGroupAloneGivesTheExactFile) {
  // This stored value does not appear in the expected file, which shows that the basic group
  // leaves CmdWindowSize out.
  h.SetSetting(u"Option", u"CmdWindowSize", u"3");
  // 302 clears the ticks that are all set at the start, then 257 ticks the basic group alone.
  ui.Answer(230, {ClickId(302), ClickId(257), ClickId(IDOK)});
  ui.AnswerFileDialog(u"D:\\opt\\basic");  // typed without extension
  ui.Answer(61000, u"OK");
  // Must come before the command: a save into a folder that does not exist fails.
  std::filesystem::create_directories(HostPath("D/opt"));
  SaveOptionsCommand(h.Api());
  // The whole file is compared, so the order of the lines counts as well. The test itself sets
  // none of these four keys, yet each is written with a value.
  EXPECT_EQ(FileBytes("D/opt/basic.vnopt"),
            std::string(kBom) +
                "varnoke_option_data\r\nvarnokeversion=1.0\r\n"
                "Option\\SBarOut=2\r\nOption\\AccessKey=JKL;UI7890\r\nOption\\BeginGroup=1,5,7,11\r\n"
                "Option\\CmdWindowFontSize=0\r\nend_of_varnoke_option_data\r\n");
  // The transcript puts " / " where the message has a line break, so "/  /" marks an empty line.
  EXPECT_THAT(Boxes(), ElementsAre("msgbox: 設定ファイルの保存 | 設定の保存が完了しました。以下は保存した内容のログです ; /  / "
                                   "保存先ファイル名 ; D:\\opt\\basic.vnopt /  /   ・基本オプションを保存しました。 /  | "
                                   "OK* -> OK (1)"));
  // The folder of the chosen file is remembered, without its last backslash.
  EXPECT_EQ(Get(u"Option", u"LastAccessFolder"), "D:\\opt");
  ASSERT_EQ(ui.asked.size(), 1u);
  EXPECT_EQ(S(ui.asked[0].initialDir), "C:\\dot");  // DotFolder before the first save
  EXPECT_EQ(S(ui.asked[0].title), "オプション設定を保存するファイル名を指定してください。 - varnoke");
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(OptionFileCommandsTest, TheSaveLogCountsTheFormats) {
  {
    // The block ends the life of this CIniFile before the command works on the same settings.
    CIniFile ini(h.SettingsPath());
    ini.SetLongString(u"Format_Claim", u"01", u"a");
    ini.SetLongString(u"Format_Claim", u"02", u"b");
  }
  // 257 is the basic group and 260 the formats. Two claim formats are stored and none for
  // drawings, hence 2個 and 0個 in the log.
  ui.Answer(230, {ClickId(302), ClickId(257), ClickId(260), ClickId(IDOK)});
  ui.AnswerFileDialog(u"D:\\o.vnopt");
  std::filesystem::create_directories(HostPath("D"));
  ui.Answer(61000, u"OK");
  SaveOptionsCommand(h.Api());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_THAT(Boxes()[0], HasSubstr("保存先ファイル名 ; D:\\o.vnopt /  /   ・基本オプションを保存しました。 /   ・"
                                    "引用入力フォーマットを保存しました（請求項 - 2個 / 図面 - 0個）。 /  |"));
}

TEST_F(OptionFileCommandsTest, CancelInEitherDialogChangesNothing) {
  // Three runs: the group dialog cancelled, then the file dialog of the save, then that of the
  // load. std::nullopt stands for a cancelled file dialog. None of them may show a box or remember
  // a folder.
  ui.Answer(230, {ClickId(IDCANCEL)});
  SaveOptionsCommand(h.Api());
  ui.Answer(230, {ClickId(IDOK)});
  ui.AnswerFileDialog(std::nullopt);
  SaveOptionsCommand(h.Api());
  ui.AnswerFileDialog(std::nullopt);
  LoadOptionsCommand(h.Api());
  EXPECT_THAT(Boxes(), IsEmpty());
  EXPECT_EQ(Get(u"Option", u"LastAccessFolder"), "-");
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(OptionFileCommandsTest, AFailedWriteIsReportedAsAFailure) {
  ui.Answer(230, {ClickId(IDOK)});
  ui.AnswerFileDialog(u"D:\\missing\\folder\\o.vnopt");  // the folder does not exist
  ui.Answer(61000, u"OK");
  SaveOptionsCommand(h.Api());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_THAT(Boxes()[0], HasSubstr("設定ファイルの保存 | 次のファイルに書き込めなかったため、設定を保存できませんでした"));
  // 完了 belongs to the success message, so a failed write must not show it under the same title.
  EXPECT_THAT(Boxes()[0], Not(HasSubstr("完了")));
}

TEST_F(OptionFileCommandsTest, LoadingAskFirstAndReportsGroupByGroup) {
  WriteFile("D/opt/a.vnopt", OptionFile({"Option\\SBarOut=3", "InfoWindow\\Width=300",
                                          "Format_Claim\\ClaimFmtCount=1", "Format_Claim\\c01=x"}));
  // Set beforehand so that the test can see the load clear it. Were it left set, the format lists
  // in memory would pass for current after the stored ones had changed.
  h.Api().State().FormatListsLoaded = true;
  ui.AnswerFileDialog(u"D:\\opt\\a.vnopt");
  // The first answer agrees to the warning, the second closes the report. Both boxes have the
  // number 61000, so the order matters.
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"OK");
  LoadOptionsCommand(h.Api());
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_THAT(boxes[0], HasSubstr("ファイルからの読込み | オプション設定をファイルから読み込む場合、"));
  // The 6 is IDYES.
  EXPECT_THAT(boxes[0], HasSubstr("はい, いいえ* -> はい (6)"));
  EXPECT_EQ(boxes[1],
            "msgbox: 設定ファイルの読込み | 設定の読込みが完了しました。以下は読み込んだ内容のログです ; /  / "
            "読込みファイル名 ; D:\\opt\\a.vnopt /   ・基本オプションを読み込みました。 /   ・引用入力フォーマットを"
            "読み込みました（請求項 - 1個 / 図面 - 0個）。 /   ・情報ウインドウの設定を読み込みました。 /  | OK* -> OK (1)");
  EXPECT_EQ(Get(u"Option", u"SBarOut"), "3");
  EXPECT_EQ(Get(u"Option", u"RegEditSw"), "Modified");
  EXPECT_EQ(Get(u"Option", u"LastAccessFolder"), "D:\\opt");
  EXPECT_FALSE(h.Api().State().FormatListsLoaded);  // read again from what was stored
  ASSERT_EQ(ui.asked.size(), 1u);
  // This default extension is why a name typed without one, such as D:\b, is opened as b.txt and
  // then refused as an option file.
  EXPECT_EQ(S(ui.asked[0].defExt), "txt");
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(OptionFileCommandsTest, NoLeavesTheSettingsAlone) {
  WriteFile("D/a.vnopt", OptionFile({"Option\\SBarOut=3"}));
  ui.Answer(61000, u"いいえ");
  ui.Answer(61000, u"OK");
  // The refusal is reported in a second box and returned as false, so a caller can tell it from a
  // load.
  EXPECT_FALSE(LoadOptionFile(h.Api(), u"D:\\a.vnopt"));
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_THAT(Boxes()[1], HasSubstr("ファイルからの読込み | オプション設定の読込みはキャンセルされました。"));
  EXPECT_EQ(Get(u"Option", u"SBarOut"), "-");
}

TEST_F(OptionFileCommandsTest, OnlyOptionFilesAreLoaded) {
  struct Case {
    const char* chosen;  // as the file dialog gives it
    const char* file;    // the file on disk
    bool loaded;
  } cases[] = {
      {"D:\\a.VNOPT", "D/a.VNOPT", true},
      {"D:\\a.vnopt", "D/a.vnopt", true},
      {"D:\\a.txt", "D/a.txt", false},
      {"D:\\a.vnfmt", "D/a.vnfmt", false},
      {"D:\\b", "D/b.txt", false},  // the open dialog adds ".txt"
  };
  // Every file holds the same valid option text, so the extension alone decides. Its case does not
  // matter: .VNOPT is loaded like .vnopt.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    KernelHarness k;
    FileDialogUi scripted;
    std::filesystem::create_directories(k.Root() / "D");
    std::ofstream(k.Root() / c.file, std::ios::binary) << OptionFile({"Option\\SBarOut=3"});
    scripted.AnswerFileDialog(U(c.chosen));
    // A refused extension shows no box at all, so no answer is queued for those cases.
    if (c.loaded) {
      scripted.Answer(61000, u"はい");
      scripted.Answer(61000, u"OK");
    }
    LoadOptionsCommand(k.Api());
    CIniFile ini(k.SettingsPath());
    EXPECT_EQ(S(ini.GetString(u"Option", u"SBarOut", u"-")), c.loaded ? "3" : "-");
    // The folder is remembered even when the file is refused, unlike after a cancelled dialog. For
    // a file in the root it is "D:" without a backslash.
    EXPECT_EQ(S(ini.GetString(u"Option", u"LastAccessFolder", u"-")), "D:");
    EXPECT_TRUE(scripted.Errors().empty());
  }
}

TEST_F(OptionFileCommandsTest, NotAnOptionFile) {
  // An empty file, a signature with a space before it, and option lines without a signature. The
  // form is checked before the user is asked, so the error is the only box and はい is not needed.
  for (const std::string& bytes : {std::string(""), std::string(kBom) + " varnoke_option_data\r\n",
                                  std::string("Option\\SBarOut=1\r\n")}) {
    KernelHarness k;
    platform::ScriptedUi scripted;
    std::filesystem::create_directories(k.Root() / "D");
    std::ofstream(k.Root() / "D" / "x.vnopt", std::ios::binary) << bytes;
    scripted.Answer(61000, u"OK");
    EXPECT_FALSE(LoadOptionFile(k.Api(), u"D:\\x.vnopt"));
    EXPECT_THAT(scripted.TranscriptLines(),
                ElementsAre("msgbox:  | 読み込まれたファイルの形式にエラーがありました。 | OK* -> OK (1)"));
  }
}

// Former fault: a FIFO chosen as the option file held the kernel for ever.
TEST_F(OptionFileCommandsTest, AFifoIsReportedAsAFileThatCannotBeRead) {
  std::filesystem::create_directories(h.Root() / "D");
  const std::string fifo = HostPath("D/x.vnopt");
  // Opening a FIFO for reading normally waits until someone opens it for writing, which nobody
  // does here.
  ASSERT_TRUE(MakeFifo(fifo));
  ui.Answer(61000, u"OK");
  // Starts as true, so that false afterwards can only come from the call's own result.
  bool loaded = true;
  EXPECT_TRUE(ReturnsWithoutWaiting(fifo, [&] { loaded = LoadOptionFile(h.Api(), u"D:\\x.vnopt"); }));
  EXPECT_FALSE(loaded);
  EXPECT_THAT(Boxes(), ElementsAre("msgbox:  | 読み込まれたファイルの形式にエラーがありました。 | OK* -> OK (1)"));
}

TEST_F(OptionFileCommandsTest, AFileWithoutMarkIsReadButNotRewritten) {
  // Neither mark nor version line, and LF instead of CR LF: the signature is enough for the file
  // to be read.
  const std::string plain = "varnoke_option_data\nOption\\SBarOut=3\nend_of_varnoke_option_data\n";
  WriteFile("D/plain.vnopt", plain);
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"OK");
  EXPECT_TRUE(LoadOptionFile(h.Api(), u"D:\\plain.vnopt"));
  EXPECT_EQ(Get(u"Option", u"SBarOut"), "3");
  // Loading leaves the user's file byte for byte as it was; no mark is added to it.
  EXPECT_EQ(FileBytes("D/plain.vnopt"), plain);
}

TEST_F(OptionFileCommandsTest, ACountOfZeroIsReported) {
  {
    CIniFile ini(h.SettingsPath());
    // One stored format for the load to remove: a count of 0 means an empty list, not "nothing
    // given".
    ini.SetLongString(u"Format_Claim", u"01", u"a");
  }
  WriteFile("D/z.vnopt", OptionFile({"Format_Claim\\ClaimFmtCount=0"}));
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"OK");
  EXPECT_TRUE(LoadOptionFile(h.Api(), u"D:\\z.vnopt"));
  EXPECT_THAT(Boxes()[1], HasSubstr("引用入力フォーマットを読み込みました（請求項 - 0個 / 図面 - 0個）"));
  EXPECT_EQ(Get(u"Format_Claim", u"0101"), "-");
  // Emptying a list counts as a change, just like a new value.
  EXPECT_EQ(Get(u"Option", u"RegEditSw"), "Modified");
}

TEST_F(OptionFileCommandsTest, NothingKnownAndRefusedValuesAreSaid) {
  // A value to lose: "abc" is no integer, so this 1 has to survive the load.
  h.SetSetting(u"Option", u"SBarOut", u"1");
  WriteFile("D/n.vnopt", OptionFile({"Option\\SBarOut=abc", "Unknown\\Key=1"}));
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"OK");
  EXPECT_FALSE(LoadOptionFile(h.Api(), u"D:\\n.vnopt"));
  // The refused value is named with its reason, while Unknown\Key is passed over without a word.
  // With nothing left to store, the load counts as failed and returns false.
  EXPECT_EQ(Boxes()[1],
            "msgbox: 設定ファイルの読込み | ファイルから設定を読み込むことができませんでした。 /  / "
            "次の設定は、そのままでは読み込めませんでした ; /   ・Option\\SBarOut は読み込みませんでした（"
            "整数ではありません）。 /  | OK* -> OK (1)");
  EXPECT_EQ(Get(u"Option", u"SBarOut"), "1");
}

TEST_F(OptionFileCommandsTest, ASettingsFileThatCannotBeWrittenLoadsNothing) {
  h.SetSetting(u"Option", u"SBarOut", u"1");
  WriteFile("D/a.vnopt", OptionFile({"Option\\SBarOut=3", "Format_Claim\\ClaimFmtCount=0"}));
  h.Api().State().FormatListsLoaded = true;
  ui.Answer(61000, u"はい");
  ui.Answer(61000, u"OK");
  // Switched on only now, because SetSetting and WriteFile above have to write. It is switched off
  // again straight after the call, so that later writes work; EXPECT instead of ASSERT in between
  // makes sure that line is reached.
  platform::SimulateWriteFailureAfter(0);
  EXPECT_FALSE(LoadOptionFile(h.Api(), u"D:\\a.vnopt"));
  platform::SimulateWriteFailureAfter(std::nullopt);
  EXPECT_THAT(Boxes()[1], HasSubstr("設定ファイルの読込み | 次のファイルに書き込めなかったため、ファイルから読み込んだ設定を保存できませんでした ; /  / C:\\dot\\vnkt_reg.ini"));
  EXPECT_EQ(Get(u"Option", u"SBarOut"), "1");
  // Nothing was stored, so the lists in memory still match the settings and the flag stays set,
  // although the file held a format count.
  EXPECT_TRUE(h.Api().State().FormatListsLoaded);
}

TEST(OptionFileDialogs, FiltersAndDefaultExtensions) {
  FileDialogUi ui;
  // Replies are used in order: "a" goes to the save dialog and "b" to the open dialog. Each gets
  // its own dialog's extension, .vnopt or .txt.
  ui.AnswerFileDialog(u"C:\\a");
  ui.AnswerFileDialog(u"C:\\b");
  EXPECT_EQ(S(OptionFileSaveDialog(u"T", u"C:\\start")), "C:\\a.vnopt");
  EXPECT_EQ(S(OptionFileOpenDialog(u"T", u"C:\\start")), "C:\\b.txt");
  ASSERT_EQ(ui.asked.size(), 2u);
  std::u16string filter;
  // A Windows file filter is a row of pairs, description then pattern, each ended by a NUL. The
  // NUL is appended as a character, since one inside a literal would end the string_view early.
  for (std::u16string_view part : {u"varnokeオプションファイル(*.vnopt)", u"*.vnopt", u"テキストファイル(*.txt)", u"*.txt",
                                   u"すべてのファイル(*.*)", u"*.*"})
    filter += std::u16string(part) + u'\0';
  EXPECT_EQ(ui.asked[0].filter, filter);
  // Saving asks before it replaces a file, and opening accepts only a file that exists.
  EXPECT_TRUE(ui.asked[0].flags & OFN_OVERWRITEPROMPT);
  EXPECT_TRUE(ui.asked[1].flags & OFN_FILEMUSTEXIST);
  EXPECT_EQ(ui.asked[1].owner, nullptr);
  EXPECT_EQ(S(ui.asked[1].initialDir), "C:\\start");
  EXPECT_THAT(S(ui.asked[1].filter), HasSubstr("EDEパラメータ保存ファイル(*.edeprm)"));
}
