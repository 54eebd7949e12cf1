// doctools/paragraphs/RenumberingCommands.cpp - the renumbering entries of the menus, commands and Tools dialog.
#include "doctools/paragraphs/RenumberingCommands.h"

#include "doctools/paragraphs/Renumbering.h"

namespace {

// Binds the brackets, digit width and mode of each renumbering entry and passes them to the one
// shared routine. Paragraph patterns want four digits directly after the bracket, while amendment
// patterns want the heading words first, so neither kind touches the other's numbers. The
// WithMessage forms take only the KernelApi, the signature ToolOperation asks for.
constexpr std::u16string_view kAmendmentLeft = u"【手続補正";

void Paragraphs(KernelApi& k, DigitWidth width, std::u16string_view left, std::u16string_view right,
                RenumberMode mode, bool showMessage) {
  // Filled by position, so the order must follow the fields of RenumberSpec; swapped brackets
  // would still compile.
  RenumberBracketedNumbers(k, {NumberKind::Paragraph, width, left, right, mode, showMessage});
}

void Amendments(KernelApi& k, RenumberMode mode) {
  // FullAsStored searches and types like Full; only the not-found example differs, reading
  // 【手続補正1】.
  RenumberBracketedNumbers(k, {NumberKind::Amendment, DigitWidth::FullAsStored, kAmendmentLeft, u"】", mode, true});
}

}  // namespace

void RenumberParagraphNumbersJ(KernelApi& k, bool showMessage) {
  Paragraphs(k, DigitWidth::Full, u"【", u"】", RenumberMode::Renumber, showMessage);
}
void RenumberParagraphNumbersJWithMessage(KernelApi& k) { RenumberParagraphNumbersJ(k, true); }

void RenumberParagraphNumbersE(KernelApi& k, bool showMessage) {
  Paragraphs(k, DigitWidth::Half, u"[", u"]", RenumberMode::Renumber, showMessage);
}
void RenumberParagraphNumbersEWithMessage(KernelApi& k) { RenumberParagraphNumbersE(k, true); }

void ZeroResetParagraphNumbersJ(KernelApi& k) {
  Paragraphs(k, DigitWidth::Full, u"【", u"】", RenumberMode::ZeroReset, true);
}
void ZeroResetParagraphNumbersE(KernelApi& k) {
  Paragraphs(k, DigitWidth::Half, u"[", u"]", RenumberMode::ZeroReset, true);
}

void RenumberAmendmentNumbers(KernelApi& k) { Amendments(k, RenumberMode::Renumber); }
void ZeroResetAmendmentNumbers(KernelApi& k) { Amendments(k, RenumberMode::ZeroReset); }
