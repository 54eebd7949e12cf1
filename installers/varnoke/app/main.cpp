// installers/varnoke/app/main.cpp - varnoke_install, run on the sandbox's machine.
#include "host/sandbox/InstallerProgram.h"
#include "installers/varnoke/AddinInstaller.h"

int main() { return RunInstallerProgram("varnoke_install", &AddinInstallerMain); }
