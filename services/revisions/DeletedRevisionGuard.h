// services/revisions/DeletedRevisionGuard.h - stop an operation while deleted revisions are shown inline.
//
// With deletions shown inline, the texts the Word side hands in hold the
// deleted characters, and the kernel would act on text that is not there.
// Operations call the guard first and stop, without a further message, when
// it answers false:
//
//   if (!CheckDeletedTextHiddenForDrive(k)) return;
#pragma once

#include <string_view>

class KernelApi;

/// True at once when the Word side reported DelTextHidden (any non-zero
/// value). Otherwise runs dialog 248 with the three texts (what was stopped,
/// what becomes possible, what to do again), preselecting choice 2 in the
/// greyed Word 2000 form for WordVersion 2000, choice 1 for 2002 and later and
/// "何もしない" otherwise; when the user accepts choice 1 or 2 fires
/// DelTextHidden with that measure; and returns false in every case.
[[nodiscard]] bool CheckDeletedTextHidden(KernelApi& k, std::u16string_view stoppedText,
                                          std::u16string_view possibleText,
                                          std::u16string_view operationText);

/// The guard of the activation and the command window: CheckDeletedTextHidden
/// with "varnokeは発動が停止", "varnokeを発動" and "発動".
[[nodiscard]] bool CheckDeletedTextHiddenForDrive(KernelApi& k);
