// doctools/paragraphs/BracketLineBreaks.h - a line break after every 】 that text follows directly.
//
// What follows a bracketed heading or number starts a new line: 【０００１】本文
// becomes 【０００１】, a paragraph mark and 本文. A 】 followed by a space, a
// full-width space, a tab or a paragraph mark is left alone; in selection mode
// a 】 that ends the selection is judged by the document's character after it.
// The run asks for confirmation, edits in one undo record
// "vn入力[改行を 】後に挿入]" and always reports.
#pragma once

class KernelApi;

/// Inserts the line breaks in the selection or the whole document. An empty
/// document, a cancelled scope question or No changes nothing; none to insert
/// gives the not-found message. Afterwards the caret stands beside the text
/// it stood beside before. Screen updating is on again on every way out.
void InsertCrAfterBracket(KernelApi& k);
