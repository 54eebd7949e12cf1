// doctools/tools/ToolsDialog.cpp - the Tools dialog: choose a whole-document tool and run it.
#include "doctools/tools/ToolsDialog.h"

#include "doctools/tools/ToolsDialogFrame.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

void ToolsDialog(KernelApi& k, ToolTable tools) {
  // Open until the tool has run; both writes are saved at once, so the tool
  // may open the same file itself.
  CIniFile ini(SettingsFilePath(k));
  const std::int64_t tab = StrToInt(ini.GetString(u"Option", u"ToolsDialogPage", u"1"));
  const std::u16string style = ini.GetString(u"Option", u"ToolsDialogParJE", u"J");

  CTools dlg;
  dlg.SetParams(tab, style);
  dlg.SetTools(tools);
  dlg.SetHelpFile(k.GetHelpFilePath());
  dlg.DoModal();
  if (dlg.RunFlag() == 0) return;

  const ToolRow* row = FindToolRow(tools, dlg.ResultCode());
  ini.SetString(u"Option", u"ToolsDialogPage", IntToStr(dlg.CurrentTab()));
  if (row != nullptr && row->Style != 0)
    ini.SetString(u"Option", u"ToolsDialogParJE", NumberingStyleText(row->Style));
  {
    // Only what the dialog shows next time: the tool runs all the same.
    CCustomMessageBox box;
    InitMessageBox(k, box);
    SaveSettingsOrTell(ini, box, u"varnoke ツール群");
  }
  if (!row) return;
  RunTool(k, *row);
}
