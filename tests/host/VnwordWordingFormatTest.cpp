// vnword on the real module: the dependent-claim and figure-reference wording
// formats edited from the command window, then used by the inputs that read them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/host/VnwordHostTest.h"

namespace fs = std::filesystem;
using testing::Contains;
using testing::UnorderedElementsAre;

namespace {

class VnwordWordingFormat : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-wordingfmt"); }
  void SetUp() override {
    MakeRoot("vn-host-wordingfmt");
    std::ofstream(Document(), std::ios::binary) << "【書類名】特許請求の範囲\n"
                                                   "【請求項１】\n　装置。\n"
                                                   "【請求項２】\n　装置。\n"
                                                   "【図面の簡単な説明】\n"
                                                   "【図１】斜視図である。\n"
                                                   "【図２】側面図である。\n"
                                                   "【図３】断面図である。\n";
  }
  fs::path Document() const { return root_ / "D" / "doc" / "a.txt"; }
  fs::path SettingsFile() const { return root_ / "C" / "dot" / "vnkt_reg.ini"; }
  void Settings(const std::string& lines) {
    std::ofstream(SettingsFile(), std::ios::binary) << "\xEF\xBB\xBF" << lines;
  }
  std::vector<std::string> Run(const std::vector<std::string>& steps, const std::string& answers) {
    std::ofstream(root_ / "answers.txt", std::ios::binary) << answers;
    std::vector<std::string> args{"--root", root_.string(), "--events", "--dot", "C:\\dot", "--answers",
                                  (root_ / "answers.txt").string(), "--caret", "0"};
    args.insert(args.end(), steps.begin(), steps.end());
    args.push_back(Document().string());
    return RunLines(args);
  }
  // The lines of section Option whose key starts with `prefix`, as the store
  // writes them (names in lower case).
  std::vector<std::string> OptionLines(const std::string& prefix) const {
    std::ifstream in(SettingsFile(), std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
      if (line.rfind("option\\" + prefix, 0) == 0) out.push_back(line.substr(7));
    }
    return out;
  }
};

std::string Joined(const std::vector<std::string>& lines) {
  std::ostringstream all;
  for (const auto& l : lines)
    if (l.rfind("menu:", 0) != 0) all << l << "\n";
  return all.str();
}

}  // namespace

TEST_F(VnwordWordingFormat, DoptWritesTheTenDependencyKeysAndTheInputUsesThem) {
  // A to クレーム, frequency low, G after the last range only; confirm. Then
  // the dependent-claim input of the main menu writes with them.
  const auto lines = Run({"--command", "dopt", "--drive", "103", "--pick", "請求項従属表現の入力(&D)"},
                         "208=クレーム|#289|#286|#1\n317=1-3,5,7-9|#1\n");
  for (const std::string& l : lines) EXPECT_EQ(l.rfind("error:", 0), std::string::npos) << l;
  EXPECT_THAT(lines, Contains("dialog: 212 varnoke 従属請求項フォーマットの編集 -> 0"))
      << Joined(lines);
  EXPECT_THAT(OptionLines("dcf_"),
              UnorderedElementsAre("dcf_a=クレーム", "dcf_b=に記載の", "dcf_c=であって、", "dcf_d=又は", "dcf_e=から",
                                   "dcf_f=まで", "dcf_g=の何れか一項", "dcf_h=、", "dcf_afreq=3",
                                   "dcf_glastonly=True"));
  EXPECT_THAT(lines, Contains("event: TypeText(\"クレーム１から３まで、５、又は７から９までの何れか一項に記載の\")"))
      << Joined(lines);
}

TEST_F(VnwordWordingFormat, FroptWritesOnlyTheFigureKeysTheWordingReads) {
  // Keys the figure wording has no use for stay exactly as they are. At
  // frequency 2 a list without a range names the figure word once.
  Settings("option\\ff_c=であって、\r\noption\\ff_g=の何れか\r\noption\\ff_glastonly=True\r\n");
  const auto lines = Run({"--command", "fropt", "--command", "fr"}, "211=並びに|#288|#1\n317=1,2-3|#1\n");
  for (const std::string& l : lines) EXPECT_EQ(l.rfind("error:", 0), std::string::npos) << l;
  EXPECT_THAT(lines, Contains("dialog: 212 varnoke 図面参照表現フォーマットの編集 -> 0"))
      << Joined(lines);
  EXPECT_THAT(OptionLines("ff_"),
              UnorderedElementsAre("ff_c=であって、", "ff_g=の何れか", "ff_glastonly=True", "ff_a=図",
                                   "ff_b=に示すように、", "ff_d=並びに", "ff_e=から", "ff_f=まで", "ff_h=、",
                                   "ff_afreq=2"));
  EXPECT_THAT(lines, Contains("event: TypeText(\"図１、２、並びに３に示すように、\")")) << Joined(lines);
}
