#include "commands/executor/ExploreFolders.h"

#include <string>

#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "platform/ui/ShellServices.h"

namespace {

// The shell's answer is not checked: the folder was named by the Word side,
// and the message says which folder was asked for.
void Explore(KernelApi& k, const std::u16string& folder) {
  if (folder.empty()) return;
  ShellExecuteW(nullptr, u"explore", folder, u"", u"", SW_SHOWNORMAL);
  // Every keyword of the two commands reports as "exp".
  SetStatusBar(k, LoadMessage(146, u"exp", folder));
}

}  // namespace

void ExploreWorkFolder(KernelApi& k) { Explore(k, k.GetWorkFolder()); }

void ExploreDotFolder(KernelApi& k) { Explore(k, k.State().DotFolder); }
