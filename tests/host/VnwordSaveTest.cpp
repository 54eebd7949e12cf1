// vnword --save on real files: links, FIFOs, modes, a last line without line end, two saves at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/host/VnwordHostTest.h"
#include "tests/support/Fifo.h"
#include "tests/support/Processes.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

void Put(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

unsigned ModeOf(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

bool IsLink(const fs::path& p) { return fs::is_symlink(fs::symlink_status(p)); }

// Names in the folder other than the ones given: temporaries left behind.
std::vector<std::string> OthersIn(const fs::path& folder, const std::vector<std::string>& known) {
  std::vector<std::string> others;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
  }
  return others;
}

class VnwordSave : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-save"); }
  void SetUp() override {
    MakeRoot("vn-host-save");
    fs::create_directories(Out());
  }
  fs::path Doc() const { return root_ / "D" / "doc" / "a.txt"; }
  fs::path Out() const { return root_ / "out"; }

  // vnword on a.txt holding `document`, saved to `target`, after `steps`.
  VnwordOutcome Save(const std::string& document, const fs::path& target, std::vector<std::string> steps = {}) {
    Put(Doc(), document);
    std::vector<std::string> args{"--root", root_.string(), "--dot", "C:\\dot"};
    args.insert(args.end(), steps.begin(), steps.end());
    args.insert(args.end(), {"--save", target.string(), Doc().string()});
    return Vnword(args);
  }
};

constexpr char kDoc[] = "【０００１】\n装置は、制御部１０を備える。\n";

// Former fault: the save wrote "<target>.vnword-tmp" through whatever was
// there, so a link planted at that name chose which file was overwritten,
// and the target became a link to it.
TEST_F(VnwordSave, ALinkPlantedBesideTheTargetRedirectsNothing) {
  const fs::path victim = root_ / "victim.txt";
  Put(victim, "not yours");
  fs::create_symlink(victim, Out() / "out.txt.vnword-tmp");
  Put(Out() / "out.txt", "old");
  const VnwordOutcome r = Save(kDoc, Out() / "out.txt");
  EXPECT_EQ(r.code, kExitDone) << r.err;
  EXPECT_EQ(FileBytes(victim), "not yours");
  EXPECT_FALSE(IsLink(Out() / "out.txt"));
  EXPECT_EQ(FileBytes(Out() / "out.txt"), kDoc);
  EXPECT_THAT(OthersIn(Out(), {"out.txt", "out.txt.vnword-tmp"}), testing::IsEmpty());
}

