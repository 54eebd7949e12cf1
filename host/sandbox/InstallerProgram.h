// host/sandbox/InstallerProgram.h - the start-up of an installer program run here.
//
// On Windows the installers are programs whose entry point runs their one
// procedure. Here their main() sets the machine up from the sandbox file
// ($VARNOKE_SANDBOX, SandboxFile.h), registers the program's version
// resource (the program hands in how), plays the user from the sandbox's
// answers (then, on a terminal, by asking) and prints every message box and
// window as it is shown, one "kind: text" line each.
#pragma once

using InstallerEntry = int (*)(void* instance, void* previousInstance, const char16_t* commandLine,
                               int showCommand);

/// Registers the program's version resource once the machine, and with it
/// the program's path, is set up.
using InstallerVersionRegistration = void (*)();

/// Runs `entry` on the sandbox's machine, after `registerVersion`. The
/// program takes no argument but --help (or -h), which prints its usage, with
/// `purpose`, on stdout and runs nothing; any other argument is refused with
/// one line naming it. Exit status: the entry's result (0, or -1 when OLE
/// failed), 2 for a wrong argument or when the sandbox cannot be loaded, 1
/// when a message box found no answer; 0 after --help.
int RunInstallerProgram(const char* programName, const char* purpose, InstallerEntry entry,
                        InstallerVersionRegistration registerVersion, int argc, char** argv);
