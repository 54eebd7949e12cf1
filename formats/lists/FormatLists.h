// formats/lists/FormatLists.h - the claim and figure format lists the kernel holds.
//
// Every reader of a claim or figure format goes through these accessors; the
// lists are read from the settings file once (LoadFormatLists) and kept in
// KernelState until a writer clears FormatListsLoaded:
//
//   std::u16string text, drive;
//   GetClaimFormat(k, 2, text, drive);          // entry 2 of Format_Claim, decoded
//   for (std::int64_t i = 1; i <= GetFigFormatCount(k); ++i) ...
//
// The lists are not watched: a change made to the settings file by another
// program is seen only after FormatListsLoaded was cleared or the kernel
// object was created anew. Entry numbers count from 1 as stored.
#pragma once

#include <cstdint>
#include <string>

class KernelApi;

/// When KernelState::FormatListsLoaded is false: reads sections Format_Claim
/// and Format_Fig of the settings file (ReadFormatList) into
/// KernelState::ClaimFormats and FigFormats, then sets the flag. Does nothing
/// when the flag is set. A missing file gives empty lists. Throws
/// std::bad_alloc; the flag then stays false and the lists as they were.
void LoadFormatLists(KernelApi& k);

/// Loads the lists when needed (LoadFormatLists), then gives the decoded
/// text and drive string of claim format n for 1 <= n <= the count; both ""
/// for any other n.
void GetClaimFormat(KernelApi& k, std::int64_t n, std::u16string& text, std::u16string& driveString);

/// GetClaimFormat over the figure formats.
void GetFigFormat(KernelApi& k, std::int64_t n, std::u16string& text, std::u16string& driveString);

/// Loads the lists when needed; the number of claim formats (0 to 99).
[[nodiscard]] std::int64_t GetClaimFormatCount(KernelApi& k);

/// Loads the lists when needed; the number of figure formats (0 to 99).
[[nodiscard]] std::int64_t GetFigFormatCount(KernelApi& k);
