// figures/files/ImageOpenDialog.cpp - the image open dialog and its hook.
#include "figures/files/ImageOpenDialog.h"

#include "foundation/ui/FileDialogHook.h"

namespace {

/// The view command that shows the folder as thumbnails.
constexpr std::uintptr_t kThumbnailViewCommand = 28717;

}  // namespace

std::u16string ImageOpenDialog(std::u16string_view title, std::u16string_view startFolder,
                               std::int64_t withFilter) {
  OPENFILENAMEW ofn;
  ofn.owner = nullptr;
  if (withFilter == 1) {
    for (const ImageFilterEntry& e : kImageFilter) {
      // Windows reads the filter as zero-terminated pairs, and append copies no terminator from a
      // view, so each zero is pushed by hand.
      ofn.filter.append(e.text).push_back(u'\0');
      ofn.filter.append(e.pattern).push_back(u'\0');
    }
  }
  ofn.initialDir.assign(startFolder);
  ofn.title.assign(title);
  ofn.defExt = u"txt";
  // OFN_ENABLEHOOK makes the dialog call the hook, and OFN_EXPLORER makes it report events there
  // as WM_NOTIFY.
  ofn.flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  ofn.hook = ImageFileDialogHook;
  ofn.maxFile = kImagePathBuffer;
  if (!GetOpenFileNameW(ofn)) return {};
  return ofn.file;
}

std::uintptr_t ImageFileDialogHook(HWND hook, unsigned msg, std::uintptr_t wParam,
                                   std::intptr_t lParam) {
  // lParam points to an NMHDR only for WM_NOTIFY, so this test must precede the cast.
  if (msg != WM_NOTIFY || !hook || lParam == 0) return 0;
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr->code == CDN_INITDONE) {
    // (left + desktop right - right) / 2 is (desktop right - width) / 2.
    CenterFileDialogHook(hook, msg, wParam, lParam);
  } else if (hdr->code == CDN_FOLDERCHANGE) {
    // The hook window is a child of the dialog, and the folder view is a sibling of it, so the
    // search starts from the parent.
    HWND dialog = hook->parent ? hook->parent : hook;
    if (HWND view = FindWindowExW(dialog, nullptr, u"SHELLDLL_DefView", nullptr))
      SendMessageW(view, WM_COMMAND, kThumbnailViewCommand, 0);
  }
  return 0;
}
