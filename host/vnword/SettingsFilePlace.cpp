#include "host/vnword/SettingsFilePlace.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/os/FileSystem.h"
#include "platform/os/ReplaceAccess.h"
#include "platform/os/Utf8.h"

std::string RefusedLinkClause(platform::RefusedLink refused, int error) {
  constexpr char kProcLink[] = "leads through a link of /proc, which is not followed";
  switch (refused) {
    case platform::RefusedLink::Planted:
      return "leads through a link that another user made in a shared folder, and that link is not followed";
    case platform::RefusedLink::Descriptor:
    case platform::RefusedLink::ProcessFile:
      return kProcLink;
    case platform::RefusedLink::NoFollowMount:
      return "leads through a link on a file system mounted nosymfollow, where links are not followed";
    case platform::RefusedLink::None:
      break;
  }
  return std::strerror(error);
}

std::string SettingsFileProblem(std::u16string_view dotFolder) {
  const std::string folder = platform::HostPath(dotFolder);
  const std::string named = "the template folder " + platform::Utf16ToUtf8(dotFolder) + " (" + folder + ")";
  if (folder.empty()) return named + " is no folder and cannot be made";
  if (const platform::FoldersMade made = platform::CreateFoldersTelling(dotFolder); made.error != 0) {
    if (made.refused != platform::RefusedLink::None) return named + " " + RefusedLinkClause(made.refused, made.error);
    return named + " cannot be made or opened (" + std::strerror(made.error) + ")";
  }
  const std::string file = platform::HostPath(std::u16string(dotFolder) + u"\\vnkt_reg.ini");
  // Walked as the settings writer walks it: a link it refuses keeps the
  // settings from being written, whatever stands at its end.
  const platform::ReplacedFile walked = platform::FindReplacedFile(file);
  if (walked.refused != platform::RefusedLink::None)
    return "the settings file " + file + " " + RefusedLinkClause(walked.refused, walked.error);
  if (walked.Exists() && platform::IsPlantedFile(walked.folder.Get(), walked.status))
    return "the settings file " + file + " is a file that another user made in a shared folder, and it is not replaced";
  // A folder ends the walk with EISDIR; a FIFO or a device is found.
  if (walked.error == EISDIR || (walked.Exists() && !S_ISREG(walked.status.st_mode)))
    return "the settings file " + file + " is no file";
  // Read, but never written: the calls keep none of this user's changes,
  // and say so at none of them.
  if (walked.error != 0) return {};
  const int denied = platform::ReplaceAccess(walked);
  if (denied == EPERM)
    return "the settings file " + file +
           " is another user's file in a sticky folder, which only its owner and the folder's owner may replace";
  if (denied != 0 && walked.Exists())
    return "the settings file " + file + " cannot be written by this user (" + std::strerror(denied) + ")";
  if (denied != 0) return named + " cannot be written by this user (" + std::strerror(denied) + ")";
  return {};
}
