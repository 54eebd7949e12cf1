// output/print/PrintPagesByDecoration.cpp - printing only the pages that hold one decoration.
#include "output/print/PrintPagesByDecoration.h"

#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "services/decoration/DecorationSel.h"

void PrintPagesByDecoration(KernelApi& k) {
  CIniFile ini(SettingsFilePath(k));
  CDecorationSel dlg;
  dlg.SetParams(ReadRevConvertDecoration(ini), false);
  dlg.SetSearchOnly();
  dlg.SetHighlighterText(u"蛍光ペン(色は問いません)");
  dlg.SetGroupText(u"検索して印刷したい書式を選択します;");
  dlg.SetHelp(k.GetHelpFilePath(), kPrintByDecorationHelpTopic);
  SelectDecoration(dlg, nullptr);
  // Returning before the first write keeps both the setting and NextCommand unchanged.
  if (dlg.Result() != 1) return;

  // The same text is the stored setting and the suffix of the command: 3 gives
  // "VBA_PrintOnlyPageDecoration3".
  const std::u16string code = IntToStr(dlg.Decoration());
  {
    CCustomMessageBox box;
    InitMessageBox(k, box);
    SaveSettingsOrTell(ini, ini.SetString(u"Option", u"RevConvertDecoration", code), box, u"書式の選択");
  }
  // Set whether or not the setting could be stored: a failed save costs the preselection next
  // time, not this print.
  k.State().NextCommand = u"VBA_PrintOnlyPageDecoration" + code;
}
