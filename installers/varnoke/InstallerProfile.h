// installers/varnoke/InstallerProfile.h - what sets one installer's run apart.
//
// Both installers run the same procedure (InstallerProcedure.h): confirm,
// check for a running Word, ask Word for its version and a folder, copy the
// material into that folder with a dated backup of what it replaces, move an
// obsolete file away, verify, log and report. A profile holds everything in
// which the add-in installer and the template installer differ: their texts,
// their files and the steps only one of them has.
#pragma once

#include <string_view>

#include "foundation/strings/BstrList.h"

/// The Word folder that is the installation's target.
enum class WordTargetFolder {
  UserTemplates,  ///< Options.DefaultFilePath(2)
  Startup,        ///< StartupPath
};

struct InstallerProfile {
  // ---- Texts shown --------------------------------------------------------
  /// Caption of the final report and the cancellation notice; the other
  /// boxes add " " and the program's product version.
  std::u16string_view captionBase;
  /// The question that opens the run (OK goes on).
  std::u16string_view confirmation;
  /// The last part of the warning about a running Word (after its three
  /// common lines).
  std::u16string_view wordRunningLastPart;
  /// The first part of the refusal of a Word older than 15.0, and its icon.
  std::u16string_view versionRefusalFirstPart;
  unsigned versionRefusalIcon = 0;
  /// The report's first part, "~*~" standing for the target folder, and the
  /// line that sends the user to the log after a failure.
  std::u16string_view reportFirstPart;
  std::u16string_view reportLogPointer;
  /// Whether the message box keeps a line from starting with "。、" and the like.
  bool messageBoxLineStartCheck = true;

  // ---- Steps and files ----------------------------------------------------
  /// The run is refused without administrator rights.
  bool requiresAdministrator = false;
  WordTargetFolder targetFolder = WordTargetFolder::UserTemplates;
  /// The copy entries ("name" or "source=>target") for Word's bitness (32,
  /// 64 or 0), without the settings file.
  BstrList (*copyEntries)(int bitness) = nullptr;
  /// Creates the settings file in the material folder when it is missing;
  /// null for an installer without one. The file's entry is `settingsEntry`.
  void (*prepareSettings)(std::u16string_view materialFolder) = nullptr;
  std::u16string_view settingsEntry;
  /// The obsolete file moved out of the target folder.
  std::u16string_view deleteEntry;
  /// The run shows its second progress window (with its pauses).
  bool showsProgress = false;
  /// The copied module vndll.dll is registered with regsvr32 and verified.
  bool registersModule = false;

  // ---- Backup folder and log -----------------------------------------------
  /// "\" + the backup folder's name before its time stamp.
  std::u16string_view backupFolderPrefix;
  std::u16string_view logFileName;
  std::u16string_view logTitle;
  /// The log's fifth line before the target folder.
  std::u16string_view logFolderLabel;
};
