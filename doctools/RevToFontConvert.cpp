// doctools/RevToFontConvert.cpp - hand the document's revisions to the Word side as a decoration.
#include "doctools/RevToFontConvert.h"

#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "services/decoration/DecorationSel.h"

namespace {

constexpr std::int64_t kHelpTopic = 10333;

}  // namespace

void RevToFontConvert(KernelApi& k) {
  CIniFile ini(SettingsFilePath(k));
  CDecorationSel dlg;
  dlg.SetParams(ReadRevConvertDecoration(ini), ini.GetBool(u"Option", u"RevConvertCrSpace", false));
  dlg.SetHighlighterText(u"黄色の蛍光ペン");
  dlg.SetGroupText(u"変更部分に適用する書式を選択します;");
  dlg.SetHelp(k.GetHelpFilePath(), kHelpTopic);
  SelectDecoration(dlg, nullptr);
  // Leaving here keeps both the settings file and NextCommand as they were, since all writing
  // comes after this test.
  if (dlg.Result() != 1) return;

  {
    CCustomMessageBox box;
    InitMessageBox(k, box);
    // Both writes run before the call, and the second only if the first succeeded, so the box
    // reports one joint result. That result does not stop the command: NextCommand below is built
    // from the dialog, not from the file.
    SaveSettingsOrTell(ini,
                       ini.SetString(u"Option", u"RevConvertDecoration", IntToStr(dlg.Decoration())) &&
                           ini.SetBool(u"Option", u"RevConvertCrSpace", dlg.ApplyToBlanks()),
                       box, u"書式の選択");
  }
  // Decoration 3 gives "VBA_RevToFontConvert3 " with blanks included and "VBA_RevToFontConvert3C"
  // without; the trailing space carries meaning and must not be trimmed.
  k.State().NextCommand =
      u"VBA_RevToFontConvert" + IntToStr(dlg.Decoration()) + (dlg.ApplyToBlanks() ? u" " : u"C");
}
