// vnword on the real module: the claim formats managed from the main menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/host/VnwordHostTest.h"

namespace fs = std::filesystem;
using testing::Contains;
using testing::UnorderedElementsAre;

namespace {

// Drives the format manager with scripted dialog answers and checks the keys it leaves in the
// settings file. The test seeds six claim formats and one figure format, runs one editing session
// and reads the sections back through SectionLines. SetUp has already written the document, so the
// test supplies just the settings and the answers.
class VnwordFormatManage : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-fmtmanage"); }
  void SetUp() override {
    MakeRoot("vn-host-fmtmanage");
    std::ofstream(Document(), std::ios::binary) << "【書類名】特許請求の範囲\n【請求項１】\n　装置。\n";
  }
  fs::path Document() const { return root_ / "D" / "doc" / "a.txt"; }
  fs::path SettingsFile() const { return root_ / "C" / "dot" / "vnkt_reg.ini"; }
  // Every line of one section as the store writes it (names in lower case).
  std::vector<std::string> SectionLines(const std::string& section) const {
    // The stream is binary, so the CR of each line stays and is stripped by hand; a file that
    // cannot be opened gives an empty list.
    std::ifstream in(SettingsFile(), std::ios::binary);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
      // The backslash belongs to the prefix, so a section whose name merely begins with this one
      // does not match.
      if (line.rfind(section + "\\", 0) == 0) out.push_back(line.substr(section.size() + 1));
    }
    return out;
  }
};

}  // namespace

TEST_F(VnwordFormatManage, TheMenuLeavesTheExactClaimKeys) {
  std::ostringstream settings;
  settings << "\xEF\xBB\xBF";
  // The letter gives the format number: c is 'c' - 'a' + 1 = 3, so it writes the keys 0301=c and
  // 03d=c<cn>.
  for (const char* t : {"a", "b", "c", "d", "e", "f"})
    settings << "Format_Claim\\0" << (t[0] - 'a' + 1) << "01=" << t << "\r\nFormat_Claim\\0" << (t[0] - 'a' + 1)
             << "d=" << t << "<cn>\r\n";
  settings << "Format_Fig\\0101=図<fn>\r\nFormat_Fig\\01d=●<fn>\r\n";
  std::ofstream(SettingsFile(), std::ios::binary) << settings.str();

  // Duplicate b, move a down, delete c, d and e, add one, confirm.
  const std::string manager =
      "select:278=1|#287|select:278=0|#282|select:278=3|#280|select:278=3|#280|select:278=3|#280|"
      "select:278=4|#279|#284\n";
  // From a b c d e f the list becomes b a b c d e f. Deleting index 3 three times removes c, d and
  // e, as the list closes up each time, and the added format follows f. The three はい answer the
  // deletions.
  const std::string answers = manager + "はい\nはい\nはい\n201=請求項<cn> は、|202=第<cn>項|#1\n";
  std::ofstream(root_ / "answers.txt", std::ios::binary) << answers;
  const auto lines = RunLines({"--root", root_.string(), "--dot", "C:\\dot", "--answers",
                               (root_ / "answers.txt").string(), "--drive", "103", "--pick",
                               "引用フォーマットの管理−請求項(&C)", Document().string()});
  for (const std::string& l : lines) EXPECT_EQ(l.rfind("error:", 0), std::string::npos) << l;
  // Formats are renumbered by list position, so f moves from 06 to 04. The space typed after <cn>
  // is stored as <~@nsp@~>.
  EXPECT_THAT(SectionLines("format_claim"),
              UnorderedElementsAre("0101=b", "01d=b<cn>", "0201=a", "02d=a<cn>", "0301=b", "03d=b<cn>", "0401=f", "04d=f<cn>",
                          "0501=請求項<cn><~@nsp@~>は、", "05d=第<cn>項"))
      << testing::PrintToString(lines);
  // The freed key 06 is gone; the figure list is untouched.
  EXPECT_THAT(SectionLines("format_fig"), UnorderedElementsAre("0101=図<fn>", "01d=●<fn>"));
  EXPECT_THAT(SectionLines("option"), Contains("regeditsw=Modified"));
}
