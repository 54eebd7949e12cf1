// The image links of the HTML export taken from the image paste engine in its
// generator mode, on the real kernel object.
#include "comserver/com/EngineImageLinkSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::S;

namespace {

class EngineImageLinkSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::CreateFolders(u"D:\\out\\math"));
    // The files need no real image data, because only their names and paths go into the page.
    for (const char16_t* name : {u"m1.png", u"m2.png"})
      ASSERT_TRUE(platform::WriteFileAtomic(u"D:\\out\\math\\" + std::u16string(name), "bytes"));
    // The stored heading is 4 while the request below carries 5, so a request written back to the
    // settings would be noticed.
    h.SetSetting(u"ImagePaste", u"HeaderCode", u"4");
  }
  std::string Setting(std::u16string_view key) {
    // The file is opened anew on each call, so the value read is the stored one; "(none)" tells a
    // missing key from an empty one.
    const CIniFile ini(h.SettingsPath());
    return S(ini.GetString(u"ImagePaste", key, u"(none)"));
  }
  KernelHarness h;
  platform::ScriptedUi ui;
  const ImageLinkRequest request{u"D:\\out", 5, u"C:\\dot\\vnktHelp.chm", 10395};
};

TEST_F(EngineImageLinkSourceTest, GivesThePageWithAbsolutePathsAndShowsNoMessage) {
  // Picking m1.png alone is enough: m2.png from the same folder appears in the page too, as 【数２】.
  ui.AnswerFileDialog(u"D:\\out\\math\\m1.png");
  ui.Answer(260, u"#1");
  const std::u16string page = EngineImageLinkSource(h.Api())(request);
  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_EQ(S(page),
            "<HTML>\n<HEAD></HEAD>\n<BODY>\n【数１】<BR>\n<IMG SRC=\"D:\\out\\math\\m1.png\"><BR>\n"
            "【数２】<BR>\n<IMG SRC=\"D:\\out\\math\\m2.png\"><BR>\n</BODY>\n</HTML>\n");
  EXPECT_EQ(S(ui.LastFileDialog()->title),
            "【数○】のHTMLタグを挿入したいイメージファイルを任意に１つ指定してください - varnoke");
  EXPECT_EQ(S(ui.LastFileDialog()->initialDir), "D:\\out");
  EXPECT_THAT(ui.Shown(), ElementsAre(260));  // no message box
  EXPECT_THAT(h.events, ElementsAre("ScreenUpdate(0)", "StatusBarOut(, 0)", "ScreenUpdate(-1)"));
  EXPECT_EQ(Setting(u"FigLastAccessFolder"), "D:\\out\\math");
  EXPECT_EQ(Setting(u"HeaderCode"), "4");  // the export's heading is never stored
  // The page comes back as a string only; no mHtml.htm is left beside the images.
  EXPECT_FALSE(platform::PathExists(u"D:\\out\\math\\mHtml.htm"));
}

TEST_F(EngineImageLinkSourceTest, ACancelGivesAnEmptyPageWithoutAMessage) {
  ui.AnswerFileDialog(u"D:\\out\\math\\m1.png");
  ui.Answer(260, u"#2");
  EXPECT_EQ(EngineImageLinkSource(h.Api())(request), u"");
  // This second cancel happens in the file dialog, so 260 does not open again and is still listed
  // once below.
  ui.AnswerFileDialog(std::nullopt);
  EXPECT_EQ(EngineImageLinkSource(h.Api())(request), u"");
  EXPECT_THAT(ui.Errors(), IsEmpty());
  EXPECT_THAT(ui.Shown(), ElementsAre(260));
  // Both cancels come before screen updating is switched off, so there is nothing to switch back
  // on.
  EXPECT_THAT(h.events, IsEmpty());
}

}  // namespace
