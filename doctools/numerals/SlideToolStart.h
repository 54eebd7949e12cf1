// doctools/numerals/SlideToolStart.h - what both slide tools ask before their dialogs: the guard, an empty document, the scope.
//
//   const std::optional<bool> selectionOnly = StartSlideTool(k, u"番号", marking, emptyText, topic);
//   if (!selectionOnly) return;   // refused or cancelled; the user has been told
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class KernelApi;

/// Runs the deleted-revision guard with the noun's texts (符号 or 番号), refuses
/// an empty document with `emptyMessage` ("^" becomes マーク or スライド置換え),
/// and asks the scope question when something is selected (help `topic`).
/// nullopt when the tool must stop; otherwise whether it works on the selection only.
[[nodiscard]] std::optional<bool> StartSlideTool(KernelApi& k, std::u16string_view noun, bool marking,
                                                 std::u16string_view emptyMessage, std::int64_t topic);
