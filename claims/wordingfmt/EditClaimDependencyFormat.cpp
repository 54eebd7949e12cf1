// claims/wordingfmt/EditClaimDependencyFormat.cpp - DCF_ settings in, dialog 212, DCF_ settings out.
#include "claims/wordingfmt/EditClaimDependencyFormat.h"

#include <string>

#include "claims/dependency/DependencyWording.h"
#include "claims/wordingfmt/RangeInputFormat.h"
#include "claims/wordingfmt/SaveWordingSettings.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

// Carries the dependent-claim wording from the settings file through a modal dialog and back. The
// current values and the built-in defaults both go in before DoModal, since the dialog fills its
// controls from the first and its reset from the second. The edited values are read from the
// dialog object after it has closed.
void EditClaimDependencyFormat(KernelApi& k) {
  CIniFile ini(SettingsFilePath(k));
  const DependencyWordingSettings s = ReadDependencyWordingSettings(ini);
  const DependencyWordingSettings d;  // the built-in defaults
  CRangeInputFormat dlg;
  dlg.SetKind(1);
  dlg.SetParams(s.A, s.B, s.C, s.D, s.E, s.F, s.G, s.H, s.AFreq, s.GLastOnly);
  dlg.SetHelp(k.GetHelpFilePath(), 10322);
  dlg.SetDefaults(d.A, d.B, d.C, d.D, d.E, d.F, d.G, d.H, d.AFreq, d.GLastOnly);
  dlg.DoModal();
  // The dialog object may hold edited values even after a cancel, so this test decides whether
  // they count.
  if (dlg.WasUpdated() != 1) return;
  // GetParam counts from 1, so 1 to 8 give A to H; the frequency and the flag are turned into text
  // like the rest.
  const WordingKeyValue values[] = {
      {u"DCF_A", dlg.GetParam(1)}, {u"DCF_B", dlg.GetParam(2)}, {u"DCF_C", dlg.GetParam(3)},
      {u"DCF_D", dlg.GetParam(4)}, {u"DCF_E", dlg.GetParam(5)}, {u"DCF_F", dlg.GetParam(6)},
      {u"DCF_G", dlg.GetParam(7)}, {u"DCF_H", dlg.GetParam(8)}, {u"DCF_AFreq", IntToStr(dlg.GetAFreq())},
      {u"DCF_GLastOnly", dlg.GetGLastOnly() ? u"True" : u"False"},
  };
  (void)SaveWordingSettings(k, ini, values, u"従属請求項フォーマット");
}
