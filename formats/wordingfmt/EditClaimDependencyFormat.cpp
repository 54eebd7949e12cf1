// formats/wordingfmt/EditClaimDependencyFormat.cpp - DCF_ settings in, dialog 212, DCF_ settings out.
#include "formats/wordingfmt/EditClaimDependencyFormat.h"

#include <string>

#include "claims/dependency/DependencyWording.h"
#include "formats/wordingfmt/RangeInputFormat.h"
#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

// Works on one CIniFile from start to end: the values read from it fill the dialog, and the edited
// ones go back through the same object. Leaving the dialog without an update returns before any
// key is set.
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
  if (dlg.WasUpdated() != 1) return;
  static constexpr std::u16string_view kKeys[] = {u"DCF_A", u"DCF_B", u"DCF_C", u"DCF_D",
                                                  u"DCF_E", u"DCF_F", u"DCF_G", u"DCF_H"};
  // All keys or none: a value the store refuses drops the whole change.
  bool stored = true;
  // The call stands to the left of && so that a refused value does not stop the later keys from
  // being tried. GetParam counts from 1 and kKeys from 0: n = 3 stores GetParam(3) under kKeys[2],
  // DCF_C.
  for (std::int64_t n = 1; n <= 8; ++n) stored = ini.SetString(u"Option", kKeys[n - 1], dlg.GetParam(n)) && stored;
  stored = ini.SetInt(u"Option", u"DCF_AFreq", dlg.GetAFreq()) && stored;
  stored = ini.SetBool(u"Option", u"DCF_GLastOnly", dlg.GetGLastOnly()) && stored;
  if (stored && ini.Save()) return;
  ini.Reset();  // told now; never saved later behind the user's back
  CCustomMessageBox box;
  InitMessageBox(k, box);
  // Here stored tells the two failures apart: true means Save failed, false means a value was
  // refused and Save was not tried.
  box.Show(stored ? u"次のファイルに書き込めなかったため、従属請求項フォーマットを保存できませんでした ;\r\r" +
                        SettingsFilePath(k)
                  : std::u16string(u"パラメータに保存できない文字が含まれているため、従属請求項フォーマットを保存できませんでした。"),
           u"従属表現フォーマット", MB_OK | MB_ICONEXCLAMATION);
}
