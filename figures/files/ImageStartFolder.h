// figures/files/ImageStartFolder.h - the folder in which the image open dialog starts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// True when the path names an existing folder (a directory search finds it
/// with the directory attribute).
[[nodiscard]] bool FolderExists(std::u16string_view path);

/// The start folder of an image paste:
/// 1. the caller's `startFolder` when it is not empty and exists;
/// 2. else, when `rememberedFolder` (the folder of the image pasted last) is
///    not empty and exists: it, when `documentFolder` is empty or the same
///    text; otherwise the user chooses between the two in dialog 264 (with
///    `helpFile` and `helpTopic`), and Cancel, the close box or a dialog that
///    cannot be shown give "";
/// 3. else `documentFolder` when it is not empty, else `workFolder`, neither
///    tested.
/// "" only when the user cancelled the choice.
[[nodiscard]] std::u16string ChooseImageStartFolder(std::u16string_view startFolder,
                                                    std::u16string_view rememberedFolder,
                                                    std::u16string_view documentFolder,
                                                    std::u16string_view workFolder,
                                                    std::u16string_view helpFile,
                                                    std::int64_t helpTopic);