// Former fault: a FIFO (or a device) given as the target was replaced by a
// regular file, and the save said it had succeeded.
TEST_F(VnwordSave, ATargetThatIsNoRegularFileIsRefusedAndLeftAsItWas) {
  const fs::path fifo = Out() / "pipe";
  ASSERT_TRUE(MakeFifo(fifo.string()));
  fs::create_directories(Out() / "folder");
  const struct {
    fs::path target;
    const char* says;
  } cases[] = {
      {fifo, "it is not a regular file"},
      {Out() / "folder", "it is a folder"},
      {root_ / "no" / "such" / "folder" / "x.txt", "No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target.string());
    const VnwordOutcome r = Save(kDoc, c.target);
    EXPECT_EQ(r.code, kExitFailed);
    EXPECT_THAT(r.err, HasSubstr("cannot save " + c.target.string() + ": " + c.says));
    EXPECT_THAT(r.err, HasSubstr("; nothing was written"));
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
  EXPECT_TRUE(fs::is_directory(Out() / "folder"));
  EXPECT_THAT(OthersIn(Out(), {"pipe", "folder"}), testing::IsEmpty());
}

// Former fault: a 0600 document came back 0644; a symlinked one came back
// as a regular file, the file it pointed to never written again.
TEST_F(VnwordSave, TheTargetKeepsItsModeAndALinkStaysALink) {
  Put(Out() / "private.txt", "old");
  fs::permissions(Out() / "private.txt", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(Save(kDoc, Out() / "private.txt").code, kExitDone);
  EXPECT_EQ(ModeOf(Out() / "private.txt"), 0600u);
  EXPECT_EQ(FileBytes(Out() / "private.txt"), kDoc);

  fs::create_directories(root_ / "kept");
  Put(root_ / "kept" / "real.txt", "old");
  fs::create_symlink("../kept/real.txt", Out() / "linked.txt");
  for (int save = 0; save < 2; ++save) {
    const std::string text = kDoc + std::string(save, '\n');
    ASSERT_EQ(Save(text, Out() / "linked.txt").code, kExitDone);
    EXPECT_TRUE(IsLink(Out() / "linked.txt"));
    EXPECT_EQ(FileBytes(root_ / "kept" / "real.txt"), text);
  }
  EXPECT_THAT(OthersIn(root_ / "kept", {"real.txt"}), testing::IsEmpty());
}

// Former fault: a document whose last line had no line end gained one, and
// an empty document was saved as one byte, though nothing was typed there.
TEST_F(VnwordSave, BytesTheKernelDidNotTouchAreWrittenBackAsTheyWere) {
  const struct {
    const char* label;
    std::string document;
    std::vector<std::string> steps;
    std::string saved;
  } cases[] = {
      {"empty", "", {}, ""},
      {"a byte-order mark alone", "\xEF\xBB\xBF", {}, "\xEF\xBB\xBF"},
      {"no line end after the last line", "装置。\n制御部１０", {}, "装置。\n制御部１０"},
      {"CR LF, none after the last line", "装置。\r\n制御部１０", {}, "装置。\r\n制御部１０"},
      {"a line end after the last line", "装置。\n", {}, "装置。\n"},
      {"an empty last line", "装置。\n\n", {}, "装置。\n\n"},
      {"typed into a last line without line end", "装置は、制御部１０を備える。\n制御",
       {"--caret-after", "\n制御", "--drive", "101"}, "装置は、制御部１０を備える。\n制御部１０"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const VnwordOutcome r = Save(c.document, Out() / "out.txt", c.steps);
    EXPECT_EQ(r.code, kExitDone) << r.err;
    EXPECT_EQ(FileBytes(Out() / "out.txt"), c.saved);
  }
}

// Former fault: two saves to one target shared one temporary file; one of
// them exited 1 while the target held its text, and the one that exited 0
// lost its own. Each save that says it is done leaves a whole document.
TEST_F(VnwordSave, TwoProcessesSavingToOneTargetEachLeaveAWholeDocument) {
  // Documents of one size, so that the two saves come at the same moment.
  std::string big, small;
  for (int i = 0; big.size() < (3u << 20); ++i) big += "装置は、制御部" + std::to_string(i) + "を備える。\n";
  for (int i = 0; small.size() < big.size(); ++i) small += "前記給水ポンプ" + std::to_string(i) + "は動く。\n";
  Put(root_ / "big.txt", big);
  Put(root_ / "small.txt", small);
  const fs::path target = Out() / "out.txt";
  for (int pair = 0; pair < 8; ++pair) {
    SCOPED_TRACE(pair);
    auto start = [&](const char* doc) {
      return StartProgram({VnwordProgram(), "--root", root_.string(), "--dot", "C:\\dot", "--save",
                           target.string(), (root_ / doc).string()});
    };
    const pid_t a = start("big.txt");
    const pid_t b = start("small.txt");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_EQ(ExitCodeOf(a), 0);
    EXPECT_EQ(ExitCodeOf(b), 0);
    const std::string saved = FileBytes(target);
    EXPECT_TRUE(saved == big || saved == small) << "the target holds " << saved.size() << " bytes of neither";
    EXPECT_THAT(OthersIn(Out(), {"out.txt"}), testing::IsEmpty());
  }
}

// Former fault: the temporary file's name was the document's with ".vntmp."
// and 20 letters added, which passed the file system's 255 bytes: a
// document whose name the system takes could not be saved ("File name too
// long").
TEST_F(VnwordSave, ADocumentNameOfUpTo255BytesIsSaved) {
  auto kanji = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "字";  // three bytes each
    return s;
  };
  for (const std::string& name : {kanji(77) + ".txt", kanji(83) + "ab.txt"}) {
    SCOPED_TRACE(name.size());
    fs::remove_all(Out());
    fs::create_directories(Out());
    const VnwordOutcome r = Save(kDoc, Out() / name);
    EXPECT_EQ(r.code, kExitDone) << r.err;
    EXPECT_EQ(FileBytes(Out() / name), kDoc);
    EXPECT_THAT(OthersIn(Out(), {name}), testing::IsEmpty());
  }
}

// Former fault: a save through /proc/self/cwd was told as one to an open
// descriptor, though the link stands for the process's folder.
TEST_F(VnwordSave, ASaveThroughALinkOfProcToAProcesssFolderSaysSo) {
  const std::string target = "/proc/self/cwd/vn-host-save-through-proc.txt";
  const VnwordOutcome r = Save(kDoc, target);
  EXPECT_EQ(r.code, kExitFailed);
  EXPECT_THAT(r.err, HasSubstr("cannot save " + target +
                               ": it leads through a link of /proc to a process's file or folder, which is not "
                               "followed; nothing was written"));
  EXPECT_THAT(r.err, testing::Not(HasSubstr("descriptor")));
  EXPECT_FALSE(fs::exists("vn-host-save-through-proc.txt"));
}

// Former fault: a save to "out.txt/" or "new/" was told as one to a folder,
// where it met a file or no name at all.
TEST_F(VnwordSave, ASavePathEndingInASlashSaysWhatItMet) {
  Put(Out() / "out.txt", "kept");
  fs::create_directories(Out() / "folder");
  fs::create_symlink("new/", Out() / "lnew");
  const std::string slash = "the path ends in a slash, which names a folder, not a file to write";
  const std::string out = Out().string();
  const struct {
    std::string target;
    std::string says;
  } cases[] = {
      {out + "/out.txt/", slash},
      {out + "/new/", slash},
      {out + "/lnew", "it leads to a link whose text ends in a slash, which names a folder, not a file to write"},
      {out + "/folder/", "it is a folder"},
      {out + "/folder", "it is a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const VnwordOutcome r = Save(kDoc, c.target);
    EXPECT_EQ(r.code, kExitFailed);
    EXPECT_THAT(r.err, HasSubstr("cannot save " + c.target + ": " + c.says + "; nothing was written"));
  }
  EXPECT_EQ(FileBytes(Out() / "out.txt"), "kept");
  EXPECT_THAT(OthersIn(Out(), {"out.txt", "folder", "lnew"}), testing::IsEmpty());
}

}  // namespace
