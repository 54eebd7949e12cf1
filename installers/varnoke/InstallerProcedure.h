// installers/varnoke/InstallerProcedure.h - one installer run, from the
// first question to the final report.
//
// One straight pass; nothing is retried but the wait for the backup folder,
// nothing is rolled back, and nothing is changed in Word's folder before
// the backup folder is there:
//   1. OLE for the thread (-1 at once when it cannot be initialised).
//   2. Administrator rights (when the profile needs them), the confirmation,
//      a running Word (the user may go on): a refusal or cancel ends with
//      "インストールはキャンセルされました。".
//   3. Word's version, bitness and target folder (WordQuery.h); a failure
//      ends with a message naming the failed call, a version of 14.9 or
//      lower with the profile's refusal (the version is read up to its
//      second point: 14.0.7015 is 14), an empty folder with a message that
//      names the property Word gave it by. Nothing has been changed.
//   4. The material folder ("material" beside the program's folder), the
//      settings file when the profile has one, the backup folder (the
//      program's folder + the profile's prefix + the time stamp); when the
//      backup folder does not appear the run stops with a message before
//      anything in Word's folder is touched.
//   5. Copies, deletions, the registration (InstallWork, FileSteps.h,
//      Registration.h), the verification, the verdict ("成功" when no check
//      line reports an error, else "失敗"), the install log in the backup
//      folder and the final report of the action lines.
// A module installer whose Word bitness is unknown (0) installs no module:
// its verification says so with an error, so the verdict is "失敗".
#pragma once

#include "foundation/ui/Progress.h"
#include "installers/varnoke/InstallerProfile.h"

/// Runs the installer of `profile`, using `progress` for both of its
/// progress windows (the window keeps its last text and position from one
/// opening to the next). Returns -1 when OLE cannot be initialised, 0
/// otherwise, whatever the outcome.
int RunInstallerProcedure(const InstallerProfile& profile, CProgress& progress);
