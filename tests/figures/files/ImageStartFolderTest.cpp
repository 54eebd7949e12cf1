// Tests of the start folder's three rules and the image open dialog.
#include "figures/files/ImageStartFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "figures/files/ImageOpenDialog.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempRoot.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Checks how the start folder for an image is chosen and how the open dialog is set up, with a
// scripted user in place of real windows. The fixture creates D:\figs, C:\docs and E:\given, so a
// case picks a rule simply by naming a folder that exists or one that does not. Each case makes
// its own ScriptedUi, queues the answers before the call, and then compares the returned path with
// what the script recorded.
class ImageStartFolderTest : public TempRootTest {
 protected:
  void SetUp() override {
    TempRootTest::SetUp();
    ASSERT_TRUE(platform::CreateFolders(u"D:\\figs"));
    ASSERT_TRUE(platform::CreateFolders(u"C:\\docs"));
    ASSERT_TRUE(platform::CreateFolders(u"E:\\given"));
  }
};

// Dialog 264 is expected only when no start folder applies and the remembered and document folders
// both exist and differ. The comparison is exact, so D:\figs and d:\FIGS still lead to the
// question.
TEST_F(ImageStartFolderTest, ThreeRules) {
  const struct {
    const char* label;
    const char* start;
    const char* remembered;
    const char* document;
    const char* answer264;  // "" when dialog 264 must not be shown
    const char* folder;
  } cases[] = {
      {"an existing start folder wins", "E:\\given", "D:\\figs", "C:\\docs", "", "E:\\given"},
      {"a missing start folder is passed over", "E:\\none", "", "C:\\docs", "", "C:\\docs"},
      {"remembered without a document folder", "", "D:\\figs", "", "", "D:\\figs"},
      {"remembered equal to the document folder", "", "D:\\figs", "D:\\figs", "", "D:\\figs"},
      {"the two differ: the image folder chosen", "", "D:\\figs", "C:\\docs", "#358|#1", "D:\\figs"},
      {"the two differ: the document folder chosen", "", "D:\\figs", "C:\\docs", "dblclick:362",
       "C:\\docs"},
      {"the two differ: cancelled", "", "D:\\figs", "C:\\docs", "#2", ""},
      {"the two differ: closed", "", "D:\\figs", "C:\\docs", "close", ""},
      {"letter case makes folders differ", "", "D:\\figs", "d:\\FIGS", "#358|#1", "D:\\figs"},
      {"a missing remembered folder: the document folder", "", "D:\\gone", "C:\\docs", "", "C:\\docs"},
      {"no document folder: the work folder, untested", "", "", "", "", "W:\\work"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    platform::ScriptedUi ui;
    const bool asks = *c.answer264 != '\0';
    // An answer is queued only when the dialog is expected. In the other rows the list of shown
    // dialogs must be empty.
    if (asks) ui.Answer(264, U(c.answer264));
    // SetUp does not create W:\work, so the last row holds only if that folder is returned without
    // a check that it exists.
    const std::u16string folder = ChooseImageStartFolder(U(c.start), U(c.remembered), U(c.document),
                                                         u"W:\\work", u"C:\\dot\\help.chm", 10361);
    EXPECT_EQ(S(folder), c.folder);
    EXPECT_EQ(ui.Shown(), asks ? std::vector<int>{264} : std::vector<int>{});
    EXPECT_TRUE(ui.Errors().empty());
  }
}

TEST_F(ImageStartFolderTest, NoWindowForTheChoiceCountsAsCancel) {
  platform::ScriptedUi ui;
  // The two folders exist and differ, so the choice is needed, but its window cannot be created.
  // The result is the same empty string as after Cancel.
  ui.FailWindowCreation(true);
  EXPECT_EQ(S(ChooseImageStartFolder(u"", u"D:\\figs", u"C:\\docs", u"W:\\", u"", 0)), "");
}

TEST(ImageOpenDialog, OpensWithTheImageFilterAndSwitchesToThumbnails) {
  platform::ScriptedUi ui;
  ui.AnswerFileDialog(u"D:\\figs\\fig1.png");
  EXPECT_EQ(S(ImageOpenDialog(u"貼り付けたいイメージファイルを指定してください - varnoke", u"D:\\figs", 1)),
            "D:\\figs\\fig1.png");
  ASSERT_TRUE(ui.LastFileDialog().has_value());
  const OPENFILENAMEW& ofn = *ui.LastFileDialog();
  // The expected filter is a run of pairs, text then pattern, each closed by its own NUL.
  std::u16string filter;
  for (const ImageFilterEntry& e : kImageFilter) {
    filter.append(e.text).push_back(u'\0');
    filter.append(e.pattern).push_back(u'\0');
  }
  EXPECT_EQ(ofn.filter, filter);
  EXPECT_EQ(S(std::u16string(kImageFilter[0].pattern)), "*.png;*.gif;*.bmp;*.jpg;*.jpeg");
  EXPECT_EQ(S(std::u16string(kImageFilter[5].text)), "すべてのファイル(*.*)");
  EXPECT_EQ(S(ofn.defExt), "txt");
  EXPECT_EQ(S(ofn.initialDir), "D:\\figs");
  EXPECT_EQ(ofn.owner, nullptr);
  // The 260 characters include the closing NUL, which leaves 259 for the path.
  EXPECT_EQ(ofn.maxFile, 260u);
  EXPECT_EQ(ofn.flags, OFN_EXPLORER | OFN_ENABLEHOOK | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
  // Centred on the 1920 x 1080 desktop: (1920 - 560) / 2, (1080 - 420) / 2.
  std::u16string shownFilter = filter;  // as the transcript shows it
  // The last NUL goes first, so that the "|" signs stand only between the parts and not at the
  // end.
  shownFilter.pop_back();
  for (char16_t& c : shownFilter)
    if (c == u'\0') c = u'|';
  // The order counts: the switch to thumbnails is logged before the line that carries the dialog's
  // result.
  const std::vector<std::string> expected = {
      "filedialog: view command 28717 (thumbnails)",
      "filedialog: open 貼り付けたいイメージファイルを指定してください - varnoke (folder \"D:\\figs\", name \"\", "
      "filter \"" + S(shownFilter) + "\") -> D:\\figs\\fig1.png (at 680,330)"};
  EXPECT_EQ(ui.TranscriptLines(), expected);
}

TEST(ImageOpenDialog, CancelTooLongAndNoFilter) {
  // The lengths sit on both sides of the limit: 3 for "D:\", 252 letters and 4 for ".png" make
  // 259, and one more letter makes 260, which comes back as an empty path.
  const struct {
    const char* label;
    std::optional<std::u16string> answer;
    std::int64_t withFilter;
    const char* path;
  } cases[] = {
      {"cancel", std::nullopt, 1, ""},
      {"a path of 259 characters fits", u"D:\\" + std::u16string(252, u'x') + u".png", 0, nullptr},
      {"one of 260 does not", u"D:\\" + std::u16string(253, u'x') + u".png", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    platform::ScriptedUi ui;
    ui.AnswerFileDialog(c.answer);
    const std::u16string path = ImageOpenDialog(u"t", u"D:\\", c.withFilter);
    // A null path means that the answer must come back unchanged. The cancel row has a path of "",
    // so its empty optional is not dereferenced.
    EXPECT_EQ(S(path), c.path ? std::string(c.path) : S(*c.answer));
    EXPECT_EQ(ui.LastFileDialog()->filter.empty(), c.withFilter != 1);
  }
}

}  // namespace
