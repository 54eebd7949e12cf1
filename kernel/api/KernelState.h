// kernel/api/KernelState.h - the state the kernel object keeps between calls.
//
// The environment set by the Word side and the caches and lists that the
// features keep in the kernel object. Everything lives as long as the object;
// no entry point resets it (each feature manages its own part).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/Variant.h"

/// One claim or figure format as the kernel holds it, its texts decoded.
/// Each entry is its own record, so no stored text can reach another entry.
struct HeldFormat {
  std::u16string Text;
  std::u16string DriveString;  // "" when the format has none
};

/// The figure-heading scan: one flag per 【図N】 block of the text it was
/// made from, in document order ('1' when text follows the heading, '0' when
/// none does), and that text, so that a scan is never answered for another
/// document state.
struct FigHeadingCacheData {
  std::u16string TextFlags;
  std::u16string ScannedText;
};

struct KernelState {
  std::u16string RegistryKey;  // set by the Word side, never read by the kernel
  std::u16string DotFolder;    // template folder: settings, help file, logs
  std::u16string DocFolder;    // folder of the active document ("" when none)
  std::u16string DocName;      // file name of the active document
  std::u16string ChoiceSeparator = u"^@^-*+/^@^";  // never changed
  std::u16string Version;      // product version + " (64bit)"
  // The claim and figure format lists (entries 1 to 99 of sections
  // Format_Claim and Format_Fig), loaded on first use by LoadFormatLists
  // (formats/lists/FormatLists.h). A writer of those sections, or of the
  // settings file as a whole, clears FormatListsLoaded so that the next
  // reader loads them again.
  std::vector<HeldFormat> ClaimFormats, FigFormats;
  bool FormatListsLoaded = false;
  std::int64_t DriveChoiceCount = 0;  // at most 30 per activation
  // The drive-choice list: ChoiceSeparator, then "ChoiceNN=" + candidate +
  // ChoiceSeparator per kept candidate (at most 30; DriveChoiceCount counts all).
  std::u16string DriveChoiceList = u"^@^-*+/^@^";
  std::int32_t PopUpPosX = 0, PopUpPosY = 0;
  VARIANT_BOOL IsFugouhyou = 0;
  VARIANT_BOOL DelTextHidden = 0;
  // Set by the first figure-heading scan (claims/blocks/FigHeadings.h).
  bool FigHeadingsLoaded = false;
  FigHeadingCacheData FigHeadingCache;
  std::int64_t WordVersion = 0;      // undo records need 2010 or more
  std::u16string NextCommand;        // only operations that hand a macro to Word set it
  std::u16string PageRevisionList;   // page list or revision-range list
  std::int64_t RevisionRangeCount = 0;
  // While PageRevisionList holds a page log being written: entry n is true
  // when page n is in it, so that each page is logged once in constant time.
  std::vector<bool> PageLogged;
  // The last automatic bookmark name made from the clock, and how many more
  // were named within the same second (they get "_2", "_3", ...).
  std::u16string LastAutoBookmarkName;
  std::int64_t AutoBookmarkRepeats = 0;
};
