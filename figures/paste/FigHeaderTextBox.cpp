// figures/paste/FigHeaderTextBox.cpp - the figure header text box command.
#include "figures/paste/FigHeaderTextBox.h"

#include "figures/dialogs/FigPasteDialog.h"
#include "figures/records/ImagePasteSettings.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Width.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

namespace {

constexpr std::u16string_view kSection = u"ImagePaste";

}  // namespace

std::u16string TextBoxHeaderText(std::int64_t headerCode, std::u16string_view number) {
  const auto bracketed = [number](std::u16string_view word) {
    return u"【" + std::u16string(word) + HanToZen(number) + u"】";
  };
  switch (headerCode) {
    case kHeaderFigure: return bracketed(u"図");
    case kHeaderFig: return u"Fig." + std::u16string(number);
    case kHeaderMath: return bracketed(u"数");
    case kHeaderChemical: return bracketed(u"化");
    case kHeaderTable: return bracketed(u"表");
    default: return u"";
  }
}

void InsertFigHeaderTextBox(KernelApi& k) {
  CIniFile ini(SettingsFilePath(k));
  CCustomMessageBox box;
  InitMessageBox(k, box);

  CFigPaste dlg;
  dlg.SetTextBoxMode();
  dlg.SetValues(ini.GetInt(kSection, u"HeaderCode", 1),
                ini.GetBool(kSection, u"FigTextInsertForLandScape", false), 1, false);
  dlg.SetNumberText(u"");
  dlg.SetHelp(k.GetHelpFilePath(), kFigHeaderTextBoxTopic);
  dlg.DoModal();
  if (dlg.IsOK() != 1) return;

  const std::int64_t code = dlg.GetHeaderCode();
  const bool landscape = dlg.GetPageChange();
  ini.SetInt(kSection, u"HeaderCode", code);
  ini.SetBool(kSection, u"FigTextInsertForLandScape", landscape);
  ini.Save();

  const std::u16string header = TextBoxHeaderText(code, dlg.GetNumber());
  k.Fire_FigHeaderTextBoxInsert(header, landscape ? -1 : 0);
  box.ShowInfoText(header.empty() ? u"テキストボックスを挿入しました。"
                                  : u"「" + header + u"」と記入したテキストボックスを挿入しました。");
}
