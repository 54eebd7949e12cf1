// figures/files/ImageStartFolder.cpp - the three rules of the start folder.
#include "figures/files/ImageStartFolder.h"

#include "figures/dialogs/FolderSelectDialog.h"
#include "platform/os/FileSystem.h"

// Picks a start folder by falling through the candidates in order of preference, asking the user
// only when an existing remembered folder competes with a different document folder. FolderExists
// screens the first two candidates; the last two are returned as given.
bool FolderExists(std::u16string_view path) { return platform::IsFolder(path); }

std::u16string ChooseImageStartFolder(std::u16string_view startFolder,
                                      std::u16string_view rememberedFolder,
                                      std::u16string_view documentFolder,
                                      std::u16string_view workFolder,
                                      std::u16string_view helpFile, std::int64_t helpTopic) {
  if (!startFolder.empty() && FolderExists(startFolder)) return std::u16string(startFolder);
  if (!rememberedFolder.empty() && FolderExists(rememberedFolder)) {
    // The comparison is of exact text, so C:\Docs and c:\docs count as different and bring up the
    // dialog.
    if (documentFolder.empty() || documentFolder == rememberedFolder)
      return std::u16string(rememberedFolder);
    CFolderSelect dlg;
    dlg.SetFolders(rememberedFolder, documentFolder, helpFile, helpTopic);
    dlg.DoModal();
    return dlg.DlgGetResultValue() != 0 ? dlg.GetChosenFolder() : std::u16string();
  }
  return std::u16string(documentFolder.empty() ? workFolder : documentFolder);
}
