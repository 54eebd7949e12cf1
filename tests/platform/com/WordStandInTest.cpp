// Tests of the stand-in Word that the installers drive by automation.
#include "platform/com/WordStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/com/Automation.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ComRuntime.h"
#include "platform/os/Processes.h"
#include "platform/ui/WordAnswers.h"

namespace {

// Drives the Word replacement through the same calls an automation client makes: class lookup by
// ProgID, CoCreateInstance, then properties and methods by name. The answers, the process list and
// the call log are state shared by the whole program, so the fixture sets them before each test
// and resets the answers and processes afterwards. A test first installs its answers, then starts
// Word, and reads the effects from returned values, running processes and the log.
class WordStandInTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::InstallWordStandIn();
    platform::SetProcesses({});
    platform::ClearWordCallLog();
  }
  void TearDown() override {
    // No answers means no Word: a later start fails with REGDB_E_CLASSNOTREG until a test sets
    // answers again.
    platform::SetWordAnswers(std::nullopt);
    platform::SetProcesses({});
  }
  static HRESULT Start(AutomationObject& word) {
    CLSID clsid{};
    HRESULT hr = CLSIDFromProgID(u"Word.Application", &clsid);
    if (FAILED(hr)) return hr;
    platform::ComPtr<IDispatch> app;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_WordApplication,
                          reinterpret_cast<void**>(app.Out()));
    // The caller's object is assigned only on success, so after a failed start it stays as it was
    // passed in.
    if (SUCCEEDED(hr)) word = AutomationObject(app);
    return hr;
  }
  static std::vector<std::u16string> Log() { return platform::WordCallLog(); }
};

TEST_F(WordStandInTest, AnswersAndRunsAsAProcessUntilQuit) {
  platform::WordAnswers answers;
  answers.version = u"15.0";
  answers.userTemplatesPath = u"C:\\T";
  answers.startupPath = u"C:\\S";
  answers.wow64 = true;
  platform::SetWordAnswers(answers);
  AutomationObject word;
  ASSERT_EQ(Start(word), S_OK);
  ASSERT_EQ(platform::RunningProcesses().size(), 1u);
  EXPECT_EQ(platform::RunningProcesses()[0].exeFile, u"WINWORD.EXE");
  EXPECT_TRUE(platform::RunningProcesses()[0].wow64);

  EXPECT_EQ(word.Put(u"Visible", OwnedVariant::Bool(true)), S_OK);
  std::u16string version, startup, templates;
  EXPECT_EQ(word.GetText(u"Version", version), S_OK);
  EXPECT_EQ(word.GetText(u"StartupPath", startup), S_OK);
  AutomationObject options;
  ASSERT_EQ(word.GetObject(u"Options", options), S_OK);
  std::vector<OwnedVariant> kind;
  // The argument 2 selects the user templates path, so the call returns userTemplatesPath, and the
  // log keeps the argument as DefaultFilePath(2).
  kind.push_back(OwnedVariant::Int(2));
  EXPECT_EQ(options.GetText(u"DefaultFilePath", templates, std::move(kind)), S_OK);
  EXPECT_EQ(version, u"15.0");
  EXPECT_EQ(startup, u"C:\\S");
  EXPECT_EQ(templates, u"C:\\T");

  EXPECT_EQ(word.Call(u"Quit", {}), S_OK);
  EXPECT_TRUE(platform::RunningProcesses().empty());
  EXPECT_TRUE(FAILED(word.GetText(u"Version", version)));  // gone after Quit
  // The log starts with Create, which comes from CoCreateInstance, and ends with Quit: the Version
  // call made after Quit fails and leaves no entry.
  const std::vector<std::u16string> expected{u"Create", u"Visible=True", u"Version", u"StartupPath",
                                             u"Options", u"DefaultFilePath(2)", u"Quit"};
  EXPECT_EQ(Log(), expected);
}

TEST_F(WordStandInTest, TheNamedCallFailsAndNoWordMeansNoClass) {
  const struct {
    const char16_t* failing;
    HRESULT start;
    HRESULT version;
  } cases[] = {
      {u"Create", static_cast<HRESULT>(0x80080005u), S_OK},
      {u"Version", S_OK, static_cast<HRESULT>(0x800706BEu)},
  };
  for (const auto& c : cases) {
    // Takes the first six characters as the label, giving "Create" and "Versio"; both names are at
    // least that long.
    SCOPED_TRACE(std::string(c.failing, c.failing + 6));
    platform::WordAnswers answers;
    answers.failingCall = c.failing;
    platform::SetWordAnswers(answers);
    AutomationObject word;
    EXPECT_EQ(Start(word), c.start);
    // When Create itself fails there is no object to question, and no process may be left behind.
    if (FAILED(c.start)) {
      EXPECT_TRUE(platform::RunningProcesses().empty());
      continue;
    }
    // The marker text shows that a failed GetText leaves its output argument alone.
    std::u16string version = u"unchanged";
    EXPECT_EQ(word.GetText(u"Version", version), c.version);
    EXPECT_EQ(version, u"unchanged");
    // Released without Quit, Word runs on.
    word = AutomationObject();
    EXPECT_EQ(platform::RunningProcesses().size(), 1u);
  }
  platform::SetWordAnswers(std::nullopt);
  AutomationObject word;
  EXPECT_EQ(Start(word), REGDB_E_CLASSNOTREG);
}

}  // namespace
