/*
 * Gives the steps of one export their shared question and closing messages. The stop functions
 * only inform the user, so the caller must itself return to end the run.
 */
#include "output/links/HtmlRun.h"

#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"

int AskYesNoCancel(HtmlRun& run, std::u16string_view text, std::u16string_view caption) {
  return run.box.DoModal(text, caption, MB_YESNOCANCEL | MB_ICONINFORMATION, run.helpTopic);
}

void StopCancelled(HtmlRun& run) {
  run.kernel.Fire_StatusBarOut(u"", 0);
  run.box.ShowInfoText(run.label + u"生成処理はキャンセルされました。");
}

void StopWithError(HtmlRun& run) {
  run.kernel.Fire_StatusBarOut(u"", 0);
  run.box.ShowInfoText(u"エラーが発生したので、HTMLの作成を中止しました。");
}

void StopSearchAborted(HtmlRun& run, std::u16string_view what) {
  run.box.ShowInfoText(u"文書が複雑なため、" + std::u16string(what) +
                       u"を最後まで検索できませんでした。");
  // Comes second, so the cause is shown before the general message.
  StopWithError(run);
}
