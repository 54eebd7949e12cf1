// claims/inputs/InventionTitle.h - "n": the title of the invention typed at the caret.
//
// The title comes from the document: the field 【発明の名称】 and the name each
// claim ends in (claims/TitleExtract.h, with the user's title method). One
// distinct title is typed at once; several are offered in a menu with their
// sources, the pick typed later through action code 2002:
//
//   InputInventionTitle(k);   // 装置 typed, or a menu
//                             //   装置　〔発明の名称〕  (&J)
//                             //   方法　〔請求項３〕  (&K)
//                             //   ─ キャンセル(&A)
#pragma once

#include <string>
#include <string_view>

class KernelApi;

/// A title as typed: up to 85 characters as it is, a longer one as its
/// first 71 characters + "・・・（■長すぎるため省略）".
[[nodiscard]] std::u16string TitleTypedText(std::u16string_view title);
/// A title in a message: up to 20 characters as it is, else its first 17 + "・・・".
[[nodiscard]] std::u16string TitleMessageText(std::u16string_view title);
/// A title in a menu caption: up to 35 characters as it is, else its first 35 + "・・・".
[[nodiscard]] std::u16string TitleCaptionText(std::u16string_view title);

/// Reads every block 【発明の名称】 and 【請求項N】 (either width) of the whole
/// text and counts the distinct acceptable titles (not empty, not the
/// extraction's failure text, not the placeholder "●●"): the field's whole
/// first block, each claim's extracted title. Exactly one: it is typed at the
/// caret (TypeWithTemplate, message 106, or 131 when it already stands
/// there); the field's content is cut at its first line break for typing and
/// is not offered at all while the caret is in that field. Two or more: a
/// menu of the distinct titles in document order (caption, source, access
/// key of Option\Accesskey; action code 2002 with the typed text and the
/// message template) and キャンセル(&A) after a group line, published. No
/// block: message 147; blocks without an acceptable title: message 148.
void InputInventionTitle(KernelApi& k);
