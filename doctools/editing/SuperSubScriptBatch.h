// doctools/editing/SuperSubScriptBatch.h - the command "ss": superscript and subscript set in one go.
#pragma once

#include <string>
#include <string_view>

class KernelApi;

/// What the Word side is asked to do for a mark string: "上付き文字を設定"
/// (only "~"), "下付き文字を設定" (only "_"), "上付き/下付き文字を設定"
/// (both), "上付き/下付き文字を解除" (neither).
[[nodiscard]] std::u16string SuperSubScriptTodo(std::u16string_view marks);

/// Refuses an empty document (WholeText one character long) with a message.
/// Otherwise runs dialog 252 on the selected text (the empty text when the
/// selection holds a form feed, tab, vertical tab or carriage return) with
/// ss_MatchCase, ss_MatchByte and ss_Confirm of [Option] and help topic
/// 10351. After Cancel or the close box nothing is written or fired. After
/// OK writes the three options and fires SuperSubScript(text, marks,
/// SuperSubScriptTodo(marks), the three options as -1/0).
void SuperSubScriptBatch(KernelApi& k);
