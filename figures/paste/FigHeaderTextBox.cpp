// figures/paste/FigHeaderTextBox.cpp - the figure header text box command.
#include "figures/paste/FigHeaderTextBox.h"

#include "figures/dialogs/FigPasteDialog.h"
#include "figures/records/ImagePasteSettings.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Width.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

namespace {

// Asks for a header kind, a number and a landscape choice, then has Word insert a text box holding
// that header. The last choices are read from the settings to fill the dialog, and the new ones
// are stored before the insertion is tried, so they are kept even when Word fails to insert the
// box. The closing message quotes the same header text that was sent.
constexpr std::u16string_view kSection = u"ImagePaste";

}  // namespace

std::u16string TextBoxHeaderText(std::int64_t headerCode, std::u16string_view number) {
  // With code 1, a number typed as 3 gives 【図３】; the "Fig." case does not pass through here and
  // keeps the number as typed.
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
  // Only what the dialog offers next time: the box is inserted all the same.
  SaveSettingsOrTell(ini,
                     ini.SetInt(kSection, u"HeaderCode", code) &&
                         ini.SetBool(kSection, u"FigTextInsertForLandScape", landscape),
                     box, u"番号ヘッダテキストボックスの挿入");

  const std::u16string header = TextBoxHeaderText(code, dlg.GetNumber());
  // An empty header still leads to an insertion, so the messages then speak of a plain text box
  // instead of quoting nothing.
  const std::u16string what = header.empty() ? u"テキストボックス" : u"「" + header + u"」と記入したテキストボックス";
  if (!k.FigHeaderTextBoxInsertChecked(header, landscape ? -1 : 0)) {
    box.Show(u"Wordが" + what + u"を挿入できませんでした。", u"", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  box.ShowInfoText(what + u"を挿入しました。");
}
