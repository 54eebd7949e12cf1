// The accepted-revisions clone: the proposed name, the questions and the event.
#include "doctools/AcceptedRevisionsClone.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

// Runs the clone command from the name prompt to the event that hands the chosen path over, and
// checks CloneDefaultName by itself. SaveDocument writes the files and gives the harness a folder
// and a name; without these the command stops at a refusal. AnswersAndEvents queues the dialog
// answers first, since the command asks its questions while it runs, and then compares the events,
// the last message and the number of unused answers. Dialog 63000 is the name prompt and 61000 the
// message box.
TEST(AcceptedRevisionsClone, ProposedName) {
  // The endings .doc, .docx and .docm are dropped in any letter case. Another ending stays, so
  // c.rtf keeps its .rtf in front of the suffix, and doc without a dot is an ordinary name. An
  // empty name loses the underscore, while .doc, whose stem is empty, keeps it.
  const struct {
    const char* doc;
    const char* proposed;
  } cases[] = {
      {"特許明細書.docx", "特許明細書_変更履歴承諾.docx"},
      {"特許明細書.doc", "特許明細書_変更履歴承諾.docx"},
      {"A.DOC", "A_変更履歴承諾.docx"},
      {"b.DocM", "b_変更履歴承諾.docx"},
      {"c.rtf", "c.rtf_変更履歴承諾.docx"},
      {"noext", "noext_変更履歴承諾.docx"},
      {".doc", "_変更履歴承諾.docx"},
      {"doc", "doc_変更履歴承諾.docx"},
      {"", "変更履歴承諾.docx"},
  };
  // A long name is cut in front of the ending, which stays whole.
  EXPECT_EQ(CloneDefaultName(std::u16string(244, u'願') + u".docx"),
            std::u16string(88, u'願') + u"_変更履歴承諾.docx");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.doc);
    EXPECT_EQ(S(CloneDefaultName(U(c.doc))), c.proposed);
  }
}

namespace {

// A saved document D:\doc\特許明細書.docx; the clone 特許明細書_変更履歴承諾.docx
// exists already when `cloneExists`.
void SaveDocument(KernelHarness& h, bool cloneExists) {
  // A failed ASSERT leaves this helper but not the calling test, which would go on without a
  // document.
  ASSERT_TRUE(platform::CreateFolders(u"D:\\doc"));
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the next line runs.
  std::ofstream(platform::HostPath(u"D:\\doc\\特許明細書.docx")) << "doc";
  if (cloneExists) std::ofstream(platform::HostPath(u"D:\\doc\\特許明細書_変更履歴承諾.docx")) << "old";
  platform::Bstr folder(u"D:\\doc"), name(u"特許明細書.docx");
  h.Object().put_DocFolder(folder.Get());
  h.Object().put_DocName(name.Get());
}

constexpr const char* kDone = "msgbox: クローン文書の作成 | クローン文書の作成処理が完了しました。 | OK* -> OK (1)";
constexpr const char* kCancelled = "msgbox:  | クローン文書の作成処理はキャンセルされました。 | OK* -> OK (1)";

}  // namespace

TEST(AcceptedRevisionsClone, UnsavedDocumentIsRefusedWithoutAQuestion) {
  KernelHarness h;
  platform::ScriptedUi ui;
  ui.Answer(61000, u"OK");
  CreateAcceptedRevisionsClone(h.Api());
  EXPECT_TRUE(ui.Errors().empty());
  // The name prompt, 63000, must not come up: one message box is the whole dialogue.
  EXPECT_THAT(ui.Shown(), ElementsAre(61000));
  EXPECT_THAT(ui.TranscriptLines(),
              ElementsAre("msgbox: 変更履歴承諾クローン文書の作成 | "
                          "変更履歴承諾クローン文書の作成は、Word文書を保存してから実行する必要があります。 | "
                          "OK*, ヘルプ -> OK (1)"));
  EXPECT_THAT(h.events, IsEmpty());
}

