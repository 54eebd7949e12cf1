// figures/references/EditFigureReferenceFormat.cpp - FF_ settings in, dialog 212 (figure kind), FF_ settings out.
#include "figures/references/EditFigureReferenceFormat.h"

#include "claims/wordingfmt/RangeInputFormat.h"
#include "claims/wordingfmt/SaveWordingSettings.h"
#include "figures/references/FigReference.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

void EditFigureReferenceFormat(KernelApi& k) {
  CIniFile ini(SettingsFilePath(k));
  // The pieces exactly as the figure-reference wording will read them.
  const FigReferPieces s = FigReferPieces::FromSettings(ini);
  const FigReferPieces d;  // the built-in defaults
  CRangeInputFormat dlg;
  dlg.SetKind(2);
  dlg.SetParams(s.A, s.B, u"", s.D, s.E, s.F, u"", s.H, s.AFreq, false);
  dlg.SetHelp(k.GetHelpFilePath(), 10323);
  dlg.SetDefaults(d.A, d.B, u"", d.D, d.E, d.F, u"", d.H, d.AFreq, false);
  dlg.DoModal();
  if (dlg.WasUpdated() != 1) return;
  // The figure wording has no C and no G: their keys stay as they are.
  const WordingKeyValue values[] = {
      {u"FF_A", dlg.GetParam(1)}, {u"FF_B", dlg.GetParam(2)}, {u"FF_D", dlg.GetParam(4)},
      {u"FF_E", dlg.GetParam(5)}, {u"FF_F", dlg.GetParam(6)}, {u"FF_H", dlg.GetParam(8)},
      {u"FF_AFreq", IntToStr(dlg.GetAFreq())},
  };
  (void)SaveWordingSettings(k, ini, values, u"図面参照表現フォーマット");
}
