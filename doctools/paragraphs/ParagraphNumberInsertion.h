// doctools/paragraphs/ParagraphNumberInsertion.h - a placeholder number line before every paragraph that has none.
//
// "　【００００】" (Japanese) or a tab and "[0000]" (English), each with its
// own paragraph mark, is typed before every paragraph that holds no 【 and is
// not empty, in the selection or the whole document; the renumbering commands
// number the placeholders afterwards. The run asks for confirmation, edits in
// one undo record "vn入力[段落番号の挿入]" and always reports.
#pragma once

#include <string_view>

class KernelApi;

/// The Japanese placeholder line: "　【００００】\r".
inline constexpr std::u16string_view kJapaneseNumberLine = u"\u3000【００００】\r";
/// The English placeholder line: "\t[0000]\r".
inline constexpr std::u16string_view kEnglishNumberLine = u"\t[0000]\r";

/// Inserts `numberLine` (with its closing paragraph mark) at the start of
/// every candidate paragraph. An empty document, a cancelled scope question
/// or No changes nothing; no paragraph gives the not-found message. Afterwards
/// the former selection is selected again, grown by the inserted lines, or
/// (whole document) the caret stands at the start. Screen updating is on
/// again on every way out. The activation log counts the typed characters.
void InsertParagraphNumbers(KernelApi& k, std::u16string_view numberLine);

void InsertParagraphNumbersJ(KernelApi& k);
void InsertParagraphNumbersE(KernelApi& k);
