// doctools/AutoBookmarks.h - bookmarks the user sets and finds again without naming them.
//
// The bookmarks live in the Word document; the kernel only names them and
// tells the Word side what to do. Every automatic bookmark's name begins
// with kAutoBookmarkPrefix, so the Word side can tell them from the user's
// own. A name is the prefix, the local date (eight digits), "_" and the time
// to the second (six digits): vn_autobm_20250303_090507. A toggle within the
// same second as the one before gets that name with "_2", "_3", ... behind
// it, so it never moves or removes the bookmark just set elsewhere.
#pragma once

#include <string>
#include <string_view>

class KernelApi;

inline constexpr std::u16string_view kAutoBookmarkPrefix = u"vn_autobm_";

/// The name of a bookmark set now (clock: GetLocalTime), kept in the kernel
/// state to tell a second toggle in the same second.
[[nodiscard]] std::u16string NextAutoBookmarkName(KernelApi& k);

/// Command "b": fires ToggleBookmarkToCurrentPos(NextAutoBookmarkName, prefix).
void ToggleAutoBookmark(KernelApi& k);
/// Command "bb": fires JumpToBookmark(prefix).
void JumpToAutoBookmarks(KernelApi& k);
/// Command "bda": fires DeleteAllBookmark(prefix).
void DeleteAllAutoBookmarks(KernelApi& k);
