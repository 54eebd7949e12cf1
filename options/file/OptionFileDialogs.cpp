// options/file/OptionFileDialogs.cpp - the file dialogs of the save and load commands.
#include "options/file/OptionFileDialogs.h"

#include "foundation/ui/FileDialogHook.h"
#include "platform/ui/FileDialog.h"

namespace {

// Filter pairs (text, pattern) separated by U+0000, as the dialog takes them.
std::u16string Filter(std::initializer_list<std::u16string_view> parts) {
  std::u16string f;
  for (std::u16string_view p : parts) {
    f += p;
    // The last U+0000 and the terminator that the string keeps behind its data form the double
    // null that ends a Windows filter list.
    f += u'\0';
  }
  return f;
}

// Holds what both dialogs share. The callers add their own flag with |=, since a plain assignment
// would drop the two set here.
OPENFILENAMEW Prepared(std::u16string_view title, std::u16string_view startFolder) {
  OPENFILENAMEW ofn;
  ofn.owner = nullptr;
  ofn.title = title;
  ofn.initialDir = startFolder;
  ofn.hook = CenterFileDialogHook;
  // Windows ignores the hook unless OFN_ENABLEHOOK is set, and the dialog would then not be
  // centred.
  ofn.flags = OFN_EXPLORER | OFN_ENABLEHOOK;
  return ofn;
}

}  // namespace

std::u16string OptionFileSaveDialog(std::u16string_view title, std::u16string_view startFolder) {
  OPENFILENAMEW ofn = Prepared(title, startFolder);
  ofn.filter = Filter({u"varnokeオプションファイル(*.vnopt)", u"*.vnopt", u"テキストファイル(*.txt)", u"*.txt",
                       u"すべてのファイル(*.*)", u"*.*"});
  ofn.defExt = u"vnopt";
  ofn.flags |= OFN_OVERWRITEPROMPT;
  // The Windows call returns false both for Cancel and for a dialog that failed, so an empty path
  // covers the two cases alike.
  return GetSaveFileNameW(ofn) ? ofn.file : std::u16string();
}

std::u16string OptionFileOpenDialog(std::u16string_view title, std::u16string_view startFolder) {
  OPENFILENAMEW ofn = Prepared(title, startFolder);
  ofn.filter = Filter({u"varnokeオプションファイル(*.vnopt)", u"*.vnopt", u"フォーマット保存ファイル(*.vnfmt)",
                       u"*.vnfmt", u"EDEパラメータ保存ファイル(*.edeprm)", u"*.edeprm",
                       u"テキストファイル(*.txt)", u"*.txt", u"すべてのファイル(*.*)", u"*.*"});
  ofn.defExt = u"txt";
  ofn.flags |= OFN_FILEMUSTEXIST;
  return GetOpenFileNameW(ofn) ? ofn.file : std::u16string();
}
