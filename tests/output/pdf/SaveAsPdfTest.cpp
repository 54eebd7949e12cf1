// Command "pdf": the proposal in the save dialog, the event and the report.
#include "output/pdf/SaveAsPdf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/os/ShellFolders.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// The texts are compared as the scripted dialog writes them to its transcript, with the proposal
// standing between title and filter.
constexpr const char* kTitle = "filedialog: save 保存するPDFファイル名を指定してください - varnoke";
constexpr const char* kFilter = "filter \"PDFファイル(*.pdf)|*.pdf|すべてのファイル(*.*)|*.*\"";

// The user's Documents folder for one test.
class DocumentsFolder {
 public:
  // The folder is set outside the kernel's state, so it outlives the harness. The destructor sets
  // it to empty, not to its former value, and does so even when an ASSERT leaves the test early.
  explicit DocumentsFolder(std::u16string folder) { platform::SetPersonalFolder(std::move(folder)); }
  ~DocumentsFolder() { platform::SetPersonalFolder(u""); }
};

}  // namespace

// An empty DocFolder marks an unsaved document. A saved one offers its own folder and name and
// ignores the text; an unsaved one offers the Documents folder and its cleaned first line. "CON"
// is a reserved device name, so nothing is offered for it.
TEST(SaveAsPdf, ProposalEventAndReport) {
  const struct {
    const char* name;
    const char* docFolder;
    const char* docName;
    const char* text;
    const char* documents;  // the shell's Documents folder
    const char* offered;    // what the file dialog offered
  } cases[] = {
      {"a saved document", "D:\\案件", "特許出願.docx", "本文\r", "C:\\Users\\u\\Documents",
       "(folder \"D:\\案件\", name \"特許出願.pdf\""},
      {"a saved name with dots", "D:\\案件", "a.b.docx", "", "", "(folder \"D:\\案件\", name \"a.b.pdf\""},
      {"an unsaved document", "", "文書1", "装置/方法：概要\r本文\r", "C:\\Users\\u\\Documents",
       "(folder \"C:\\Users\\u\\Documents\", name \"装置方法：概要.pdf\""},
      {"no Documents folder known", "", "文書1", "CON\r", "", "(folder \"\", name \"\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    platform::ScriptedUi ui;
    DocumentsFolder documents(U(c.documents));
    h.Api().State().DocFolder = U(c.docFolder);
    h.Api().State().DocName = U(c.docName);
    h.SetCaretText(u"", U(c.text));
    // The answer differs from every proposal, so the event and the report can only have taken the
    // path from the user's choice.
    ui.AnswerFileDialog(u"E:\\out\\x.pdf");
    ui.Answer(61000, u"OK");
    SaveAsPdfCommand(h.Api());
    // This stops the test before the two lines are indexed: first the file dialog, then the
    // message.
    ASSERT_EQ(ui.TranscriptLines().size(), 2u);
    EXPECT_THAT(ui.TranscriptLines()[0], HasSubstr(std::string(kTitle) + " " + c.offered + ", " + kFilter));
    EXPECT_THAT(h.DocumentEvents(), ElementsAre("SaveAsPdf(E:\\out\\x.pdf)"));
    EXPECT_THAT(ui.TranscriptLines()[1],
                HasSubstr("PDFの保存 | 以下の場所に、PDFファイル形式で出力しました。 /  / \"E:\\out\\x.pdf\""));
  }
}

TEST(SaveAsPdf, CancelFiresNothingAndSaysNothing) {
  KernelHarness h;
  platform::ScriptedUi ui;
  h.Api().State().DocFolder = u"D:\\doc";
  h.Api().State().DocName = u"a.docx";
  // No value stands for Cancel in the dialog.
  ui.AnswerFileDialog(std::nullopt);
  SaveAsPdfCommand(h.Api());
  EXPECT_THAT(h.DocumentEvents(), IsEmpty());
  // The file dialog is in the transcript but does not count as shown here, so zero means that no
  // message followed.
  EXPECT_EQ(ui.Shown().size(), 0u);
  EXPECT_THAT(ui.TranscriptLines(), ElementsAre(HasSubstr("-> cancel")));
}

TEST(SaveAsPdf, AWordSideThatCouldNotSaveIsReported) {
  KernelHarness h;
  platform::ScriptedUi ui;
  h.Api().State().DocFolder = u"D:\\doc";
  h.Api().State().DocName = u"a.docx";
  // Only the SaveAsPdf event is made to fail.
  h.FailEvents([](const std::string& line) { return line.rfind("SaveAsPdf(", 0) == 0; });
  ui.AnswerFileDialog(u"D:\\doc\\a.pdf");
  ui.Answer(61000, u"OK");
  SaveAsPdfCommand(h.Api());
  ASSERT_EQ(ui.TranscriptLines().size(), 2u);
  EXPECT_THAT(ui.TranscriptLines()[1], HasSubstr("PDFの保存 | Wordが以下の場所にPDFファイルを保存できませんでした。"));
  // The success text must not appear as well, since the user would take the file as saved.
  EXPECT_THAT(ui.TranscriptLines()[1], testing::Not(HasSubstr("出力しました")));
}
