// Tests of the folder listing and the folder test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/os/FileSystem.h"
#include "tests/support/TempRoot.h"
#include "tests/support/TestText.h"

using testing_text::S;

namespace {

// Both tests build a small tree on the host under root_, where the D folder stands for drive D:,
// then ask the platform functions about it by Windows-style paths. Folders come first, through
// CreateFolders, and Touch then fills them.
class FolderListingTest : public TempRootTest {
 protected:
  // Does not create missing folders, and a failed open goes unreported: it shows only as a name
  // absent from a listing.
  void Touch(const std::string& rel) { std::ofstream(root_ + "/" + rel) << "x"; }
};

TEST_F(FolderListingTest, ListsFilesAndFoldersWithTheirAttributeInNameOrder) {
  // Makes figs and, despite its extension, a folder named x.png.
  ASSERT_TRUE(platform::CreateFolders(u"D:\\figs\\x.png"));
  for (const char* f : {"fig10.png", "Fig02.PNG", "readme.txt", ".hidden.gif", "a\\b.png"})
    Touch(std::string("D/figs/") + f);
  std::filesystem::create_directory_symlink(root_ + "/D/figs/x.png", root_ + "/D/figs/link");

  std::vector<std::string> seen;
  for (const platform::FolderItem& item : platform::ListFolder(u"D:\\figs"))
    seen.push_back(S(item.name) + (item.isDirectory ? "/" : ""));
  // "a\b.png" would name another path on Windows and is left out; a link
  // counts as the folder it points to.
  const std::vector<std::string> expected = {".hidden.gif", "Fig02.PNG", "fig10.png", "link/",
                                             "readme.txt", "x.png/"};
  // Fig02.PNG precedes fig10.png whether or not case counts, since 0 sorts before 1.
  EXPECT_EQ(seen, expected);
}

TEST_F(FolderListingTest, FolderTestAndListingOfWhatIsNoFolder) {
  ASSERT_TRUE(platform::CreateFolders(u"D:\\figs"));
  Touch("D/figs/a.png");
  const struct {
    const char* path;
    bool folder;
  } cases[] = {
      {"D:\\figs", true}, {"d:/figs/", true}, {"D:\\figs\\a.png", false},
      {"D:\\none", false}, {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::u16string path = testing_text::U(c.path);
    EXPECT_EQ(platform::IsFolder(path), c.folder);
    // A folder yields just a.png, so "." and ".." must not be listed.
    EXPECT_EQ(platform::ListFolder(path).size(), c.folder ? 1u : 0u);
  }
}

}  // namespace
