// doctools/paragraphs/ParagraphNumberDeletion.h - removing the paragraph numbers that begin paragraphs.
//
// A paragraph number is removed together with the blanks (space, full-width
// space, tab) around it and, when only blanks follow it, the paragraph mark
// that ends its line: a placeholder line of the insertion disappears whole,
// and a number in front of the paragraph's text leaves the text. Numbers
// quoted inside running text are not paragraph numbers and stay. The run asks
// for confirmation and edits in one undo record "vn入力[段落番号の削除]".
#pragma once

#include <string_view>

class KernelApi;

/// Deletes every paragraph number left + four digits (full or half width) +
/// right that begins a paragraph (after blanks) in the selection or the whole
/// document; the document's final paragraph mark always stays. An empty
/// document, a cancelled scope question or No changes nothing; no number
/// gives the not-found message whatever showMessage says. Afterwards the caret
/// stands beside the text it stood beside before. Screen updating is on again
/// on every way out; the report is shown when showMessage is set.
void DeleteParagraphNumbers(KernelApi& k, bool fullWidth, std::u16string_view left,
                            std::u16string_view right, bool showMessage);

void DeleteParagraphNumbersJ(KernelApi& k);
void DeleteParagraphNumbersE(KernelApi& k);
