// installers/varnoke/FileSteps.h - copying the material, moving the obsolete
// files away, and checking the result, with one line for each.
//
// Every file that a copy would replace, and every obsolete file, is moved
// into the run's backup folder first; nothing is deleted and nothing is
// moved back. Each step adds one action line (a failure begins with
// "(失敗)"); each verification adds one check line (an error begins with
// "(エラー)").
#pragma once

#include "installers/varnoke/InstallWork.h"
#include "installers/varnoke/ProgressSteps.h"

/// For each copy entry: progress "コピーしています(target)..." at 200 + 100·i/n,
/// pause 100 ms, then the copy from the material folder into the target
/// folder, moving a file already there into the backup folder first.
/// Fills work.actionLines and work.copyFailed.
void CopyEntries(InstallWork& work, ProgressSteps& progress);

/// For each delete entry: progress "削除を試みています(name)..." at
/// 300 + 100·i/n, pause 100 ms, then the file, when present in the target
/// folder, is moved into the backup folder.
void DeleteEntries(InstallWork& work, ProgressSteps& progress);

/// One check line per copy entry (present and copied now; present but not
/// copied now; missing), with progress at 500 + 100·i/n and a pause of 100 ms.
void VerifyCopies(InstallWork& work, ProgressSteps& progress);

/// One check line per delete entry (gone, or still there), with progress at
/// 600 + 100·i/n and a pause of 100 ms.
void VerifyDeletes(InstallWork& work, ProgressSteps& progress);
