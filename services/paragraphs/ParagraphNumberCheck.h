// services/paragraphs/ParagraphNumberCheck.h - do the paragraph numbers 【０００１】, 【０００２】 … run without gap or repeat?
//
// Outputs that point into the description by paragraph number (the numeral
// table's XML file and HTML page, the HTML export) are only right when the
// numbers run in sequence. They check the text first and stop when told to:
//
//   const ParagraphNumberCheck c = CheckParagraphNumbers(k, text, /*allowContinue=*/false);
//   if (c.MismatchFound && !c.Proceed) return;  // the check has shown its message
//
// Only four full-width digits between 【 and 】 count; 【0003】 or [0003] are
// not paragraph numbers here. Every such number counts, also one quoted in
// running text. The underline and italic tags <U>, </U>, <I>, </I> that the
// output texts may carry are removed first, so 【００<U>０</U>３】 is 【０００３】.
#pragma once

#include <string>

class KernelApi;

/// The first place where the sequence breaks.
struct ParagraphNumberBreak {
  bool Found = false;      ///< the sequence breaks (false: in order, or no number at all)
  std::u16string LastGood; ///< the last number in sequence before the break; "" at the first
  std::u16string Mismatch; ///< the number found where the next one was expected
};

/// Compares the k-th paragraph number (k from 1) of `text`, tags removed,
/// with "【" + the four-digit k in full width + "】" and stops at the first
/// difference. So the 10,000th number never matches (its expected form has
/// five digits).
[[nodiscard]] ParagraphNumberBreak FindParagraphNumberBreak(const std::u16string& text);

/// The message for a break: "処理のために段落番号をチェックしましたが、" +
/// ("最初" or LastGood + "の次") + "の段落番号が" + Mismatch +
/// "となってしまっています。\r\n", then the question whether to go on (with
/// allowContinue) or the request to renumber.
[[nodiscard]] std::u16string ParagraphNumberMessage(const ParagraphNumberBreak& b, bool allowContinue);

/// Result of CheckParagraphNumbers.
struct ParagraphNumberCheck {
  bool MismatchFound = false;  ///< the sequence breaks somewhere
  bool Proceed = true;         ///< the caller may go on with its output
};

/// Checks `text` as the caller prepared it. In sequence (or without any
/// number): nothing shown, {false, true}. At a break: the message under the
/// caption "段落番号チェック" in the program's message box; without
/// allowContinue with OK only (style 304) and {true, false}; with it, with OK
/// and Cancel, Cancel the default (style 305), and {true, true} only when the
/// user pressed OK. Changes nothing and fires no event.
[[nodiscard]] ParagraphNumberCheck CheckParagraphNumbers(KernelApi& k, const std::u16string& text,
                                                         bool allowContinue);
