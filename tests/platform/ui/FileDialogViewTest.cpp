// Tests of the stand-in file dialog's windows, folder notifications and buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/FileDialog.h"
#include "platform/ui/ScriptedUi.h"

using namespace platform;

namespace {

// What a hook saw: the notifications in order, and the class of its window's
// parent (the dialog, which lives only while the dialog runs).
struct HookLog {
  std::vector<unsigned> codes;
  std::u16string parentClass;
};
// The hook is a plain function, so each case hands it its log through this pointer. It must be set
// before the dialog runs, because the hook writes through it without a check.
HookLog* g_log = nullptr;

// Reads lParam as an NMHDR only once the message is known to be WM_NOTIFY, since other messages
// give that parameter another meaning.
std::uintptr_t ThumbnailHook(HWND hook, unsigned msg, std::uintptr_t, std::intptr_t lParam) {
  if (msg != WM_NOTIFY) return 0;
  const unsigned code = reinterpret_cast<const NMHDR*>(lParam)->code;
  g_log->codes.push_back(code);
  g_log->parentClass = hook->parent ? hook->parent->className : u"(none)";
  if (code == CDN_FOLDERCHANGE) {
    // The view is a child of the dialog, beside the hook window, so the search starts at the
    // parent. It runs again at each folder change, which is why a file in another folder logs the
    // view command twice.
    HWND view = FindWindowExW(hook->parent, nullptr, u"SHELLDLL_DefView", nullptr);
    SendMessageW(view, WM_COMMAND, 28717, 0);
  }
  return 0;
}

TEST(FileDialogView, HookSeesInitDoneAndFolderChangesAndSwitchesTheView) {
  const struct {
    const char* label;
    std::optional<std::u16string> answer;
    std::vector<unsigned> codes;
    std::vector<std::string> transcript;
    bool chosen;
  } cases[] = {
      {"file in the start folder",
       u"D:\\figs\\fig1.png",
       {CDN_INITDONE, CDN_FOLDERCHANGE},
       {"filedialog: view command 28717 (thumbnails)",
        "filedialog: open 開く (folder \"d:\\FIGS\\\", name \"\", filter \"\") -> D:\\figs\\fig1.png (at 160,90)"},
       true},
      {"file in another folder",
       u"E:\\other\\fig1.png",
       {CDN_INITDONE, CDN_FOLDERCHANGE, CDN_FOLDERCHANGE},
       {"filedialog: view command 28717 (thumbnails)", "filedialog: view command 28717 (thumbnails)",
        "filedialog: open 開く (folder \"d:\\FIGS\\\", name \"\", filter \"\") -> E:\\other\\fig1.png (at 160,90)"},
       true},
      {"cancel",
       std::nullopt,
       {CDN_INITDONE, CDN_FOLDERCHANGE},
       {"filedialog: view command 28717 (thumbnails)",
        "filedialog: open 開く (folder \"d:\\FIGS\\\", name \"\", filter \"\") -> cancel (at 160,90)"},
       false},
      {"a path that does not fit the buffer",
       u"D:\\figs\\" + std::u16string(12, u'x') + u".png",
       {CDN_INITDONE, CDN_FOLDERCHANGE},
       {"filedialog: view command 28717 (thumbnails)",
        "filedialog: open 開く (folder \"d:\\FIGS\\\", name \"\", filter \"\") -> D:\\figs\\xxxxxxxxxxxx.png (too long for the buffer) (at 160,90)"},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ScriptedUi ui;
    ui.AnswerFileDialog(c.answer);
    HookLog log;
    g_log = &log;
    OPENFILENAMEW ofn;
    ofn.title = u"開く";
    // The folder differs from the answers' "D:\figs\" only in case, and the first case expects a
    // single folder change, so the comparison must ignore case.
    ofn.initialDir = u"d:\\FIGS\\";
    ofn.hook = ThumbnailHook;
    // The count includes the closing NUL. The long path has 8 + 12 + 4 = 24 characters and would
    // need 25, so the call returns false; "D:\figs\fig1.png" needs only 17.
    ofn.maxFile = 24;
    EXPECT_EQ(GetOpenFileNameW(ofn), c.chosen);
    EXPECT_EQ(log.codes, c.codes);
    EXPECT_EQ(log.parentClass, u"#32770");
    EXPECT_EQ(ui.TranscriptLines(), c.transcript);
    g_log = nullptr;
  }
}

// The second argument is the child after which the search goes on: after b it finds c, and after c
// nothing is left. A null name matches any text. A null parent gives null, and SendMessageW
// answers a null window with 0, so the hook can chain the two calls unchecked.
TEST(FileDialogView, FindWindowExWalksTheChildrenByClassAndName) {
  Window parent, a, b, c;
  a.className = u"X";
  b.className = u"Y";
  b.text = u"one";
  c.className = u"Y";
  c.text = u"two";
  parent.children = {&a, &b, &c};
  EXPECT_EQ(FindWindowExW(&parent, nullptr, u"Y", nullptr), &b);
  EXPECT_EQ(FindWindowExW(&parent, &b, u"Y", nullptr), &c);
  EXPECT_EQ(FindWindowExW(&parent, nullptr, u"Y", u"two"), &c);
  EXPECT_EQ(FindWindowExW(&parent, &c, u"Y", nullptr), nullptr);
  EXPECT_EQ(FindWindowExW(&parent, nullptr, u"Z", nullptr), nullptr);
  EXPECT_EQ(FindWindowExW(nullptr, nullptr, u"Y", nullptr), nullptr);
  EXPECT_EQ(SendMessageW(nullptr, WM_COMMAND, 1, 0), 0);
}

}  // namespace
