// vnword on the real module: a format-drive string typed before the caret.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/host/VnwordHostTest.h"

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Checks that a drive string found before the caret is expanded from the claim it names, and that
// an unusable drive string does not stop the activation. Both tests seed the settings file and a
// document under their own root, run vnword through RunLines with drive 101 and compare what it
// printed. The program writes to the same settings file the test seeded, so SettingsFile has to be
// called after the run.
class VnwordFormatDrive : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-formatdrive"); }
  void SetUp() override { MakeRoot("vn-host-formatdrive"); }

  std::string SettingsFile() const {
    std::ifstream in(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(VnwordFormatDrive, ClaimExpandedThroughTheStartingFormat) {
  // The starting set's claim format 01, as the installer stores it.
  std::ofstream(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary)
      << "\xEF\xBB\xBF"
      << "Format_Claim\\0101=請求項<cn>においては、<～した>ものである。\r\n"
      << "Format_Claim\\01d=請求項<cn>においては、\r\n";
  std::ofstream(root_ / "D" / "doc" / "a.txt", std::ios::binary)
      << "【書類名】特許請求の範囲\n"
      << "【請求項１】\n　容器と、前記容器を覆う蓋と、を備える装置。\n"
      << "【請求項２】\n　前記蓋は透明である請求項１に記載の装置。\n"
      << "【請求項３】\n　前記容器は樹脂製である請求項１に記載の装置。\n"
      << "【書類名】明細書\n【発明を実施するための形態】\n【０００５】\n"
      << "　装置１は、容器１０と蓋２０とを備える。請求項3においては、\n";
  // The drive string has a half-width 3 while the claim headings use full-width digits, so this
  // text occurs just once in the document and fixes the caret.
  const auto lines = RunLines({"--root", root_.string(), "--events", "--dot", "C:\\dot", "--caret-after",
                               "請求項3においては、", "--drive", "101", (root_ / "D" / "doc" / "a.txt").string()});
  std::vector<std::string> events;
  // Status bar events are left out, so the count of four below covers just the edit and its undo
  // record.
  for (const std::string& l : lines)
    if (l.rfind("event: ", 0) == 0 && l.rfind("event: StatusBarOut", 0) != 0) events.push_back(l);
  ASSERT_EQ(events.size(), 4u) << testing::PrintToString(lines);
  // Ten is the length of 請求項3においては、 which is selected so that the typed text replaces it.
  EXPECT_EQ(events[0], "event: SelectionExpand(10, 0)");
  EXPECT_EQ(events[1], "event: UndoRecordStart(\"vn入力[請求項３-フォーマット入力]\")");
  // <cn> becomes the full-width ３, and <～した> becomes claim 3 up to its reference to claim 1,
  // 前記容器は樹脂製である.
  EXPECT_EQ(events[2], "event: TypeText(\"請求項３においては、前記容器は樹脂製であるものである。\")");
  EXPECT_EQ(events[3], "event: UndoRecordEnd()");
  EXPECT_THAT(lines, Contains("status: varnoke発動（フォーマットドライブ）。フォーマットドライブ文字列「請求項3においては、」"
                              "が認識され、【請求項３】の内容が≪フォーマット1≫に従って入力されました。"));
  const std::string settings = SettingsFile();
  EXPECT_THAT(settings, HasSubstr("option\\lastformatdrivestring=請求項3においては、"));
  EXPECT_THAT(settings, HasSubstr("option\\lastformatdrivetime="));
}

TEST_F(VnwordFormatDrive, ADriveStringWithoutANumberGroupLetsTheActivationGoOn) {
  // Former fault: a hand-edited drive string with its placeholder inside a
  // character class made every activation after a digit fail (0x8000FFFF).
  std::ofstream(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary)
      << "\xEF\xBB\xBF"
      << "Format_Claim\\0101=x\r\n"
      << "Format_Claim\\01d=[<cn>]\r\n";
  std::ofstream(root_ / "D" / "doc" / "a.txt", std::ios::binary) << "【０００１】\n装置は容器１０と蓋２０とを備える。２０\n";
  // The 。 is part of the anchor because ２０ alone also follows 蓋 earlier in the line.
  const auto lines = RunLines({"--events", "--root", root_.string(), "--dot", "C:\\dot", "--caret-after", "。２０", "--drive", "101",
                               (root_ / "D" / "doc" / "a.txt").string()});
  EXPECT_THAT(lines, Contains("event: TypeText(\"蓋２０\")"));
  EXPECT_THAT(lines, Contains("document: 装置は容器１０と蓋２０とを備える。蓋２０|"));
}

}  // namespace
