// installers/lorvix/TemplateInstaller.h - lorvix_install: the installer of
// the second template, Lorvix.dotm (ロルヴィクス), into Word's start-up folder.
//
// The add-in installer's procedure with its own texts and files: no
// administrator check, no module and registration, no settings file, and no
// second progress window (so none of its pauses); the obsolete Lorvix.dot is
// moved away. Replaced files go into "ロルヴィクスインストールログとバックアップ_<time
// stamp>" beside the program, with the log "ロルヴィクスインストールログ.txt".
#pragma once

#include "installers/varnoke/InstallerProfile.h"

/// The template installer's texts, files and steps.
[[nodiscard]] const InstallerProfile& TemplateInstallerProfile();

/// The program's whole work; the command line is ignored. -1 when OLE cannot
/// be initialised, 0 otherwise, whatever the outcome.
int TemplateInstallerMain(void* instance, void* previousInstance, const char16_t* commandLine,
                          int showCommand);
