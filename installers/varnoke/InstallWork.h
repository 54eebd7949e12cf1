// installers/varnoke/InstallWork.h - what one installer run works on and finds.
#pragma once

#include <string>
#include <vector>

#include "foundation/strings/BstrList.h"

struct InstallWork {
  std::u16string targetFolder;    ///< Word's folder, without a trailing "\"
  std::u16string materialFolder;  ///< where the files to install are
  std::u16string backupFolder;    ///< this run's dated backup folder
  BstrList copyEntries;           ///< "name" or "source=>target"
  BstrList deleteEntries;         ///< obsolete files to move away
  std::vector<bool> copyFailed;   ///< per copy entry: its copy failed in this run
  BstrList actionLines;           ///< one per copy, per deletion, for the registration
  BstrList checkLines;            ///< one per verification
  bool registered = false;        ///< regsvr32 ran and returned 0
};

/// The source name (before "=>") and the target name (after it) of a copy
/// entry; both are the entry itself when it holds no "=>".
struct CopyNames {
  std::u16string source;
  std::u16string target;
};
[[nodiscard]] CopyNames SplitCopyEntry(const std::u16string& entry);

/// The check lines that report an error (they begin with "(エラー)").
[[nodiscard]] int CountErrorLines(const BstrList& checkLines);
