/*
 * Reports an operation by name in a sentence whose "（！）" lets it pass StatusBarOutput's default
 * mode 2.
 */
#include "kernel/frame/PendingOperation.h"

#include "kernel/frame/Messages.h"

std::u16string PendingOperationMessage(std::u16string_view operation) {
  return u"（！）この機能（" + std::u16string(operation) + u"）は、まだ組み込まれていません。";
}

void RunPendingOperation(KernelApi& k, std::u16string_view operation) {
  SetStatusBar(k, PendingOperationMessage(operation));
}
