#include "formats/content/ClaimFigContentInput.h"

#include <string>

#include "claims/blocks/ClaimFigHeadings.h"
#include "claims/commands/SelectClaimFigSection.h"
#include "claims/commands/ShowClaimFigInfo.h"
#include "foundation/strings/Numbers.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/DriveLog.h"
#include "kernel/frame/Messages.h"
#include "services/language/CmdAnalysisObject.h"

namespace {

std::u16string UndoLabel(const ClaimFigRequest& r) {
  const std::u16string suffix = r.WhatToDo == u"s" ? u"-そのまま" : r.WhatToDo == u"d" ? u"-１行入力" : u"-フォーマット入力";
  return u"vn入力[" + ChooseClaimFigWord(r.Kind) + IntToZenStr(r.Number) + suffix + u"]";
}

}  // namespace

bool InputClaimFigContent(KernelApi& k, std::u16string_view command, std::int64_t blockIndex,
                          bool formatDrive) {
  if (!AnalyseCommandText(k.CmdAnalysisObject(), command)) return false;
  const CommandAnalysis a = ReadCmdAnalysis(k.CmdAnalysisObject());
  return InputClaimFigRequest(k, {a.CmdString, a.NameClaimFig, a.ClaimFigNumber, a.WhatToDo, a.FormatNumber},
                              blockIndex, formatDrive);
}

bool InputClaimFigContentCmd(KernelApi& k, std::u16string_view command, std::int64_t blockIndex) {
  return InputClaimFigContent(k, command, blockIndex, false);
}

bool InputClaimFigRequest(KernelApi& k, const ClaimFigRequest& request, std::int64_t blockIndex,
                          bool formatDrive) {
  const std::u16string& what = request.WhatToDo;
  if (what == u"s" || what == u"d" || what == u"f") {
    const ClaimFigExpansion e = ExpandClaimFigFormat(k, request, blockIndex, formatDrive);
    if (e.Text.empty()) return false;
    k.UndoRecordStart(UndoLabel(request));
    k.Fire_TypeText(e.Text);
    k.UndoRecordEnd();
    DriveLogCount(k, 0, 0, 0, 0, static_cast<std::int64_t>(e.Text.size()));
    if (!e.SuccessMessage.empty()) SetStatusBar(k, e.SuccessMessage);
    return true;
  }
  if (what == u"v") {
    ShowClaimFigInfo(k, request.Kind, blockIndex, true, request.CmdString, request.Number);
  } else if (what == u"j") {
    SelectClaimFigSection(k, request.Kind, blockIndex, request.CmdString);
  }
  return true;
}
