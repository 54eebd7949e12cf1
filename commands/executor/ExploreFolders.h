// commands/executor/ExploreFolders.h - the commands "x" and "xtp": the work or template folder in the file manager.
#pragma once

class KernelApi;

/// Asks the shell to open the work folder (KernelApi::GetWorkFolder: the
/// document's folder, else the root of the template folder's drive) with the
/// verb "explore" in a normal window, then reports message 146 with "exp"
/// and the folder. Does nothing at all when that folder is empty. Also the
/// menu action 2010.
void ExploreWorkFolder(KernelApi& k);

/// The same for the template folder (DotFolder).
void ExploreDotFolder(KernelApi& k);
