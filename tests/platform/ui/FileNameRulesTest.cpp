// What Windows' file dialogs refuse in a typed name, and where a name typed alone lies.
#include "platform/ui/FileNameRules.h"

#include <gtest/gtest.h>

#include "platform/ui/FileDialog.h"

namespace {

// The part before the first dot decides, without regard to case or trailing spaces: "aux.tar.gz"
// is reserved, "a.con" is not. COM and LPT need exactly one digit after them, and a superscript
// three counts as one.
TEST(FileNameRules, DeviceNamesWithAnyExtensionAndCase) {
  const struct {
    const char16_t* component;
    bool reserved;
  } cases[] = {
      {u"CON", true},         {u"con.txt", true},   {u"Nul", true},        {u"aux.tar.gz", true},
      {u"PRN ", true},        {u"COM1", true},      {u"com9.vnopt", true}, {u"LPT0", true},
      {u"lpt\u00B3.x", true}, {u"COM10", false},    {u"CONSOLE", false},   {u"CON_1", false},
      {u"", false},           {u"a.con", false},    {u"COM", false},       {u"LPTx", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(&c - cases));
    EXPECT_EQ(platform::IsReservedDeviceName(c.component), c.reserved);
  }
}

// A relative name is joined to the folder with one backslash, whether or not the folder ends in
// one. A name with a drive or a leading backslash stays as typed, as does any name when the folder
// is empty.
TEST(FileNameRules, ANameTypedAloneLiesInTheDialogsFolder) {
  EXPECT_EQ(platform::InDialogFolder(u"D:\\doc\\", u"a.vnopt"), u"D:\\doc\\a.vnopt");
  EXPECT_EQ(platform::InDialogFolder(u"D:\\doc", u"sub\\a.vnopt"), u"D:\\doc\\sub\\a.vnopt");
  EXPECT_EQ(platform::InDialogFolder(u"D:\\doc", u"E:\\a.vnopt"), u"E:\\a.vnopt");
  EXPECT_EQ(platform::InDialogFolder(u"D:\\doc", u"\\a.vnopt"), u"\\a.vnopt");
  EXPECT_EQ(platform::InDialogFolder(u"", u"a.vnopt"), u"a.vnopt");
}

// A device name is refused even as a folder in the middle of the path. The length limit is tested
// on both sides: 3 + 256 = 259 characters pass, 3 + 257 = 260 do not.
TEST(FileNameRules, RefusedNamesSayWhy) {
  OPENFILENAMEW save;
  EXPECT_EQ(platform::FileDialogRefusal(save, true, u"D:\\con\\a.txt"), u"con is a device name, no file");
  EXPECT_EQ(platform::FileDialogRefusal(save, true, u"D:\\" + std::u16string(256, u'x')), u"");  // 259 characters
  EXPECT_EQ(platform::FileDialogRefusal(save, true, u"D:\\" + std::u16string(257, u'x')),
            u"the path has 260 characters, more than the 259 Windows takes");
}

}  // namespace
