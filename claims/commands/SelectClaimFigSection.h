// claims/commands/SelectClaimFigSection.h - the jump to a claim or figure heading.
#pragma once

#include <cstdint>
#include <string_view>

class KernelApi;

/// Selects the heading of the block of the kind at `index` (from 0, among
/// the blocks of ClaimFigHeadings.h in document order): fires
/// SelectionExpand(length of the heading, its end - the caret), so the
/// heading's characters end up selected wherever it stands, and reports
/// message 114 with the heading. When the index names no block (the text
/// holds none of the kind, or the index is below 0 or beyond the last) the
/// status text is message 122 with "【" + word + "○】" and nothing is fired.
/// `cmdString` is the command as typed (sprm1).
void SelectClaimFigSection(KernelApi& k, std::int64_t kind, std::int64_t index, std::u16string_view cmdString);
