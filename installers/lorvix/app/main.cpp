// installers/lorvix/app/main.cpp - lorvix_install, run on the sandbox's machine.
#include "host/sandbox/InstallerProgram.h"
#include "installers/lorvix/TemplateInstaller.h"
#include "installers/shared/ProgramVersion.h"

// Hands the sandbox's runner two functions, the version registration and the installer's main
// routine, and returns the runner's result as the exit code.
int main(int argc, char** argv) {
  return RunInstallerProgram("lorvix_install", "Installs the second template, Lorvix.dotm, into Word's start-up folder.",
                             &TemplateInstallerMain, &RegisterInstallerVersionResource, argc, argv);
}
