// vnword on the real module: string search, quick jump and its settings as a user meets them.
//
// Each case copies the sample application under a fresh file-system root,
// runs vnword with its answers and checks the printed facts and the settings
// file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/regsvr32/RegisterModule.h"
#include "host/vnword/VnwordApp.h"

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// Calls RunVnword inside the test process. The module is registered once for the suite, in a
// registry file whose folder carries the process id, while each test gets a root with its own name
// added, so test programs running side by side do not share files.
class VnwordSearch : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // VARNOKE_REGISTRY has to be set before RunRegistration, so that the registration goes to this
    // file. It stays set in the process for the runs that follow.
    const fs::path dir = fs::temp_directory_path() / ("vn-host-search-" + std::to_string(getpid()));
    fs::create_directories(dir);
    ::setenv("VARNOKE_REGISTRY", (dir / "registry.txt").c_str(), 1);
    RegisterRequest r;
    r.silent = true;
    r.modulePath = std::string(VN_BINARY_DIR) + "/comserver/libvndll.so";
    std::string error;
    ASSERT_EQ(RunRegistration(r, error), 0) << error;
  }

  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("vn-host-search-" + std::to_string(getpid()) + "-" +
             std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Process ids are used again, so a folder left by an earlier, broken-off run is cleared first.
    fs::remove_all(root_);
    fs::create_directories(root_ / "D" / "doc");
    fs::create_directories(root_ / "C" / "dot");
    fs::copy_file(fs::path(VN_SOURCE_DIR) / "examples" / "sample-application" / "application.txt",
                  root_ / "D" / "doc" / "a.txt");
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Document() const {
    std::ifstream in(root_ / "D" / "doc" / "a.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A file that does not exist reads as an empty text, so a check that something is absent also
  // holds when no settings were saved at all.
  std::string SettingsFile() const {
    std::ifstream in(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Runs vnword on the sample with `steps` (after the caret step) and `answers`.
  std::vector<std::string> Run(const std::vector<std::string>& steps, const std::string& answers) {
    // Answers are replaced on each run, but the root stays, so settings saved by one run are in
    // force for the next run of the same test.
    std::ofstream(root_ / "answers.txt", std::ios::binary) << answers;
    std::vector<std::string> args{"--root", root_.string(), "--events", "--dot", "C:\\dot", "--answers",
                                  (root_ / "answers.txt").string(), "--caret-after", "【発明の効果】"};
    args.insert(args.end(), steps.begin(), steps.end());
    args.push_back((root_ / "D" / "doc" / "a.txt").string());
    std::ostringstream out, err;
    // A failed run is recorded without ending the test, and the lines printed so far are still
    // returned.
    EXPECT_EQ(RunVnword(args, out, err), 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }

  fs::path root_;
};

}  // namespace

TEST_F(VnwordSearch, StringSearchPagesTheHitsKeepsTheHistoryAndJumps) {
  const std::string text = Document();
  std::size_t count = 0;
  // Going on by one byte is enough: in UTF-8 a match cannot begin inside a character, so the next
  // find lands on the next whole 前記.
  for (std::size_t at = text.find("前記"); at != std::string::npos; at = text.find("前記", at + 1)) ++count;
  // A page holds 25 hits, so the third 次の一覧 appears from hit 76 on.
  ASSERT_GT(count, 75u);  // the sample uses 前記 often enough for three pages

  // The answer puts 前記 into control 321 and then presses button 1, 検索.
  const auto lines = Run({"--drive", "106", "--pick", "1"}, "321=前記|#1\n");
  EXPECT_THAT(lines, Contains("dialog: 247 文字列検索 - varnoke -> 1 検索"));
  // Entries are numbered through all pages. Hits 1 to 25 take 1 to 25 and the link to the next
  // page takes 26, so hit 26 is entry 27. The next link is 52, hits 51 to 75 take 53 to 77, and
  // the third link is 78.
  EXPECT_THAT(lines, Contains(StartsWith("menu: 1. 01; 前記")));
  EXPECT_THAT(lines, Contains("menu: 26. 次の一覧(&N) >"));
  EXPECT_THAT(lines, Contains(StartsWith("menu:   27. 26; 前記")));
  EXPECT_THAT(lines, Contains("menu:     78. 次の一覧(&N) >"));
  // The total comes after all hits and three page links, which makes it entry count + 4; with 80
  // hits it is entry 84. This holds for 76 to 100 hits, so a longer sample with a fourth link
  // would need another number.
  EXPECT_THAT(lines, Contains("menu:       " + std::to_string(count + 4) + ". 検索総数は" + std::to_string(count) +
                              "個です (disabled)"));
  // Hit 01 lies before the caret: the caret moves back onto it.
  EXPECT_THAT(lines, Contains(StartsWith("event: SelectionExpand(0, -")));
  // The single bar is the caret, standing directly before the hit that was picked.
  EXPECT_THAT(lines.back(), HasSubstr("散水ノズルと、|前記散水ノズルに水を送る"));
  // The search text and its regular-expression flag are checked as neighbours, so they must be
  // saved as a pair under the same history number.
  EXPECT_THAT(SettingsFile(), HasSubstr("stringfind\\findhistory01=前記\r\nstringfind\\findregexp01=False"));
}

TEST_F(VnwordSearch, QuickJumpListsTheDefaultHeadings) {
  // The entry is picked by its full caption, access key included. No dialog opens, so there are no
  // answers.
  const auto lines = Run({"--drive", "105", "--pick", "【請求項３】  (&L)"}, "");
  EXPECT_THAT(lines, Contains("menu: 1. 【書類名】  (&J) >"));
  EXPECT_THAT(lines, Contains("menu:   3. 【書類名】特許請求の範囲  (&K)"));
  EXPECT_THAT(lines, Contains("menu: 5. 【課題を解決するための手段】  (&K)"));
  EXPECT_THAT(lines, Contains("menu: 8. 【発明を実施するための形態】  (&U)"));
  EXPECT_THAT(lines, Contains("menu: 9. 【請求項○】  (&I) >"));
  EXPECT_THAT(lines, Contains("menu: 22. クイックジャンプ設定...(&S)"));
  EXPECT_THAT(lines.back(), "document: |【請求項３】");
}

TEST_F(VnwordSearch, QuickJumpSettingsRefuseAnInvalidRowAndSaveAValidOne) {
  // Row 2 on with only a menu text: refused, then cancelled.
  auto lines = Run({"--drive", "105", "--pick", "クイックジャンプ設定...(&S)"}, "check:321|342=見出し|#1|escape\nOK\n");
  // The refusal comes while the dialog is still open. Pressing #1 raises the message box, which
  // takes the next answer line, OK; then the first line goes on with escape and closes the dialog.
  EXPECT_THAT(lines, Contains(StartsWith("msgbox: クイックジャンプのユーザー設定チェック | "
                                         "検索文字列を指定せずに、メニュー文字列だけを指定することはできません[ユーザー設定 - 2]。")));
  EXPECT_THAT(lines, Contains("dialog: 245 クイックジャンプの設定 -> 2 キャンセル"));
  // Neither the refused attempt nor the cancel may leave a part of the row in the settings.
  EXPECT_THAT(SettingsFile(), Not(HasSubstr("quickjump")));

  // A row whose regular expression does not compile, then mended.
  lines = Run({"--drive", "105", "--pick", "クイックジャンプ設定...(&S)", "--drive", "105"},
              "check:320|336=散水[|check:325|341=散水|#1|336=散水(ノズル\\|ポンプ)|#1\nOK\n");
  // 散水[ has an unclosed bracket, so the first #1 is refused; the text is then replaced and #1
  // pressed again in the same dialog.
  EXPECT_THAT(lines, Contains(StartsWith("msgbox: 書式エラー | [ユーザー設定 - 1]の検索文字列で")));
  // In the answer the bar is written \| because a plain bar separates the dialog steps; the saved
  // expression holds the plain bar.
  EXPECT_THAT(SettingsFile(), HasSubstr("quickjump\\useron1=True\r\nquickjump\\userfind1=散水(ノズル|ポンプ)\r\n"));
  // The second --drive 105 builds the menu from the saved settings. The new heading takes number
  // 22, which the settings entry has in the default menu.
  EXPECT_THAT(lines, Contains("menu: 22. 散水  (&7) >"));
}
