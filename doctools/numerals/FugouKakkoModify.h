// doctools/numerals/FugouKakkoModify.h - parentheses on reference numerals ("fk", Tools 39).
//
// A description writes its numerals bare (要素名１５ａ) or in full-width
// parentheses (要素名（１５ａ）). The command converts the document, or the
// selection, from one style to the other: every group the element-name
// engine certifies as a reference numeral gets "（" and "）", or loses them;
// converted groups can be marked yellow and the ones left alone grey.
//
//   FugouKakkoModify(k);                                   // asks, then runs
//   FugouKakkoModifyRun(k, u"○", u"（○）", false, true, true);  // add
#pragma once

#include <string_view>

class KernelApi;

/// The command: the deleted-revision guard, the empty-document refusal, the
/// scope question when something is selected, dialog 233, HLDelete with its
/// question about highlights already in the scope, then the run with
/// ("○", "（○）") to add or ("（○）", "○") to remove.
void FugouKakkoModify(KernelApi& k);

/// The run. `fromTemplate` "○" lists every numeral group of the text,
/// "（○）" every group in full-width parentheses; "○" of `toTemplate` takes
/// the bare numeral. Certified groups are retyped (yellow when
/// markConverted); groups that are not are highlighted grey when
/// markUnconverted, except numbers of claims, figures and paragraphs, which
/// are only counted as excluded. One undo record "vn入力[符号カッコの追加]"
/// or "vn入力[符号カッコの削除]"; the caret or the selection is put back,
/// shifted by the edits before it; a report follows. Nothing found: one
/// message, no undo record, no edit.
void FugouKakkoModifyRun(KernelApi& k, std::u16string_view fromTemplate, std::u16string_view toTemplate,
                         bool selectionOnly, bool markConverted, bool markUnconverted);
