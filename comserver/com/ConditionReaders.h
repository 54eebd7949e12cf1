// comserver/com/ConditionReaders.h - the kernel's readings of the condition texts.
#pragma once

#include <string>
#include <string_view>

/// The 【…】 heading of the field that holds the caret, from `selEndLeft` (the
/// text up to the caret): the text from the last 【 before the caret, cut
/// after the last form feed, the last empty paragraph ("\r\r") and, with
/// `paragraphOnly`, the last "\r"; "" when the cut loses the 【, else the
/// text from 【 through the first 】 after it ("" when there is no 】).
[[nodiscard]] std::u16string FieldHeadingBeforeCaret(std::u16string_view selEndLeft, bool paragraphOnly);

/// `docFolder` when not empty; "" when `dotFolder` is empty; else the part of
/// `dotFolder` before its first backslash followed by a backslash ("D:\").
[[nodiscard]] std::u16string WorkFolderOf(std::u16string_view docFolder, std::u16string_view dotFolder);

/// `dotFolder` + "\vnktHelp.chm".
[[nodiscard]] std::u16string HelpFilePathOf(std::u16string_view dotFolder);
