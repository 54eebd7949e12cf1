// formats/content/ClaimFigContentInput.h - one claim/figure command carried out on a block.
//
// The section commands, a picked item of the section item menu (action code
// 2003 with Command and FindIndex) and the format drive hand a command text of
// the claim/figure family (c3s, f2d, ci1f4, c5j, c3v) and a block index
// (FindClaimFigBlock) to the content input, which types the block's content
// unchanged, as one line or through a format as one undo step, shows the
// block's information or selects its heading:
//
//   InputClaimFigContent(k, u"c12f3", index, true);   // from the format drive
//   InputClaimFigContentCmd(k, u"c3s", index);          // from a command
//
// The index, not the number in the command, selects the block: a menu built
// before the document changed still names the block it showed.
#pragma once

#include <cstdint>
#include <string_view>

#include "formats/content/ClaimFigExpansion.h"

class KernelApi;

/// Puts `command` into the kernel's command-analysis object and analyses it
/// (so the object holds this command afterwards); false when it is not a
/// valid command (no message: the caller reports). Otherwise
/// InputClaimFigRequest with what the analysis read.
bool InputClaimFigContent(KernelApi& k, std::u16string_view command, std::int64_t blockIndex,
                          bool formatDrive);

/// InputClaimFigContent(k, command, blockIndex, false).
bool InputClaimFigContentCmd(KernelApi& k, std::u16string_view command, std::int64_t blockIndex);

/// Carries out an analysed claim/figure command on the block at `blockIndex`:
/// - "s", "d", "f": ExpandClaimFigFormat; when it gives a text, fires
///   UndoRecordStart("vn入力[" + 請求項 or 図 + the command's number in
///   full-width digits + "-そのまま", "-１行入力" or "-フォーマット入力" + "]"),
///   TypeText and UndoRecordEnd (the undo events only for WordVersion 2010
///   or more), adds the text's length to today's activation log (characters
///   written by functions), then sets the success message, and returns true.
///   Returns false when there was nothing to type: no event is fired, no undo
///   step opened, and the expansion has reported why (unless from the format
///   drive).
/// - "v": ShowClaimFigInfo of the block, with its messages; true.
/// - "j": SelectClaimFigSection of the block, with its messages; true.
/// - anything else (no action letter included): nothing; true.
/// For kind 3 the number in the undo label is the ordinal asked for.
bool InputClaimFigRequest(KernelApi& k, const ClaimFigRequest& request, std::int64_t blockIndex,
                          bool formatDrive);