TEST(AcceptedRevisionsClone, AnswersAndEvents) {
  struct Case {
    const char* name;
    bool cloneExists;
    std::vector<std::pair<int, const char*>> answers;  // dialog id, answer line
    std::vector<std::string> events;
    const char* lastMessage;
  } cases[] = {
      {"the proposed name is taken", false, {{63000, "OK"}, {61000, "OK"}},
       {"CloneSaveAcceptAllRevisions(D:\\doc\\特許明細書_変更履歴承諾.docx)"}, kDone},
      {"a name of the user's", false, {{63000, "63001=写し.docx|OK"}, {61000, "OK"}},
       {"CloneSaveAcceptAllRevisions(D:\\doc\\写し.docx)"}, kDone},
      {"Cancel on the prompt", false, {{63000, "escape"}, {61000, "OK"}}, {}, kCancelled},
      {"an existing clone is written over after yes", true,
       {{63000, "OK"}, {61000, "はい"}, {61000, "OK"}},
       {"CloneSaveAcceptAllRevisions(D:\\doc\\特許明細書_変更履歴承諾.docx)"}, kDone},
      {"Cancel on the overwrite question", true, {{63000, "OK"}, {61000, "キャンセル"}, {61000, "OK"}},
       {}, kCancelled},
      {"the open document itself is refused, in any letter case, and asked again", false,
       {{63000, "63001=特許明細書.DOCX|OK"}, {61000, "OK"}, {63000, "63001=写し.docx|OK"}, {61000, "OK"}},
       {"CloneSaveAcceptAllRevisions(D:\\doc\\写し.docx)"}, kDone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    SaveDocument(h, c.cloneExists);
    platform::ScriptedUi ui;
    std::vector<std::u16string> offered;  // prompt and name of the first input box
    bool first = true;
    for (const auto& [id, line] : c.answers) {
      std::vector<platform::DialogStep> steps;
      // Just the first name prompt is inspected. The refusal case opens it twice, and a second
      // inspection would leave four strings where two are expected below.
      if (id == 63000 && first) {
        first = false;
        // The inspection goes ahead of the parsed steps, because an answer such as 63001=写し.docx
        // overwrites the proposed name that is to be read. The lambda captures by reference and
        // runs later, during the command call, while the captured vector is still alive.
        steps.push_back(platform::InspectDialog([&](platform::DialogWindow& d) {
          offered.push_back(d.GetDlgItem(63002)->text);
          offered.push_back(d.GetDlgItem(63001)->text);
        }));
      }
      std::u16string error;
      const auto parsed = platform::ParseAnswerLine(U(line), &error);
      // A malformed answer in the table stops the test here, rather than looking like wrong
      // behaviour of the command.
      ASSERT_TRUE(parsed.has_value()) << S(error);
      steps.insert(steps.end(), parsed->begin(), parsed->end());
      ui.Answer(id, steps);
    }
    CreateAcceptedRevisionsClone(h.Api());
    // A cancelled run must record no event, so its expected list is empty.
    EXPECT_EQ(h.events, c.events);
    ASSERT_FALSE(ui.TranscriptLines().empty());
    EXPECT_EQ(ui.TranscriptLines().back(), c.lastMessage);
    // No answer may be left over. This shows that the expected questions were really asked, for
    // example the overwrite question when the clone exists.
    EXPECT_EQ(ui.PendingAnswers(), 0u);
    EXPECT_TRUE(ui.Errors().empty());
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(S(offered[0]), "Word文書ファイル名を入力して下さい ;");
    EXPECT_EQ(S(offered[1]), "特許明細書_変更履歴承諾.docx");
    // Of the table's cases this picks the one where the open document's own name was typed as
    // 特許明細書.DOCX: four answers and no clone on disk.
    if (c.answers.size() >= 4 && !c.cloneExists) {
      // The refusal names the reason rather than asking to overwrite.
      bool refused = false;
      for (const auto& line : ui.TranscriptLines())
        refused = refused || line.find("開いている文書と同じファイル名は指定できません。") != std::string::npos;
      EXPECT_TRUE(refused);
    }
  }
}
