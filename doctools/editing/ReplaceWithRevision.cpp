/*
 * Asks for a search text and its replacement, remembers the choices and hands the replacement to
 * the kernel as one event. The selection and the stored options fill the dialog; its results go to
 * the settings first and then into the event.
 */
#include "doctools/editing/ReplaceWithRevision.h"

#include "doctools/editing/ReplaceWithRevDialog.h"
#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

namespace {

// The key of the search text below is spelled out in full, so a change of this prefix does not
// reach it.
constexpr std::u16string_view kPrefix = u"reprev_";

}  // namespace

void ReplaceWithRevision(KernelApi& k) {
  const std::u16string initial = InitialSearchText(k.GetSelText());
  SearchOptions options;
  {
    const CIniFile ini(SettingsFilePath(k));
    options = ReadSearchOptions(ini, kPrefix);
  }
  CReplaceWithRev dlg;
  dlg.SetParams(initial, false, options);
  dlg.SetHelpFile(k.GetHelpFilePath());
  dlg.DoModal();
  if (dlg.Result() != 1) return;

  const SearchOptions& chosen = dlg.Options();
  {
    CIniFile ini(SettingsFilePath(k));
    // A text the file cannot hold (a line break) is not offered next time;
    // the choices are kept all the same.
    (void)ini.SetString(u"Option", u"reprev_StrFind", dlg.SearchText());
    WriteSearchOptions(ini, kPrefix, chosen);
    CCustomMessageBox box;
    InitMessageBox(k, box);
    SaveSettingsOrTell(ini, box, u"変更履歴対応置換");
  }
  // Fired even when the settings could not be saved, because the save result does not decide
  // anything here. The event receives plain text: deletions are already dropped and insertions are
  // ordinary characters.
  k.Fire_ReplaceWithRev(dlg.SearchText(), dlg.ReplacementText(), u"文字列を置換",
                        EventBool(chosen.MatchCase), EventBool(chosen.MatchWidth),
                        EventBool(chosen.ConfirmEach));
}
