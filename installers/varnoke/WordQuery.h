// installers/varnoke/WordQuery.h - asking Word for its version, bitness and target folder.
//
// The installer starts Word by automation in a progress window of its own,
// reads what it needs and quits Word again before anything is copied:
//   "Wordを起動しています..." 10, start Word, Visible and ScreenUpdating on;
//   "情報を取得しています..." 50, bitness of the running Word, Version, the folder;
//   pause 100 ms, "Wordを終了しています..." 90, Quit; bar 100, pause 150 ms,
//   the window destroyed.
// When Word cannot be started or any of these calls fails, the window is
// destroyed, a Word that was started is asked to quit, and the failure is
// returned: the caller stops with nothing changed.
#pragma once

#include <string>

#include "foundation/ui/Progress.h"
#include "installers/varnoke/InstallerProfile.h"
#include "platform/com/HResult.h"

struct WordFacts {
  std::u16string version;       ///< Word's Version text ("16.0")
  std::u16string targetFolder;  ///< the folder asked for, as Word gives it
  int bitness = 0;              ///< 32, 64 or 0 (no Word process seen)
};

struct WordQueryFailure {
  std::u16string call;         ///< what failed: "Wordの起動", "Version の取得", ...
  HRESULT result = S_OK;       ///< its HRESULT
  bool wordMayRun = false;     ///< Word was started and could not be made to quit
};

/// Runs the query in `progress` (opened and destroyed here). True with
/// `facts` filled; false with `failure` filled.
bool QueryWord(WordTargetFolder folder, CProgress& progress, WordFacts& facts,
               WordQueryFailure& failure);
