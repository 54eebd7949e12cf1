#include "platform/ui/FileDialog.h"

#include <optional>

#include "platform/os/FileSystem.h"
#include "platform/ui/DecimalText.h"
#include "platform/ui/FileNameRules.h"
#include "platform/ui/UiBackend.h"

namespace platform {

namespace {

/// The folder view of the stand-in file dialogs: it records the view
/// commands that a hook sends it.
class ShellFolderView final : public Window {
 public:
  explicit ShellFolderView(UiBackend& ui) : ui_(ui) { className = u"SHELLDLL_DefView"; }
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t) override {
    if (msg != WM_COMMAND) return 0;
    const long long command = static_cast<long long>(wParam & 0xFFFF);
    ui_.Record("filedialog",
               u"view command " + DecimalText(command) + (command == 28717 ? u" (thumbnails)" : u""));
    return 0;
  }

 private:
  UiBackend& ui_;
};

/// The folder part of a path: the text before its last backslash ("" without one).
std::u16string FolderOf(std::u16string_view path) {
  const std::size_t cut = path.rfind(u'\\');
  return cut == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, cut));
}

/// Folder names compared as Windows does: letters without regard to case, a
/// trailing backslash ignored.
bool SameFolder(std::u16string_view a, std::u16string_view b) {
  auto norm = [](std::u16string_view s) {
    while (!s.empty() && s.back() == u'\\') s.remove_suffix(1);
    std::u16string r(s);
    for (auto& c : r)
      if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
    return r;
  };
  return norm(a) == norm(b);
}

// The stand-in dialog of GetOpenFileNameW and GetSaveFileNameW: its frame,
// the hook's notifications and the answer of the current backend.
bool RunFileDialog(OPENFILENAMEW& ofn, bool save) {
  UiBackend& ui = CurrentUi();
  if (!ui.CanCreateWindows()) return false;
  Window frame;
  frame.className = u"#32770";
  frame.text = ofn.title;
  const RECT& o = ofn.owner ? ofn.owner->rect : ui.screen.activeWindow;
  frame.rect = RECT{o.left, o.top, o.left + 560, o.top + 420};
  Window hookWindow;
  hookWindow.parent = &frame;
  ShellFolderView view(ui);
  view.parent = &frame;
  frame.children = {&hookWindow, &view};
  auto notify = [&](unsigned code) {
    if (!ofn.hook) return;
    NMHDR hdr;
    hdr.hwndFrom = &frame;
    hdr.code = code;
    ofn.hook(&hookWindow, WM_NOTIFY, 0, reinterpret_cast<std::intptr_t>(&hdr));
  };
  notify(CDN_INITDONE);
  notify(CDN_FOLDERCHANGE);
  // What the dialog offered, before its answer: the proposed folder and
  // name, and the filter's pairs shown with "|" for their U+0000.
  std::u16string filter = ofn.filter;
  while (!filter.empty() && filter.back() == u'\0') filter.pop_back();
  for (char16_t& c : filter)
    if (c == u'\0') c = u'|';
  const std::u16string offered =
      u" (folder \"" + ofn.initialDir + u"\", name \"" + ofn.file + u"\", filter \"" + filter + u"\")";
  std::optional<std::u16string> answer;
  for (;;) {
    answer = ui.AnswerFileDialog(ofn, save);
    std::u16string refusal;
    if (answer && !answer->empty() && ui.fileDialogRules) {
      // Windows' dialog hands back a full path; a folder typed opens it.
      *answer = InDialogFolder(ofn.initialDir, *answer);
      if (IsFolder(*answer)) refusal = u"a folder, no file";
    }
    if (answer && !answer->empty() && refusal.empty() && !ofn.defExt.empty()) {
      // A name typed without an extension gets the dialog's default one.
      const auto name = answer->find_last_of(u"\\/");
      const std::u16string_view last =
          name == std::u16string::npos ? std::u16string_view(*answer)
                                       : std::u16string_view(*answer).substr(name + 1);
      if (last.find(u'.') == std::u16string_view::npos) *answer += u"." + ofn.defExt;
    }
    if (!answer || !ui.fileDialogRules) break;
    // Windows' dialog keeps itself open on a name it cannot take, says why
    // and lets the user type another.
    if (refusal.empty()) refusal = FileDialogRefusal(ofn, save, *answer);
    if (refusal.empty()) break;
    ui.Record("filedialog", (save ? u"save " : u"open ") + ofn.title + offered + u" -> " + *answer + u" (refused: " +
                             refusal + u")");
  }
  if (answer && !SameFolder(FolderOf(*answer), ofn.initialDir)) notify(CDN_FOLDERCHANGE);
  const bool tooLong = answer && ofn.maxFile != 0 && answer->size() + 1 > ofn.maxFile;
  std::u16string line = (save ? u"save " : u"open ") + ofn.title + offered + u" -> " +
                        (answer ? *answer : std::u16string(u"cancel")) +
                        (tooLong ? u" (too long for the buffer)" : u"") + u" (at " +
                        DecimalText(frame.rect.left) + u"," + DecimalText(frame.rect.top) + u")";
  ui.Record("filedialog", std::move(line));
  if (!answer || tooLong) return false;
  ofn.file = *answer;
  return true;
}

}  // namespace

}  // namespace platform

bool GetOpenFileNameW(OPENFILENAMEW& ofn) { return platform::RunFileDialog(ofn, false); }

bool GetSaveFileNameW(OPENFILENAMEW& ofn) { return platform::RunFileDialog(ofn, true); }

RECT GetDesktopRect() { return platform::CurrentUi().screen.desktop; }
