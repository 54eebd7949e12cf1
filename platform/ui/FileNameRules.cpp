// platform/ui/FileNameRules.cpp - what Windows' file dialogs refuse in a typed file name.
#include "platform/ui/FileNameRules.h"

#include "platform/os/FileSystem.h"
#include "platform/ui/DecimalText.h"
#include "platform/ui/OpenFileName.h"

namespace platform {

namespace {

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

}  // namespace

// The name is compared upper-cased and only up to the first dot, so "com1 .tar.gz" is cut to "com1
// ", trimmed to "com1" and matched as COM1. "COM10" passes, since a port name must have exactly
// four characters.
bool IsReservedDeviceName(std::u16string_view component) {
  std::u16string_view base = component.substr(0, component.find(u'.'));
  while (!base.empty() && base.back() == u' ') base.remove_suffix(1);
  std::u16string name;
  for (const char16_t c : base) name += Upper(c);
  if (name == u"CON" || name == u"PRN" || name == u"AUX" || name == u"NUL") return true;
  if (name.size() != 4 || (name.compare(0, 3, u"COM") != 0 && name.compare(0, 3, u"LPT") != 0)) return false;
  const char16_t digit = name[3];
  return (digit >= u'0' && digit <= u'9') || digit == u'\u00B9' || digit == u'\u00B2' || digit == u'\u00B3';
}

std::u16string InDialogFolder(std::u16string_view folder, std::u16string_view answer) {
  const bool drive = answer.size() >= 2 && answer[1] == u':';
  // An answer with a drive or a leading separator stays as typed, so "C:x" is not joined to the
  // folder.
  if (drive || answer.empty() || IsSeparator(answer.front()) || folder.empty()) return std::u16string(answer);
  while (!folder.empty() && IsSeparator(folder.back())) folder.remove_suffix(1);
  // With its trailing separators gone, a folder "C:\" becomes "C:", and "a.txt" gives "C:\a.txt"
  // without a doubled backslash.
  std::u16string path(folder);
  path += u'\\';
  path += answer;
  return path;
}

std::u16string FileDialogRefusal(const OPENFILENAMEW& ofn, bool save, std::u16string_view path) {
  std::size_t from = 0;
  // Each pass checks one component. For "C:\a.txt", from takes 0 and 3, then 9, which exceeds the
  // size of 8 and ends the loop. A trailing separator yields an empty last component, which
  // matches no device.
  while (from <= path.size()) {
    std::size_t to = from;
    while (to < path.size() && !IsSeparator(path[to])) ++to;
    const std::u16string_view component = path.substr(from, to - from);
    if (IsReservedDeviceName(component))
      return std::u16string(component) + u" is a device name, no file";
    from = to + 1;
  }
  // 259 characters still pass and 260 are refused; a device name is reported ahead of the length.
  if (path.size() > kMaxDialogPath)
    return u"the path has " + DecimalText(path.size()) + u" characters, more than the " + DecimalText(kMaxDialogPath) +
           u" Windows takes";
  // The folder test comes first so that a folder gets its own reason.
  if (!save && (ofn.flags & OFN_FILEMUSTEXIST) != 0) {
    if (IsFolder(path)) return u"a folder, no file";
    if (!PathExists(path)) return u"no such file";
  }
  return {};
}

}  // namespace platform
