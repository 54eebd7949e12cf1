// installers/varnoke/app/main.cpp - varnoke_install, run on the sandbox's machine.
#include "host/sandbox/InstallerProgram.h"
#include "installers/shared/ProgramVersion.h"
#include "installers/varnoke/AddinInstaller.h"

// Passes the program's name, its description, the installer's entry function and the
// version-resource function to RunInstallerProgram, whose result becomes the exit code. The
// arguments go through unread.
int main(int argc, char** argv) {
  return RunInstallerProgram("varnoke_install",
                             "Installs the add-in (template, help file, module and settings file) into\n"
                             "Word's user-templates folder and registers the module in the registry\n"
                             "file $VARNOKE_REGISTRY names.",
                             &AddinInstallerMain, &RegisterInstallerVersionResource, argc, argv);
}
