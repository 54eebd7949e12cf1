#include "installers/shared/ShellFiles.h"

#include <string>

#include "platform/ui/ShellFileOperation.h"

namespace {

/// The path as a list of one name: the path, then NULs (the list's end and
/// room to spare), in a buffer of the path's length plus 10.
std::u16string OneNameList(std::u16string_view path) {
  std::u16string list(path.size() + 10, u'\0');
  list.replace(0, path.size(), path);
  return list;
}

bool RunFileOperation(UINT operation, std::u16string_view from, std::u16string_view to) {
  if (from.empty() || to.empty()) return false;
  const std::u16string fromList = OneNameList(from);
  const std::u16string toList = OneNameList(to);
  SHFILEOPSTRUCTW op{};
  op.hwnd = nullptr;
  op.wFunc = operation;
  op.pFrom = fromList.c_str();
  op.pTo = toList.c_str();
  op.fFlags = FOF_NOCONFIRMATION | FOF_SILENT;
  return SHFileOperationW(&op) == 0;
}

}  // namespace

bool MoveToFolder(std::u16string_view filePath, std::u16string_view folderPath) {
  return RunFileOperation(FO_MOVE, filePath, folderPath);
}

bool CopyToFolder(std::u16string_view sourcePath, std::u16string_view targetPath) {
  return RunFileOperation(FO_COPY, sourcePath, targetPath);
}
