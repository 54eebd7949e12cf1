// tests/claims/wording/NounPhraseReplacementTest.cpp - claim noun phrases replaced by the embodiment's element names and numerals.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/ui/Progress.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/claims/wording/WordingTestSupport.h"

using testing_text::S;
using testing_text::U;

namespace {

class ReplaceNounPhrases : public testing_wording::EngineTest {
 protected:
  std::string Replace(const char* text, const char* embodiment) {
    embodimentText = U(embodiment);
    engine.SetEmbodimentText(embodimentText);
    return S(engine.ReplaceNounPhrases(U(text), missing));
  }
  std::u16string embodimentText;
  BstrList missing;
};

TEST_F(ReplaceNounPhrases, Expressions) {
  struct Case {
    const char* note;
    const char* text;
    const char* embodiment;
    const char* out;
    const char* missing;
  } cases[] = {
      {"one candidate each", "前記ケースと前記筐体とを備える", "ケース１０が設けられる。筐体２０が設けられる。",
       "ケース１０と筐体２０とを備える", ""},
      // Each phrase's candidates come from its own search: 筐体 does not
      // inherit ケース１０ from the phrase searched before it.
      {"two candidates make a choice", "前記ケースと前記筐体とを備える",
       "筐体としてのケース１０が設けられる。筐体２０が設けられる。", "ケース１０と■《ケース１０｜筐体２０》■とを備える",
       ""},
      {"a phrase twice gets the same expression", "ケースが前記ケースに当たる", "ケース１０が設けられる。",
       "ケース１０がケース１０に当たる", ""},
      {"without an expression the phrase stays as written", "前記蓋と前記ケースとを備える", "ケース１０が設けられる。",
       "前記蓋とケース１０とを備える", "蓋"},
      {"the text after the last phrase stays", "前記装置は", "装置１が設けられる。", "装置１は", ""},
      {"no phrase: the text unchanged", "あいう", "装置１が設けられる。", "あいう", ""},
      {"an empty embodiment finds nothing", "前記装置は", "", "前記装置は", "装置"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    missing.Clear();
    EXPECT_EQ(Replace(c.text, c.embodiment), c.out);
    EXPECT_EQ(S(missing.Join(u"、")), c.missing);
  }
}

TEST_F(ReplaceNounPhrases, MissingPhrasesAreListedOnce) {
  missing.Add(U("既存"));
  Replace("前記蓋が前記蓋に当たる", "");
  Replace("前記蓋と前記底とを備える", "");
  EXPECT_EQ(S(missing.Join(u"、")), "既存、蓋、底");
}

TEST_F(ReplaceNounPhrases, ProgressWindow) {
  platform::ScriptedUi ui;
  CProgress progress;
  ASSERT_TRUE(progress.Create());
  embodimentText = U("ケース１０が設けられる。筐体２０が設けられる。");
  engine.SetEmbodimentText(embodimentText);
  (void)engine.ReplaceNounPhrases(U("前記ケースと前記筐体と前記ケースとを備える"), missing, progress);
  // 10 at the start (and for phrase 0), 10 + 70 * j / 3 for phrases 1 and 2, 90 while rebuilding.
  EXPECT_EQ(progress.GetDlgItem(62001)->posHistory, (std::vector<int>{11, 10, 34, 33, 57, 56, 91, 90}));
  EXPECT_EQ(S(progress.GetDlgItem(62002)->text), "表現を置き換えています...");
  progress.DestroyWindow();

  // The operation without a window of the caller's opens and closes its own.
  ui.ClearTranscript();
  (void)engine.ReplaceNounPhrases(U("前記ケースは"), missing);
  EXPECT_EQ(ui.TranscriptLines(), (std::vector<std::string>{"dialog: 62000 (modeless)"}));
  EXPECT_TRUE(ui.Errors().empty());
}

}  // namespace
