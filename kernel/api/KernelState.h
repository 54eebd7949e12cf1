// kernel/api/KernelState.h - the state the kernel object keeps between calls.
//
// The environment set by the Word side and the caches and lists that the
// features keep in the kernel object. Everything lives as long as the object;
// no entry point resets it (each feature manages its own part).
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/Variant.h"

/// The figure headings of the document, filled once per kernel object.
struct FigHeadingCacheData {
  std::u16string Headings;   // the figure headings found in the document
  std::u16string Presence;   // per-number presence map
  std::u16string MaxNumber;  // largest figure number
};

struct KernelState {
  std::u16string RegistryKey;  // set by the Word side, never read by the kernel
  std::u16string DotFolder;    // template folder: settings, help file, logs
  std::u16string DocFolder;    // folder of the active document ("" when none)
  std::u16string DocName;      // file name of the active document
  std::u16string ChoiceSeparator = u"^@^-*+/^@^";  // never changed
  std::u16string Version;      // product version + " (64bit)"
  std::u16string ClaimFormats, ClaimFormatDrives;
  std::int64_t ClaimFormatCount = 0;
  std::u16string FigFormats, FigFormatDrives;
  std::int64_t FigFormatCount = 0;
  bool FormatListsLoaded = false;
  std::int64_t DriveChoiceCount = 0;  // at most 30 per activation
  // The drive-choice list: ChoiceSeparator, then "ChoiceNN=" + candidate +
  // ChoiceSeparator per kept candidate (at most 30; DriveChoiceCount counts all).
  std::u16string DriveChoiceList = u"^@^-*+/^@^";
  std::int32_t PopUpPosX = 0, PopUpPosY = 0;
  VARIANT_BOOL IsFugouhyou = 0;
  VARIANT_BOOL DelTextHidden = 0;
  bool FigHeadingsLoaded = false;
  FigHeadingCacheData FigHeadingCache;
  std::int64_t WordVersion = 0;      // undo records need 2010 or more
  std::u16string NextCommand;        // only operations that hand a macro to Word set it
  std::u16string PageRevisionList;   // page list or revision-range list
  std::int64_t RevisionRangeCount = 0;
  // The last automatic bookmark name made from the clock, and how many more
  // were named within the same second (they get "_2", "_3", ...).
  std::u16string LastAutoBookmarkName;
  std::int64_t AutoBookmarkRepeats = 0;
};
