// vnword on the real module: renumbering and the paragraph tools as a user runs them, against golden files.
//
// Each row copies a fixture of fixtures/paragraph-tools/ under a fresh root,
// runs vnword with its steps and answers, saves the document and compares
// what vnword printed (events, message boxes, dialogs, the caret's line) and
// the saved document with golden/<row>.log and golden/<row>.txt. After a
// deliberate change, VN_UPDATE_GOLDEN=1 writes the goldens anew; read the
// diff before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/host/VnwordHostTest.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = fs::path(VN_SOURCE_DIR) / "tests" / "host" / "fixtures" / "paragraph-tools";

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct GoldenRun {
  const char* name;      // golden/<name>.log and .txt
  const char* fixture;   // the document
  std::vector<std::string> steps;
  const char* answers;   // one line per dialog and message box
};

class VnwordParagraphTools : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-paragraphs"); }
  void SetUp() override { MakeRoot("vn-host-paragraphs"); }

  void CheckAgainstGolden(const GoldenRun& r) {
    SCOPED_TRACE(r.name);
    // Each run starts without settings: the Tools dialog remembers its page and numbering style.
    fs::remove(root_ / "C" / "dot" / "vnkt_reg.ini");
    const fs::path doc = root_ / "D" / "doc" / r.fixture;
    fs::copy_file(kFixtures / r.fixture, doc, fs::copy_options::overwrite_existing);
    std::ofstream(root_ / "answers.txt", std::ios::binary | std::ios::trunc) << r.answers;
    std::vector<std::string> args{"--root", root_.string(), "--events", "--dot", "C:\\dot", "--answers",
                                  (root_ / "answers.txt").string()};
    args.insert(args.end(), r.steps.begin(), r.steps.end());
    const fs::path saved = root_ / "saved.txt";
    args.insert(args.end(), {"--save", saved.string(), doc.string()});
    std::string log;
    for (const std::string& line : RunLines(args)) log += line + "\n";

    const fs::path golden = kFixtures / "golden" / r.name;
    if (std::getenv("VN_UPDATE_GOLDEN") != nullptr) {
      fs::create_directories(golden.parent_path());
      std::ofstream(fs::path(golden).concat(".log"), std::ios::binary) << log;
      fs::copy_file(saved, fs::path(golden).concat(".txt"), fs::copy_options::overwrite_existing);
      return;
    }
    EXPECT_EQ(log, ReadBytes(fs::path(golden).concat(".log")));
    EXPECT_EQ(ReadBytes(saved), ReadBytes(fs::path(golden).concat(".txt")));
  }
};

}  // namespace

TEST_F(VnwordParagraphTools, RenumberingThroughTheCommandWindowAndTheMainMenu) {
  const GoldenRun runs[] = {
      // The caret after 「散水ノズル」 stays there; the quoted number counts in its turn.
      {"ren", "description.txt", {"--caret-after", "散水ノズル", "--command", "ren"}, "OK\n"},
      {"rene", "english.txt", {"--caret-after", "A nozzle", "--command", "rene"}, "OK\n"},
      {"ren0", "description.txt", {"--caret", "0", "--command", "ren0"}, "OK\n"},
      {"rene0", "english.txt", {"--caret", "0", "--command", "rene0"}, "OK\n"},
      // The tenth amendment grows to two digits; the caret after it keeps its text.
      {"renh", "amendment.txt", {"--caret-after", "【補正方法】", "--nth", "10", "--command", "renh"}, "OK\n"},
      {"renh0", "amendment.txt", {"--caret", "0", "--command", "renh0"}, "OK\n"},
      // The main menu's item asks for the report (MsgOut=True).
      {"menu-renumber", "description.txt",
       {"--caret-after", "本発明によれば", "--drive", "103", "--pick", "段落番号の振直し(&P)"}, "OK\n"},
      // A selection: the document is renumbered whole; the caret ends at the
      // selection's end.
      {"ren-selection", "description.txt", {"--select", "40:60", "--command", "ren"}, "OK\n"},
      // Nothing to find: the message even so.
      {"rene-none", "description.txt", {"--caret", "0", "--command", "rene"}, "OK\n"},
  };
  for (const GoldenRun& r : runs) CheckAgainstGolden(r);
}

// Drive code 104 opens the Tools dialog on page 1 with the stored numbering
// style (J unless chosen otherwise); its answer presses the button.
TEST_F(VnwordParagraphTools, TheToolsThroughTheToolsDialog) {
  const GoldenRun runs[] = {
      // Placeholders, then renumbering: 【０００１】, 【０００２】 … in order.
      {"tools-insert-renumber-j", "plain.txt", {"--caret", "0", "--drive", "104", "--drive", "104"},
       "#305\nはい\nOK\n#343\nOK\n"},
      {"tools-insert-e", "english-plain.txt", {"--caret", "0", "--drive", "104"}, "select:344=1|#305\nはい\nOK\n"},
      // Numbers that begin paragraphs go; the one quoted in running text stays.
      {"tools-delete-j", "description.txt", {"--caret-after", "散水ノズル", "--drive", "104"}, "#306\nはい\nOK\n"},
      {"tools-delete-e", "english.txt", {"--caret-after", "A nozzle", "--drive", "104"},
       "select:344=1|#306\nはい\nOK\n"},
      {"tools-renumber-e", "english.txt", {"--caret", "0", "--drive", "104"}, "select:344=1|#343\nOK\n"},
      {"tools-zero-j", "description.txt", {"--caret", "0", "--drive", "104"}, "#345\nOK\n"},
      {"tools-zero-e", "english.txt", {"--caret", "0", "--drive", "104"}, "select:344=1|#345\nOK\n"},
      {"tools-renumber-amendments", "amendment.txt", {"--caret", "0", "--drive", "104"}, "select:344=2|#343\nOK\n"},
      {"tools-zero-amendments", "amendment.txt", {"--caret", "0", "--drive", "104"}, "select:344=2|#345\nOK\n"},
      // The caret after 「蓋部材」 keeps its text while line breaks go in or out before it.
      {"tools-bracket-breaks", "pasted.txt", {"--caret-after", "蓋部材１４は", "--drive", "104"}, "#312\nはい\nOK\n"},
      {"tools-spaces", "plain.txt", {"--caret", "0", "--drive", "104"}, "#326\nはい\nOK\n"},
      {"tools-line-breaks", "pasted.txt", {"--caret-after", "蓋部材１４は", "--drive", "104"}, "#311\nはい\nOK\n"},
      {"tools-line-separators", "pasted.txt", {"--caret-after", "蓋部材１４は", "--drive", "104"},
       "#327\nはい\nOK\n"},
      // A selection from inside 「本発明は、…」 to inside 「本体１２には、…」: the scope
      // question, the partly selected paragraphs left alone with their notes,
      // the selection grown by the placeholders.
      {"tools-insert-selection", "plain.txt", {"--select", "40:95", "--drive", "104"},
       "#305\nはい\nはい\nOK\n"},
  };
  for (const GoldenRun& r : runs) CheckAgainstGolden(r);
}
