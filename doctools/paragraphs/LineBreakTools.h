// doctools/paragraphs/LineBreakTools.h - cleaning the line breaks of text pasted into a filing document.
//
// DeleteLineBreaksAfterOtherChars joins lines that were broken in the middle
// of a sentence: every paragraph break that follows a character other than
// 、, 。, 】 or another break goes (the document's final paragraph mark never).
// ConvertLineSeparators turns every manual line break (U+000B) into a
// paragraph break. Both work on the selection or the whole document, ask for
// confirmation, edit one character per place in one undo record and report.
#pragma once

class KernelApi;

/// Both: an empty document, a cancelled scope question or No changes nothing;
/// no place gives the not-found message. Afterwards the caret stands beside
/// the text it stood beside before. Screen updating is on again on every way
/// out. The activation log counts the places.
void DeleteLineBreaksAfterOtherChars(KernelApi& k);
void ConvertLineSeparators(KernelApi& k);
