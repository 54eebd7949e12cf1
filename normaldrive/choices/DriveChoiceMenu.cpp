/*
 * Ends an activation by turning the counted candidates into an action: none does nothing, exactly
 * one is typed at once, and more become a menu. Each packed candidate is read back from the
 * kernel's list and unpacked, and its menu item carries what is to be typed as a parameter string.
 * The pairs also go into the settings file under LastDrive, which is cleared first so that no
 * choice of an earlier activation survives a shorter list. The branch follows the counter, not the
 * number of candidates the list kept.
 */
#include "normaldrive/choices/DriveChoiceMenu.h"

#include <string>
#include <vector>

#include "kernel/api/KernelApi.h"
#include "kernel/frame/DriveLog.h"
#include "kernel/frame/MenuPublishing.h"
#include "kernel/frame/Messages.h"
#include "foundation/store/IniFile.h"
#include "foundation/store/MenuItemList.h"
#include "foundation/store/ParamList.h"
#include "foundation/strings/Numbers.h"
#include "services/typing/ChoiceTyping.h"
#include "normaldrive/choices/DriveChoices.h"
#include "foundation/ui/VariantBool.h"

namespace {

std::u16string LastChoiceKey(std::int64_t i) { return u"Choice" + IntToStr(i); }

// Carries the texts and the message template themselves rather than a list position, so the
// parameter does not refer back to the candidate list.
std::u16string CandidateParameter(const DriveChoice& c, std::int32_t driveType) {
  CParamList p;
  p.Clear();
  p.AddNumber(u"Code", 2001);
  p.Add(u"InputText1", c.InputText1);
  p.Add(u"InputText2", c.InputText2);
  p.Add(u"SBar", c.SBar);
  p.AddNumber(u"DT", driveType);
  return p.Text;
}

std::u16string SearchListParameter(std::u16string_view recognized) {
  CParamList p;
  p.Clear();
  p.AddNumber(u"Code", 1010);
  p.Add(u"FindStr", recognized);
  p.Add(u"SBar", LoadMessage(109, recognized));
  return p.Text;
}

}  // namespace

void ShowDriveChoices(KernelApi& k) {
  const std::int64_t counter = k.State().DriveChoiceCount;
  if (counter == 0) return;
  // Each store saves as it goes; inside a kernel call its changes are
  // written with the activation log's when the call returns.
  {
    CIniFile ini(SettingsFilePath(k));
    for (std::int64_t i = 0; i <= 9; ++i) ini.SetString(u"LastDrive", LastChoiceKey(i), u"");
  }
  const std::int32_t dt = k.DriveType();

  if (counter == 1) {
    const std::u16string packed = DriveChoiceAt(k, 1);
    const DriveChoice c = DriveChoice::Unpack(packed);
    DriveLogCount(k, 1, 0, 1, 0, 0);
    // The numeral drive selects the numeral across the caret, while the
    // condition's texts still split at the caret: measure from where the
    // selection now ends.
    TypeWithAutoSuperSubScriptAt(k, c.InputText1, c.InputText2, c.SBar,
                                 dt == 2 ? CaretTexts::AroundRecognized(k, k.RecognizedStr())
                                         : CaretTexts::FromCondition(k));
    // Opened after the typing, so the counts it saved stay.
    CIniFile ini(SettingsFilePath(k));
    ini.SetString(u"LastDrive", u"DriveString", k.RecognizedStr());
    // Choice1 to Choice9 keep the empty values written at the start.
    ini.SetString(u"LastDrive", LastChoiceKey(0), c.Element + c.Fugou);
    return;
  }

  MenuItemList menu;
  std::vector<DriveChoice> shown;  // with their positions, for the quick search
  std::vector<std::int64_t> positions;
  // Both bounds are needed: with 35 candidates counted the list holds only 30, so the loop ends at
  // 30.
  for (std::int64_t i = 1; i <= counter && i <= kMaxDriveChoices; ++i) {
    const std::u16string packed = DriveChoiceAt(k, i);
    if (packed.empty()) continue;
    DriveChoice c = DriveChoice::Unpack(packed);
    menu.AddItemFlagged(0, MenuLabel(c.MenuCaption) + MenuAccessKeySuffix(k, i), u"HandleAfterSelect",
                        CandidateParameter(c, dt), IsVariantTrue(IsMenuGroupStart(k, i)));
    // The move must come after the caption and the parameter are built from c. The list position
    // is kept beside it because a skipped empty entry makes index and position differ, and access
    // keys and group starts go by position.
    shown.push_back(std::move(c));
    positions.push_back(i);
  }
  menu.AddItemFlagged(0, u"キャンセル(&A)", u"VNHdl_InputCancel", u"", true);

  const std::u16string recognized = k.RecognizedStr();
  {
    CIniFile ini(SettingsFilePath(k));
    const std::int64_t popup = menu.AddPopup(0, u"各候補の簡易検索(&D)", true);
    for (std::size_t j = 0; j < shown.size(); ++j) {
      const std::u16string pair = shown[j].Element + shown[j].Fugou;
      const std::int64_t i = positions[j];
      menu.AddItemFlagged(popup, MenuLabel(pair) + MenuAccessKeySuffix(k, i), u"VNHdl_FindChoices", pair,
                          IsVariantTrue(IsMenuGroupStart(k, i)));
      // Position 1 goes to Choice0 and position 10 to Choice9; later candidates get a menu item
      // but are not stored.
      if (i <= 10) ini.SetString(u"LastDrive", LastChoiceKey(i - 1), pair);
    }
    menu.AddItemFlagged(0, u"'" + MenuLabel(recognized) + u"' の検索一覧(&S)", u"HandleAfterSelect",
                        SearchListParameter(recognized), false);
    ini.SetString(u"LastDrive", u"DriveString", recognized);
  }
  PublishMenu(k, menu);
  DriveLogCount(k, 1, 0, static_cast<std::int64_t>(shown.size()), 0, 0);
}
