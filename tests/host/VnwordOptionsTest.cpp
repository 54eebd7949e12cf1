// vnword on the real module: the option dialogs and option files through the main menu.
//
// Each case runs vnword under a fresh file-system root with the main menu
// (drive 103), picks an item of its popup オプション設定(&O) and answers the
// dialogs from a file; the files it leaves are compared with fixtures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/host/VnwordHostTest.h"

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The settings of a settings file as sorted "section\key=value" lines with
// lower-case names, long values joined from their pieces, without the keys
// that belong to the installation rather than to an option file.
std::vector<std::string> Normalised(const fs::path& ini) {
  std::string text = ReadBytes(ini);
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    const auto eq = l.find('=');
    if (eq == std::string::npos) continue;
    std::string name = l.substr(0, eq);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "option\\lastaccessfolder" || name == "option\\regeditsw") continue;
    lines.push_back(name + "=" + l.substr(eq + 1));
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

class VnwordOptions : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-options"); }
  void SetUp() override {
    MakeRoot("vn-host-options");
    for (const char* d : {"D/opt", "C/other"}) fs::create_directories(root_ / d);
    std::ofstream(root_ / "D" / "doc" / "a.txt", std::ios::binary) << "本発明は装置に関する。\n";
  }

  static fs::path Fixture(const char* name) { return fs::path(VN_SOURCE_DIR) / "tests" / "host" / "fixtures" / name; }

  // Runs vnword with the template folder `dot`, the main menu, a pick and `answers`.
  std::vector<std::string> PickFromMainMenu(const std::string& dot, const std::string& caption,
                                            const std::string& answers) {
    std::ofstream(root_ / "answers.txt", std::ios::binary) << answers;
    const std::vector<std::string> args{"--root", root_.string(), "--dot", dot, "--answers",
                                        (root_ / "answers.txt").string(), "--caret", "0", "--drive", "103",
                                        "--pick", caption, (root_ / "D" / "doc" / "a.txt").string()};
    return RunLines(args);
  }
};

}  // namespace

TEST_F(VnwordOptions, SavingTheBasicGroupAloneGivesTheGoldenFile) {
  const auto lines = PickFromMainMenu("C:\\dot", "ファイルへ設定を保存...(&S)",
                                      "全反転|#257|保存先ファイルの指定\nD:\\opt\\basic\nOK\n");
  EXPECT_THAT(lines, Contains(StartsWith("msgbox: 設定ファイルの保存 | 設定の保存が完了しました。")));
  EXPECT_EQ(ReadBytes(root_ / "D" / "opt" / "basic.vnopt"), ReadBytes(Fixture("basic.vnopt")));
}

TEST_F(VnwordOptions, AllGroupsRoundTripThroughAnOptionFile) {
  fs::copy_file(Fixture("options-settings.ini"), root_ / "C" / "dot" / "vnkt_reg.ini");
  const auto saved = PickFromMainMenu("C:\\dot", "ファイルへ設定を保存...(&S)", "\nD:\\opt\\all.vnopt\nOK\n");
  EXPECT_THAT(saved, Contains(HasSubstr("引用入力フォーマットを保存しました（請求項 - 2個 / 図面 - 1個）")));

  // Loaded into another installation, whose settings file is empty.
  const auto loaded = PickFromMainMenu("C:\\other", "ファイルから設定を読込み...(&L)", "D:\\opt\\all.vnopt\nはい\nOK\n");
  EXPECT_THAT(loaded, Contains(StartsWith("msgbox: ファイルからの読込み | オプション設定をファイルから読み込む場合")));
  EXPECT_THAT(loaded, Contains("msgbox: 設定ファイルの読込み | 設定の読込みが完了しました。以下は読み込んだ内容のログです ; /  / "
                               "読込みファイル名 ; D:\\opt\\all.vnopt /   ・基本オプションを読み込みました。 /   ・"
                               "通常ドライブオプションを読み込みました。 /   ・引用入力フォーマットを読み込みました（請求項 - 2個 / "
                               "図面 - 1個）。 /   ・符号表オプションを読み込みました。 /   ・EDEパラメータを読み込みました。 /   ・"
                               "数値展開入力フォーマットを読み込みました（2個）。 /   ・請求項従属表現フォーマットを読み込みました。 /   ・"
                               "図面参照表現フォーマットを読み込みました。 /   ・情報ウインドウの設定を読み込みました。 /   ・"
                               "検索除外領域の設定を読み込みました。 /  | OK* -> OK (1)"));
  EXPECT_EQ(Normalised(root_ / "C" / "other" / "vnkt_reg.ini"), Normalised(Fixture("options-settings.ini")));
}

TEST_F(VnwordOptions, BasicOptionsFromTheMainMenu) {
  std::ofstream(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary)
      << "\xEF\xBB\xBFOption\\CmdWindowSize=3\r\nOption\\SBarOut=5";
  PickFromMainMenu("C:\\dot", "基本オプション設定...(&B)", "208=jkl;ui7890|209=1/5 7,11|#287|401=12|更新して閉じる\n");
  const auto settings = Normalised(root_ / "C" / "dot" / "vnkt_reg.ini");
  EXPECT_EQ(settings, (std::vector<std::string>{"option\\accesskey=JKL;UI7890", "option\\begingroup=1,57,11",
                                                "option\\cmdwindowfontsize=12", "option\\sbarout=3"}));
}
