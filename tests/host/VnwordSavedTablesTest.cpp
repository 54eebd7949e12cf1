// vnword on the real module: the numeral table's XML file and page, the paragraph-number stop and the filing-character check.
//
// Each case copies a fixture under a fresh root, runs one command with its
// answers and compares what vnword printed and wrote.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/os/TickCount.h"
#include "tests/host/VnwordHostTest.h"

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

// Inputs sit directly in this folder, the expected outputs in its "golden" subfolder under the
// names the commands give them.
const fs::path kFixtures = fs::path(VN_SOURCE_DIR) / "tests" / "host" / "fixtures";

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// xmllint's verdict on a file: "" when it accepts it, else what it said.
std::string XmllintComplaint(const fs::path& p) {
  // popen reads standard output, so 2>&1 is needed to catch the complaints xmllint writes to
  // standard error.
  const std::string command = "xmllint --noout '" + p.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "xmllint could not be started";
  std::string said;
  char buf[256];
  while (fgets(buf, sizeof buf, pipe)) said += buf;
  const int status = pclose(pipe);
  if (status == 0) return "";
  // A failure must not come back as "", since the caller takes that for acceptance; a silent one
  // gets a text of its own.
  return said.empty() ? "xmllint failed (is it installed? scripts/install-deps.sh installs it)" : said;
}

class VnwordSavedTables : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-savedtables"); }
  // The tick count is fixed after the root is made and released again in TearDown, so a later test
  // in this process does not inherit a clock that stands still.
  void SetUp() override {
    MakeRoot("vn-host-savedtables");
    platform::SetTickCount(0);  // the pauses of the build cost nothing
  }
  void TearDown() override {
    platform::SetTickCount(std::nullopt);
    VnwordHostTest::TearDown();
  }

  fs::path Doc(const std::string& fixture) const { return root_ / "D" / "doc" / fixture; }
  // The fixture is copied on the first run only. A second run in the same test therefore works in
  // the same folder, beside the files the first one wrote, while answers.txt is replaced each
  // time. Each answer line serves one prompt, in the order in which the prompts appear.
  std::vector<std::string> Run(const std::string& fixture, const std::string& command, const std::string& answers) {
    if (!fs::exists(Doc(fixture))) fs::copy_file(kFixtures / fixture, Doc(fixture));
    std::ofstream(root_ / "answers.txt", std::ios::binary) << answers;
    return RunLines({"--root", root_.string(), "--events", "--dot", "C:\\dot", "--answers", (root_ / "answers.txt").string(),
                     "--command", command, Doc(fixture).string()});
  }
};

}  // namespace

