// tests/host/VnwordSettingsSavesTest.cpp - one call of the Word side writes the settings file at most once.
//
// Each call of the real module is made as the Word side makes it, and the
// files that the platform put in place (renamed over their targets) during
// the call are counted: every save of the settings file is one such rename.
// The settings that the calls leave must be those that every store of the
// call wrote, whatever the number of writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "host/vnword/VnwordSession.h"
#include "host/vnword/WordSide.h"
#include "platform/os/AtomicFileWriter.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Utf8.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/host/VnwordHostTest.h"

using testing::HasSubstr;

namespace {

constexpr int kCommandWindow = 205;

// Claims and description with two elements that begin with 制御.
constexpr std::u16string_view kDocument =
    u"【請求項１】\r制御部と制御装置とを備える装置。\r【０００１】\r装置は、制御部１０と制御装置２０とを備える。"
    u"\r前記制御部１０は動く。\r";

// The five-digit field of a drive-log row.
std::u16string Field(std::int64_t n) {
  std::u16string digits;
  for (int i = 0; i < 5; ++i, n /= 10) digits.insert(digits.begin(), static_cast<char16_t>(u'0' + n % 10));
  return digits;
}

class SettingsSaves : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-saves"); }

  void SetUp() override {
    MakeRoot("vn-host-saves");
    platform::SetFileSystemRoot(root_.string());
    // A settings file in use, whose activation log starts afresh at the
    // first count (its last day lies long ago).
    std::ofstream(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary)
        << "\xEF\xBB\xBF" << "option\\sbarout=True\r\ndrivelog\\lastdriveday=1\r\ndrivelog\\00=0000500000000000000000000";
    std::string error;
    ASSERT_TRUE(session_.Create(u"VNDLL.Varnoke", error)) << error;
    ASSERT_TRUE(session_.SetEnvironment({u"C:\\dot", u"D:\\doc", u"a.docx", 2016}, error)) << error;
    ui_.TakeDefaultWhenUnscripted(true);
    session_.PrintEvents(true);
  }

  // The document with `typed` inserted at the end of its last paragraph, the
  // caret behind it.
  void Type(std::u16string_view typed) {
    std::u16string text(kDocument);
    text += typed;
    word_.documents.clear();
    word_.documents.emplace_back(u"a.docx", text);
    word_.Active().Select(text.size(), text.size());
  }

  // The renames that one call made (a failed call fails the test).
  std::uint64_t Renames(const std::function<bool(std::string&)>& call) {
    const std::uint64_t before = platform::AtomicRenameCount();
    std::string error;
    EXPECT_TRUE(call(error)) << error;
      return platform::AtomicRenameCount() - before;
  }
  std::uint64_t DriveRenames(std::int32_t code) {
    return Renames([&](std::string& error) { return session_.Drive(code, error); });
  }

  // The value of the file's line "section\key=" (names in lower case).
  [[nodiscard]] std::u16string Setting(const std::string& section, const std::string& key) const {
    std::ifstream in(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary);
    const std::string name = section + "\\" + key + "=";
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind(name, 0) == 0) return platform::Utf8ToUtf16(line.substr(name.size()));
    }
    return u"(missing)";
  }

  platform::ScriptedUi ui_;
  WordSide word_;
  std::ostringstream out_;
  VnwordSession session_{word_, out_};
};

}  // namespace

TEST_F(SettingsSaves, EachDriveOfTheActivationSavesOnce) {
  struct Case {
    const char* what;
    std::u16string_view typed;
    std::u16string_view driveString;  // LastDrive\DriveString afterwards
    std::u16string_view choice0;      // LastDrive\Choice0 afterwards
    std::u16string_view choice1;
  } cases[] = {
      {"normal drive offering a menu", u"制御", u"制御", u"制御部１０", u"制御装置２０"},
      {"normal drive typing its only candidate", u"制御装", u"制御装", u"制御装置２０", u""},
      {"numeral drive", u"１０", u"１０", u"制御部１０", u""},
      {"demonstrative drive", u"前記", u"前記", u"制御部１０", u"制御装置２０"},
  };
  std::int64_t activations = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Type(c.typed);
    EXPECT_EQ(DriveRenames(101), 1u);
    // Everything the stores of the call wrote is in the file.
    EXPECT_EQ(Setting("lastdrive", "drivestring"), c.driveString);
    EXPECT_EQ(Setting("lastdrive", "choice0"), c.choice0);
    EXPECT_EQ(Setting("lastdrive", "choice1"), c.choice1);
    EXPECT_EQ(Setting("lastdrive", "choice2"), u"");
    EXPECT_EQ(Setting("drivelog", "00").substr(0, 5), Field(++activations));
    EXPECT_EQ(Setting("option", "sbarout"), u"True");
  }
}

TEST_F(SettingsSaves, CommandWindowMainMenuAndPickedItemSaveOnce) {
  Type(u"制御");
  // A command that counts in the activation log and shows it.
  ui_.Answer(kCommandWindow, {platform::TypeText(u"log"), platform::PressKey(VK_RETURN)});
  EXPECT_LE(DriveRenames(102), 1u);
  EXPECT_EQ(Setting("drivelog", "00"), u"0000000000000000000000000");

  EXPECT_LE(DriveRenames(103), 1u);
  EXPECT_THAT(out_.str(), HasSubstr("発動ログの閲覧"));

  // The normal drive's menu, then its first candidate picked: typed, the
  // saved characters counted.
  EXPECT_EQ(DriveRenames(101), 1u);
  EXPECT_EQ(Renames([&](std::string& error) { return session_.Pick(u"1", error); }), 1u);
  EXPECT_THAT(out_.str(), HasSubstr("event: TypeText(\"制御部１０\")"));
  const std::u16string row = Setting("drivelog", "00");
  EXPECT_EQ(row.substr(0, 5), u"00001");
  EXPECT_NE(row.substr(5, 5), u"00000");
}
