// A call whose counts could not be written to the settings file tells the
// user, with the reason in the thread's description, whatever stopped the
// write: only a file that this user could not write from the start is no
// news at each call.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/com/Bstr.h"
#include "platform/os/ErrorDescription.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/OtherUser.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

constexpr char kTold[] = "次のファイルに書き込めなかったため、設定を保存できませんでした";

// One activation; whether it told that the settings were not saved, and the
// reason it left.
struct Call {
  bool told = false;
  std::string reason;
};
Call Activate(KernelHarness& h) {
  platform::ScriptedUi ui;
  ui.Answer(61000, u"OK");
  (void)platform::TakeErrorDescription();
  // A choice typed: the characters it saved are counted.
  h.SetCaretText(u"散水ノズル", u"");
  const platform::Bstr picked(u"@||@Code=2001@||@InputText1=散水ノズル２０@||@InputText2=@||@SBar=@||@DT=1@||@");
  EXPECT_EQ(h.Object().Varnoke_HandleAfterSelect(picked.Get()), S_OK);
  Call call;
  for (const std::string& line : ui.TranscriptLines()) call.told = call.told || line.find(kTold) != std::string::npos;
  call.reason = platform::TakeErrorDescription();
  return call;
}

fs::path HostSettings(const KernelHarness& h) { return platform::HostPath(h.SettingsPath()); }

// Former fault: only the lock, a refused link or file and the size were
// told; a full disk, a folder or a FIFO put at the file's name lost the
// counts of every call without a word.
TEST(SettingsWriteTold, EveryCauseMetAfterTheFirstWriteIsTold) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& settings)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"a full disk", [](const fs::path&) { platform::SimulateWriteFailureAfter(0); },
       "it could not be written (No space left on device)"},
      {"a folder at its name",
       [](const fs::path& settings) {
         fs::remove(settings);
         fs::create_directory(settings);
       },
       "a folder stands at its name"},
      {"a FIFO at its name",
       [](const fs::path& settings) {
         fs::remove(settings);
         ASSERT_EQ(::mkfifo(settings.c_str(), 0666), 0);
       },
       "what stands at its name is no regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KernelHarness h;
    EXPECT_FALSE(Activate(h).told);
    c.make(HostSettings(h));
    const Call call = Activate(h);
    platform::SimulateWriteFailureAfter(std::nullopt);
    EXPECT_TRUE(call.told);
    EXPECT_THAT(call.reason, HasSubstr("C:\\dot\\vnkt_reg.ini: " + std::string(c.reason)));
  }
}

// A file that this user may not write: quiet where it was so from the first
// call (the host says it once, at start-up); told once where it became so
// after writes went through, and quiet again after that.
TEST(SettingsWriteTold, AFileThisUserMayNotWriteIsToldOnlyWhenItBecameSo) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  // In a child as another user: root writes every file. The bits of the
  // result say which call told.
  const int told = RunAs(kVictim, [] {
    int bits = 0;
    {
      KernelHarness h;
      h.SetSetting(u"Option", u"Marker", u"kept");
      const fs::path settings = HostSettings(h);
      if (::chmod(settings.c_str(), 0444) != 0) return 100;
      bits |= Activate(h).told ? 1 : 0;
      bits |= Activate(h).told ? 2 : 0;
    }
    {
      KernelHarness h;
      const fs::path settings = HostSettings(h);
      bits |= Activate(h).told ? 4 : 0;  // written
      if (::chmod(settings.c_str(), 0444) != 0) return 101;
      const Call call = Activate(h);
      bits |= call.told ? 8 : 0;
      if (call.reason.find("this user may not write it or its folder (Permission denied)") == std::string::npos)
        bits |= 32;
      bits |= Activate(h).told ? 16 : 0;
    }
    return bits;
  });
  EXPECT_EQ(told, 8) << "1, 2: told from the start; 4: the first write; 16: told again; 32: no reason";
}

}  // namespace
