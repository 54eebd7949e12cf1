// normaldrive/drives/DriveChoiceTexts.cpp
#include "normaldrive/drives/DriveChoiceTexts.h"

#include "kernel/frame/Messages.h"
#include "foundation/store/IniFile.h"
#include "normaldrive/choices/OutputForm.h"

// For センサ, １２ and 前記 with two-step input and the default format, InputText1 is センサ１２, while
// InputText2 and the caption are 前記センサ１２. Without two-step input, 前記センサ１２ is InputText1 and
// InputText2 stays empty.
PairChoiceTexts MakePairChoiceTexts(KernelApi& k, std::u16string_view element,
                                    std::u16string_view fugou, bool inFugouSetsumei,
                                    std::u16string_view demonstrative, bool twoTimeInput) {
  PairChoiceTexts t;
  t.Plain = FormatElementFugou(k, element, fugou, inFugouSetsumei, u"");
  if (twoTimeInput && !demonstrative.empty()) {
    t.InputText1 = t.Plain;
    t.InputText2 = FormatElementFugou(k, element, fugou, inFugouSetsumei, demonstrative);
    // Equal texts would be typed over themselves; clearing the second also makes the caption fall
    // back to the first.
    if (t.InputText2 == t.InputText1) t.InputText2.clear();
  } else {
    t.InputText1 = FormatElementFugou(k, element, fugou, inFugouSetsumei, demonstrative);
  }
  t.MenuCaption = t.InputText2.empty() ? t.InputText1 : t.InputText2;
  return t;
}

std::u16string DriveChoiceTemplate(std::int64_t successId, std::u16string_view sprm1,
                                   std::u16string_view sprm2) {
  return MessageTemplateList(successId, kAlreadyEnteredMessage, {sprm1, sprm2});
}

// FugouDrive reads this once before its search loop, so all its candidates follow the same
// setting.
bool ReadTwoTimeInput(KernelApi& k) {
  const CIniFile ini(SettingsFilePath(k));
  return ini.GetBool(u"Option", u"TwoTimeInput", true);
}
