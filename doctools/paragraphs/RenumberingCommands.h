// doctools/paragraphs/RenumberingCommands.h - the renumbering entries of the menus, commands and Tools dialog.
//
// Each fixes the arguments of RenumberBracketedNumbers (Renumbering.h):
//
//   entry                                  numbers          width  mode        report
//   RenumberParagraphNumbersJ(show)        【nnnn】         full   renumber    show
//   RenumberParagraphNumbersE(show)        [nnnn]           half   renumber    show
//   ZeroResetParagraphNumbersJ / …E        as above         ...    zero reset  yes
//   RenumberAmendmentNumbers               【手続補正n】    full   renumber    yes
//   ZeroResetAmendmentNumbers              【手続補正n】    full   zero reset  yes
//
// The WithMessage forms are the commands "ren" and "rene": the base entry
// with its report.
#pragma once

class KernelApi;

void RenumberParagraphNumbersJ(KernelApi& k, bool showMessage);
void RenumberParagraphNumbersJWithMessage(KernelApi& k);
void RenumberParagraphNumbersE(KernelApi& k, bool showMessage);
void RenumberParagraphNumbersEWithMessage(KernelApi& k);
void ZeroResetParagraphNumbersJ(KernelApi& k);
void ZeroResetParagraphNumbersE(KernelApi& k);
void RenumberAmendmentNumbers(KernelApi& k);
void ZeroResetAmendmentNumbers(KernelApi& k);