TEST_F(VnwordSavedTables, FilesEqualTheGoldenOnesAndTheXmlIsWellFormed) {
  const struct {
    const char* fixture;
    const char* command;
    const char* written;
  } cases[] = {
      {"numeral-table.txt", "ftxml", "numeral-table.txt_fugouinfo.xml"},
      {"numeral-table.txt", "ftd", "numeral-table.txt_fugouinfo_d.html"},
      // "&" and "<" in element names: written as entity references.
      {"markup-names.txt", "ftx", "markup-names.txt_fugouinfo.xml"},
      {"markup-names.txt", "ftd", "markup-names.txt_fugouinfo_d.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " on " + c.fixture);
    // The offered name, No to opening the file, OK to the end.
    const auto lines = Run(c.fixture, c.command, "\nいいえ\n\n");
    EXPECT_THAT(lines, Not(Contains(StartsWith("error:"))));
    EXPECT_THAT(lines, Not(Contains(StartsWith("shell:"))));
    const fs::path written = Doc(c.written);
    // Stops the test here, because the comparisons below would otherwise report an empty text
    // instead of a missing file.
    ASSERT_TRUE(fs::exists(written));
    EXPECT_EQ(Bytes(written), Bytes(kFixtures / "golden" / c.written));
    // The HTML pages are compared with their golden files only; xmllint is asked about the XML
    // ones.
    if (written.extension() == ".xml") {
      EXPECT_EQ(XmllintComplaint(written), "");
    }
  }
  // The page is left over from the last case of the loop, as all cases share one root. These
  // checks do not lean on the golden file: 甲&乙部材 must appear as 甲&amp;乙部材, so a golden page
  // renewed with raw markup would still fail here.
  const std::string page = Bytes(Doc("markup-names.txt_fugouinfo_d.html"));
  EXPECT_THAT(page, AllOf(HasSubstr("<td>甲&amp;乙部材</td>"), HasSubstr("<td>&lt;上&gt;板</td>"),
                          HasSubstr("<td>甲&lt;乙軸</td>"), Not(HasSubstr("<上>"))));
}

TEST_F(VnwordSavedTables, YesOpensTheFileThroughTheShell) {
  // The second answer is now はい, which the message box reports as 6, the Windows value of IDYES;
  // OK is 1.
  const auto lines = Run("numeral-table.txt", "ftxml", "\nはい\n\n");
  EXPECT_THAT(lines, Contains("msgbox: 符号表XMLの生成 | 符号表XMLファイルを作成しました。実際に閲覧しますか？ | "
                              "はい*, いいえ, ヘルプ -> はい (6)"));
  // The shell line names the file by its drive path, D:\doc, which is root_/D/doc on the host.
  EXPECT_THAT(lines, Contains("shell: open \"D:\\doc\\numeral-table.txt_fugouinfo.xml\""));
  EXPECT_THAT(lines, Contains("msgbox:  | 符号表XML作成処理が終了しました。 | OK* -> OK (1)"));
  // The output of this run is kept apart in page, so the HTML file's shell line cannot be supplied
  // by the XML run.
  const auto page = Run("numeral-table.txt", "ftd", "\nはい\n\n");
  EXPECT_THAT(page, Contains("shell: open \"D:\\doc\\numeral-table.txt_fugouinfo_d.html\""));
}

TEST_F(VnwordSavedTables, ABreakInTheParagraphNumbersStopsTheFile) {
  // Two answers are enough: the check stops the command at its message box, so no question about
  // opening the file and no end message follow.
  const auto lines = Run("paragraph-gap.txt", "ftxml", "\nOK\n");
  EXPECT_THAT(lines, Contains("msgbox: 段落番号チェック | 処理のために段落番号をチェックしましたが、【０００２】の次の段落番号が"
                              "【０００４】となってしまっています。 / 処理をいったん中止しますので、段落番号を振り直して下さい。"
                              " | OK -> OK (1)"));
  // The stop has to come before anything is written; a file made from a numbering with a gap would
  // be found here.
  EXPECT_FALSE(fs::exists(Doc("paragraph-gap.txt_fugouinfo.xml")));
  EXPECT_THAT(lines, Not(Contains(HasSubstr("符号表XML作成処理が終了しました。"))));
}

TEST_F(VnwordSavedTables, FilingCharactersAreReportedAndTheFirstIsFound) {
  // The count of two covers ■ and ①. The character ▼ is reported in a sentence of its own, yet it
  // joins the other two in the search pattern below.
  const auto lines = Run("filing-chars.txt", "chr", "OK\n");
  EXPECT_THAT(lines, Contains(AllOf(StartsWith("msgbox: 使用可能文字のチェック | 手続書類で使用できる文字のチェックが完了しました。"),
                                    HasSubstr("以下の文字を2箇所検出しました；"), HasSubstr("　■①"),
                                    HasSubstr("また、置換え規則でしか用いることができない文字「▼」を検出しました"))));
  // The caret goes to the start of the document, so that the search meets the first of the
  // characters and not the first one after the old caret.
  EXPECT_THAT(lines, Contains("event: SelectionHome()"));
  EXPECT_THAT(lines, Contains("next: VBA_FindWildCard[■①▼]"));
  // The Word side's search selects the first of them.
  EXPECT_THAT(lines, Contains(StartsWith("find: ■ at ")));
  // The bars in the document line enclose the selection; here it is exactly ■.
  EXPECT_EQ(lines.back(), "document: 　基板１０は|■|印の位置にある。");
}
