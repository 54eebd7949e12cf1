// installers/lorvix/app/main.cpp - lorvix_install, run on the sandbox's machine.
#include "host/sandbox/InstallerProgram.h"
#include "installers/lorvix/TemplateInstaller.h"

int main() { return RunInstallerProgram("lorvix_install", &TemplateInstallerMain); }
