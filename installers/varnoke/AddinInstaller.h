// installers/varnoke/AddinInstaller.h - varnoke_install: the add-in's installer.
//
// Installs the add-in into Word's user-templates folder: the template
// vnkt.dotm, the help file vnktHelp.chm, the COM server as vndll.dll (from
// vndll64.dll or vndll32.dll, as Word's bitness asks) and the settings file
// vnkt_reg.ini (created with the default formats in the material folder when
// missing); moves an obsolete vnkt.dot away; registers vndll.dll with
// "regsvr32 /s". Needs administrator rights. Every replaced file goes into
// "varnokeインストールログとバックアップ_<time stamp>" beside the program, with
// the install log "varnokeインストールログ.txt".
#pragma once

#include "installers/varnoke/InstallerProfile.h"

/// The add-in installer's texts, files and steps.
[[nodiscard]] const InstallerProfile& AddinInstallerProfile();

/// "vnkt.dotm", "vnktHelp.chm", then "vndll64.dll=>vndll.dll" for 64,
/// "vndll32.dll=>vndll.dll" for 32, nothing more for any other bitness.
[[nodiscard]] BstrList AddinCopyEntries(int bitness);

/// The program's whole work; the command line is ignored. -1 when OLE cannot
/// be initialised, 0 otherwise, whatever the outcome.
int AddinInstallerMain(void* instance, void* previousInstance, const char16_t* commandLine,
                       int showCommand);
