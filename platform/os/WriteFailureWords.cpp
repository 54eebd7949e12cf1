/*
 * Turns the causes of a failed write into clauses that a caller can put into its message. One
 * function words the link a path walk refused; the other asks the writer first for its own refusal
 * and, when there is none, for its error number. Neither changes the writer, so its state must
 * still be that of the failed call.
 */
#include "platform/os/WriteFailureWords.h"

#include <cerrno>
#include <cstring>

namespace platform {

std::string RefusedLinkWords(RefusedLink refused) {
  switch (refused) {
    case RefusedLink::Planted:
      return "its path leads through a link that another user made in a shared folder, which is not followed";
    case RefusedLink::Descriptor:
    case RefusedLink::ProcessFile:
      return "its path leads through a link of /proc, which is not followed";
    case RefusedLink::NoFollowMount:
      return "its path leads through a link on a file system mounted nosymfollow, where links are not followed";
    case RefusedLink::None:
      break;
  }
  // An empty text tells the caller that no link was refused.
  return {};
}

std::string WhyNotWritten(const AtomicFileWriter& out, const std::string& path) {
  switch (out.Refusal()) {
    case WriteRefusal::PlantedLink:
      return "it is a link that another user made in a shared folder, and it is not followed";
    case WriteRefusal::DescriptorLink:
      return "it leads to an open descriptor (standard output or the like), not to a file that can be replaced";
    case WriteRefusal::ReadOnlyFile:
      return "the file is read-only for this user";
    case WriteRefusal::PlantedFile:
      return "it is a file that another user made in a shared folder, and it is not replaced";
    case WriteRefusal::ProcessLink:
      return "it leads through a link of /proc to a process's file or folder, which is not followed";
    case WriteRefusal::NoFollowLink:
      return "it leads through a link on a file system mounted nosymfollow, where links are not followed";
    case WriteRefusal::SlashAtEnd:
      // The slash is the path's own, or the text's of a link at its end.
      return !path.empty() && path.back() == '/'
                 ? "the path ends in a slash, which names a folder, not a file to write"
                 : "it leads to a link whose text ends in a slash, which names a folder, not a file to write";
    case WriteRefusal::None:
      break;
  }
  // Reached only without a refusal, which is the more exact cause. EISDIR and EINVAL get words
  // suited to a file path instead of the system's general ones.
  switch (out.Error()) {
    case EISDIR:
      return "it is a folder";
    case EINVAL:
      return "it is not a regular file (a FIFO, a device or a socket)";
    case 0:
      // Neither a refusal nor an error number is known here, and strerror(0) would describe
      // success.
      return "the file could not be written";
    default:
      return std::strerror(out.Error());
  }
}

}  // namespace platform
