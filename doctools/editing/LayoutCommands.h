// doctools/editing/LayoutCommands.h - the commands that set a page layout on the current document.
//
// The presets themselves are services/layout/LayoutPresets.h.
#pragma once

#include <cstdint>

class KernelApi;

/// The commands "4050", "4029", "3629" (presets 1, 2, 3). When interactive
/// asks "右下余白にページ番号を付加しますか？" first: Yes adds page numbers in
/// the undo record "vnページ番号" (PageNumAdd(false)); the layout is set in
/// every case, in its own record after that one, and reported.
void SetDocumentLayout(KernelApi& k, std::int64_t preset, bool interactive);

/// Sets the drawing margins on the current document (no screen-update or
/// undo events) and reports it.
void SetSmallMarginsForDrawings(KernelApi& k);
