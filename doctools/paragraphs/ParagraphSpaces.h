// doctools/paragraphs/ParagraphSpaces.h - one full-width space at the start of every plain paragraph.
//
// A paragraph receives the space when it holds no 【, does not begin with a
// space or a full-width space, and is not empty; a paragraph that begins with
// a tab is indented like any other. The run asks for confirmation, edits in
// one undo record "vn入力[段落先頭にスペース]" and always reports.
#pragma once

class KernelApi;

/// Indents the paragraphs of the selection or the whole document. An empty
/// document, a cancelled scope question or No changes nothing; no paragraph
/// gives the not-found message. Afterwards the former selection is selected
/// again, grown by the spaces, or (whole document) the caret stands at the
/// start. Screen updating is on again on every way out. The activation log
/// counts the paragraphs found.
void InsertParagraphSpaces(KernelApi& k);
