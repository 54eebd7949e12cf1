// doctools/editing/LayoutCommands.cpp - the commands that set a page layout on the current document.
#include "doctools/editing/LayoutCommands.h"

#include <string>

#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "platform/com/Variant.h"
#include "services/layout/LayoutPresets.h"

void SetDocumentLayout(KernelApi& k, std::int64_t preset, bool interactive) {
  CCustomMessageBox box;
  InitMessageBox(k, box);
  // When interactive is false the test stops at its left operand, so no question appears and no
  // page numbers are added.
  if (interactive &&
      box.Show(u"右下余白にページ番号を付加しますか？", u"体裁の設定", MB_YESNO | MB_ICONQUESTION) ==
          IDYES) {
    k.UndoRecordStart(u"vnページ番号");
    k.Fire_PageNumAdd(VARIANT_FALSE);
    k.UndoRecordEnd();
  }
  // The call returns the name of the layout it set, which the report needs, so the message can
  // only be built afterwards.
  const std::u16string name = FireDocFmtPreset(k, preset);
  if (interactive) box.ShowInfoText(DocFmtReport(name));
}

// Takes no interactive flag, so the report appears on every call, unlike in SetDocumentLayout.
void SetSmallMarginsForDrawings(KernelApi& k) {
  FireDocFmtSet(k, DrawingMargins());
  CCustomMessageBox box;
  InitMessageBox(k, box);
  box.ShowInfoText(
      u"大サイズの図面を貼り付けてもページからはみ出さないように、図面の上下左右余白を小さく設定しました。");
}
