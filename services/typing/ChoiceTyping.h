// services/typing/ChoiceTyping.h - typing a chosen text over what already stands at the caret.
//
// The text goes in as one undo step "vn補完(" + text + ")". Characters of it
// that the user has already typed in front of the selection, and the part
// that already follows the selection, are selected and typed over; a text
// that stands there in full is refused as already entered. The outcome is
// the status text, from the caller's message template (a template list with
// tplsuc, tplerr and sprm1..sprm3, see kernel/frame/Messages.h).
//
// The texts around the caret are the condition's as the Word side filled it
// before the call (SelEndLeft reaches to the end of the selection, SelText is
// the selection, SelEndRight follows it); the events fired here do not
// change them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class KernelApi;

/// Where the typing stands: the text up to the selection's end, the text
/// behind it and the length of the selection.
struct CaretTexts {
  std::u16string Left;
  std::u16string Right;
  std::size_t Selected = 0;

  /// The condition's texts, as the Word side filled them before the call.
  [[nodiscard]] static CaretTexts FromCondition(KernelApi& k);
  /// The condition's texts moved to a selection that a drive of this call
  /// made over `recognized` across the caret (its last characters may stand
  /// behind the caret); the condition's texts when it does not fit there.
  [[nodiscard]] static CaretTexts AroundRecognized(KernelApi& k, std::u16string_view recognized);
};

/// Types `text` and returns the number of characters it added to the
/// document (its length minus the characters that already stood there);
/// 0 when it was refused as already entered (the selection is then
/// collapsed to its end and the status text is the template's error
/// message, "" without tplerr). The overlap k is measured against the text
/// up to the selection's end, the point from which the selection is then
/// moved. When k is at least 1 and no quantity (the MPattern property
/// NotElmAfterRepFugouCharMatchPtn) begins right at the selection's end, the
/// overlap u behind is measured too and the k characters in front, the
/// selection and the u characters behind are selected before typing. Both
/// overlaps count the full- and half-width forms of one character (ZenToHan)
/// as equal, so ５０ in the document meets 50 of the text.
std::int64_t TypeWithTemplate(KernelApi& k, std::u16string_view text, std::u16string_view sbar);

/// TypeWithTemplate from `at`, which it then moves behind the typed text.
std::int64_t TypeWithTemplateAt(KernelApi& k, std::u16string_view text, std::u16string_view sbar,
                                CaretTexts& at);

/// A drive candidate: TypeWithTemplate(inputText1); when that added
/// something and inputText2 is not empty, selects the text just typed and
/// types inputText2 over it as a second step. Counts the last step's
/// characters as saved in the activation log. With Option\AutoSuperSubScript
/// (default True) fires SuperSubScriptAutoSet(inputText1, message), the
/// message sent only when Option\SBarOut is 1. `driveType` has no effect.
void TypeWithAutoSuperSubScript(KernelApi& k, std::u16string_view inputText1,
                                std::u16string_view inputText2, std::u16string_view sbar,
                                std::int64_t driveType);

/// TypeWithAutoSuperSubScript from `at` instead of the condition's texts.
void TypeWithAutoSuperSubScriptAt(KernelApi& k, std::u16string_view inputText1,
                                  std::u16string_view inputText2, std::u16string_view sbar,
                                  CaretTexts at);

/// TypeWithTemplate(text, sbar), then counts its result as other output in
/// the activation log.
void TypeInputString(KernelApi& k, std::u16string_view text, std::u16string_view sbar);
