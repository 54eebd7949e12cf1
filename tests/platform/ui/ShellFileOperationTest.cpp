// Tests of the shell's move and copy over the translated paths.
#include "platform/ui/ShellFileOperation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/TempRoot.h"

namespace {

class ShellFileOperationTest : public TempRootTest {
 protected:
  void Put(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(root_ + rel).parent_path());
    std::ofstream(root_ + rel) << text;
  }
  std::string Get(const std::string& rel) {
    std::ifstream in(root_ + rel);
    if (!in) return "<missing>";
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  int Run(UINT func, std::u16string from, std::u16string to, WORD flags = FOF_NOCONFIRMATION | FOF_SILENT) {
    from.push_back(u'\0');  // the list's end (the string adds the other NUL)
    SHFILEOPSTRUCTW op{};
    op.wFunc = func;
    op.pFrom = from.c_str();
    op.pTo = to.c_str();
    op.fFlags = flags;
    const int r = SHFileOperationW(&op);
    aborted_ = op.fAnyOperationsAborted;
    return r;
  }
  BOOL aborted_ = FALSE;
};

TEST_F(ShellFileOperationTest, DestinationIsAFolderOrTheNewPath) {
  Put("/C/t/a.txt", "A");
  Put("/C/t/b.txt", "B");
  Put("/C/bak/b.txt", "old B");
  std::filesystem::create_directories(root_ + "/C/bak");
  // Into an existing folder, replacing a file of that name without asking.
  EXPECT_EQ(Run(FO_MOVE, u"C:\\t\\b.txt", u"C:\\bak"), 0);
  EXPECT_EQ(Get("/C/bak/b.txt"), "B");
  EXPECT_EQ(Get("/C/t/b.txt"), "<missing>");
  // A copy takes the destination's name.
  EXPECT_EQ(Run(FO_COPY, u"C:\\t\\a.txt", u"C:\\t\\renamed.dll"), 0);
  EXPECT_EQ(Get("/C/t/renamed.dll"), "A");
  EXPECT_EQ(Get("/C/t/a.txt"), "A");
  // A move to a folder that does not exist renames the file to that path.
  EXPECT_EQ(Run(FO_MOVE, u"C:\\t\\a.txt", u"C:\\nofolder"), 0);
  EXPECT_EQ(Get("/C/nofolder"), "A");
}

TEST_F(ShellFileOperationTest, FailuresLeaveFilesAsTheyWere) {
  Put("/C/t/a.txt", "A");
  Put("/C/u/a.txt", "U");
  const struct {
    const char* name;
    UINT func;
    const char16_t* from;
    const char16_t* to;
    WORD flags;
    int result;
    BOOL aborted;
  } cases[] = {
      {"missing source", FO_COPY, u"C:\\t\\none.txt", u"C:\\u", FOF_NOCONFIRMATION, 2, FALSE},
      {"folder as source", FO_MOVE, u"C:\\t", u"C:\\u", FOF_NOCONFIRMATION, 2, FALSE},
      {"destination's folder missing", FO_COPY, u"C:\\t\\a.txt", u"C:\\x\\y\\a.txt", FOF_NOCONFIRMATION, 3, FALSE},
      {"replacing not confirmed", FO_MOVE, u"C:\\t\\a.txt", u"C:\\u", 0, 0x4C7, TRUE},
      {"unknown operation", 9, u"C:\\t\\a.txt", u"C:\\u", FOF_NOCONFIRMATION, 0x7C, FALSE},
      {"empty destination", FO_COPY, u"C:\\t\\a.txt", u"", FOF_NOCONFIRMATION, 0x7C, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.func, c.from, c.to, c.flags), c.result);
    EXPECT_EQ(aborted_, c.aborted);
    EXPECT_EQ(Get("/C/t/a.txt"), "A");
    EXPECT_EQ(Get("/C/u/a.txt"), "U");
  }
}

// Former fault: the copy went to ".~<name>.<process id>.tmp" beside the
// target through whatever was there, so a link planted at that name chose
// which file was overwritten, and the target became that link.
TEST_F(ShellFileOperationTest, ALinkPlantedBesideTheTargetRedirectsNoCopy) {
  Put("/C/t/a.dll", "module");
  Put("/victim.txt", "not yours");
  std::filesystem::create_directories(root_ + "/C/u");
  std::filesystem::create_symlink(root_ + "/victim.txt",
                                  root_ + "/C/u/.~a.dll." + std::to_string(::getpid()) + ".tmp");
  EXPECT_EQ(Run(FO_COPY, u"C:\\t\\a.dll", u"C:\\u"), 0);
  EXPECT_EQ(Get("/victim.txt"), "not yours");
  EXPECT_EQ(Get("/C/u/a.dll"), "module");
  EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(root_ + "/C/u/a.dll")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_ + "/C/u"), std::filesystem::directory_iterator()),
            2);  // the copy and the planted link, nothing else
}

// Former fault: a new copy got the source's mode whatever the umask, so a
// user with umask 077 got copies readable by everyone.
TEST_F(ShellFileOperationTest, ANewCopyGetsTheSourcesModeAsFarAsTheUmaskAllows) {
  Put("/C/t/tool.exe", "program");
  Put("/C/t/notes.txt", "text");
  ::chmod((root_ + "/C/t/tool.exe").c_str(), 04755);
  ::chmod((root_ + "/C/t/notes.txt").c_str(), 0644);
  const struct {
    mode_t umask;
    const char* name;
    unsigned mode;
  } cases[] = {
      {022, "tool.exe", 0755}, {077, "tool.exe", 0700}, {027, "tool.exe", 0750},
      {022, "notes.txt", 0644}, {077, "notes.txt", 0600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " under umask 0" << std::oct << c.umask);
    std::filesystem::remove_all(root_ + "/C/u");
    std::filesystem::create_directories(root_ + "/C/u");
    const mode_t before = ::umask(c.umask);
    const int r = Run(FO_COPY, u"C:\\t\\" + std::u16string(c.name, c.name + std::strlen(c.name)), u"C:\\u");
    ::umask(before);
    ASSERT_EQ(r, 0);
    struct stat st {};
    ASSERT_EQ(::stat((root_ + "/C/u/" + c.name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
  }
}

}  // namespace
