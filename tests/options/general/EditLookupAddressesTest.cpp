// The two lookup addresses in the input box.
#include "options/general/EditLookupAddresses.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/store/IniFile.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing_text::S;
using testing_text::U;

namespace {

constexpr char kRefused[] = "http:// 又は https:// で始まるURLを入力する必要があります。";
constexpr char kChanged[] = "URLを変更しました。";

std::string Stored(KernelHarness& h, const char16_t* key) {
  CIniFile ini(h.SettingsPath());
  return S(ini.GetString(u"Option", key, u"<none>"));
}

// The messages shown, and what each input box started with.
struct EditRun {
  std::vector<std::string> messages;
  std::vector<std::string> starts;
};

// Queues the answers of every round first and then runs the command once, since the command works
// through its dialogs before it returns. Each entry of typed stands for one showing of input box
// 63000; the word "cancel" is reserved and clicks IDCANCEL instead of being typed.
EditRun Edit(KernelHarness& h, bool bunken, const std::vector<std::string>& typed) {
  platform::ScriptedUi ui;
  EditRun run;
  for (const std::string& t : typed) {
    // The inspection must be the first step of the answer: after SetItemText it would record the
    // typed text, not the one the box started with. It holds run by reference, which works because
    // the dialogs are shown while this function is still running.
    const auto start = platform::InspectDialog([&run](platform::DialogWindow& d) { run.starts.push_back(S(d.GetDlgItem(63001)->text)); });
    if (t == "cancel") {
      ui.Answer(63000, {start, platform::ClickId(IDCANCEL)});
    } else {
      ui.Answer(63000, {start, platform::SetItemText(63001, U(t)), platform::ClickId(IDOK)});
      // Each typed entry, refused or accepted, brings one message box; a cancelled round brings
      // none and gets no answer here.
      ui.Answer(61000, u"OK");
    }
  }
  if (bunken) EditBunkenUrl(h.Api());
  else EditIpcUrl(h.Api());
  for (const std::string& l : ui.TranscriptLines()) {
    if (l.rfind("msgbox:", 0) == 0) {
      // Takes the text between the first two separators. In "msgbox: T | M | OK*" the first " | "
      // is at 9, so a is 12, the next is at 13, and the one character "M" is kept.
      const auto a = l.find(" | ") + 3;
      run.messages.push_back(l.substr(a, l.find(" | ", a) - a));
    }
  }
  return run;
}

}  // namespace

TEST(EditLookupAddresses, OnlyWebAddressesWithTheExactPrefix) {
  struct Case {
    const char* typed;
    bool taken;
  } cases[] = {
      {"https://x", true},      {"http://x", true},        {"https://", true},
      {"HTTP://x", false},      {"Https://x", false},      {" https://x", false},
      {"ftp://x", false},       {"https:/x", false},       {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    KernelHarness h;
    const EditRun run = Edit(h, true, c.taken ? std::vector<std::string>{c.typed}
                                          : std::vector<std::string>{c.typed, "cancel"});
    EXPECT_THAT(run.messages, ElementsAre(c.taken ? kChanged : kRefused));
    EXPECT_EQ(Stored(h, u"BunkenUrl"), c.taken ? c.typed : "<none>");
  }
}

TEST(EditLookupAddresses, ARefusedEntryStartsAgainFromTheStoredAddress) {
  KernelHarness h;
  // The seed differs from both typed texts, so the starts show whether the second round went back
  // to the stored address or kept the refused entry.
  h.SetSetting(u"Option", u"IpcUrl2", u"https://ipc.example/a");
  const EditRun run = Edit(h, false, {"HTTP://x", "https://ipc.example/b"});
  EXPECT_THAT(run.starts, ElementsAre("https://ipc.example/a", "https://ipc.example/a"));
  EXPECT_THAT(run.messages, ElementsAre(kRefused, kChanged));
  EXPECT_EQ(Stored(h, u"IpcUrl2"), "https://ipc.example/b");
  EXPECT_EQ(Stored(h, u"BunkenUrl"), "<none>");  // the keys are independent
}

TEST(EditLookupAddresses, TheUnchangedAddressWritesNothing) {
  // An empty stored address and a missing key both start the box with the built-in address, but
  // the file must keep its own state: "" stays "" and the missing key stays missing. The casts
  // give both elements one type, without which the list could not be deduced.
  for (const char16_t* stored : {static_cast<const char16_t*>(u""), static_cast<const char16_t*>(nullptr)}) {
    KernelHarness h;
    if (stored) h.SetSetting(u"Option", u"BunkenUrl", stored);
    platform::ScriptedUi ui;
    std::string start;
    ui.Answer(63000, {platform::InspectDialog([&](platform::DialogWindow& d) { start = S(d.GetDlgItem(63001)->text); }),
                      platform::ClickId(IDOK)});
    EditBunkenUrl(h.Api());
    EXPECT_EQ(start, "https://www.j-platpat.inpit.go.jp/p0000");
    EXPECT_EQ(Stored(h, u"BunkenUrl"), stored ? "" : "<none>");
    EXPECT_EQ(ui.TranscriptLines().size(), 1u);  // the input box, no message
  }
}

TEST(EditLookupAddresses, AChangeThatCannotBeSavedIsNotAnnounced) {
  KernelHarness h;
  h.SetSetting(u"Option", u"BunkenUrl", u"https://a");
  // Comes after the seed, which still has to reach the file. The switch is a free function and not
  // part of the harness, so it is lifted again right after the run.
  platform::SimulateWriteFailureAfter(0);  // a full disk
  const EditRun run = Edit(h, true, {"https://b"});
  platform::SimulateWriteFailureAfter(std::nullopt);
  EXPECT_THAT(run.messages, ElementsAre("次のファイルに書き込めなかったため、URLを保存できませんでした ; /  / C:\\dot\\vnkt_reg.ini"));
  EXPECT_EQ(Stored(h, u"BunkenUrl"), "https://a");
}
