// normaldrive/activation/Activate.cpp - the activation at the caret (drive code 101).
#include "normaldrive/activation/Activate.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "normaldrive/activation/BunkenLookup.h"
#include "normaldrive/activation/FilingDateInput.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/MPatternText.h"
#include "kernel/frame/Messages.h"
#include "recognition/snapshot/PatternSnapshot.h"
#include "services/revisions/DeletedRevisionGuard.h"
#include "formats/drive/FormatDrive.h"
#include "foundation/regex/Regex.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/BstrList.h"
#include "claims/commands/ClaimAtCaret.h"
#include "normaldrive/activation/IdNumberField.h"
#include "normaldrive/activation/IpcField.h"
#include "normaldrive/activation/PatentDocumentNumber.h"
#include "normaldrive/choices/ChoiceTemplateDrive.h"
#include "normaldrive/choices/DriveChoiceMenu.h"
#include "normaldrive/choices/DriveChoices.h"
#include "normaldrive/drives/FugouDrive.h"
#include "normaldrive/drives/NormalDrive.h"
#include "normaldrive/drives/ShijigoDrive.h"
#include "normaldrive/activation/ImeFlushWindow.h"
#include "recognition/ede/EdeCaretHelpers.h"
#include "recognition/regions/ExcludeRegions.h"

namespace {

constexpr std::size_t kWindowBefore = 30;
constexpr std::size_t kWindowAfter = 35;

// Element-only mode of this activation from Option\ElementOnlyMode: 2 only
// inside a claim, 3 always, anything else off.
bool ElementOnly(KernelApi& k) {
  std::int64_t mode = 1;
  {
    const CIniFile ini(SettingsFilePath(k));
    mode = ini.GetInt(u"Option", u"ElementOnlyMode", 1);
  }
  if (mode == 2) return GetClaimNumberAtCaret(k) > 0;
  return mode == 3;
}

void Status(KernelApi& k, int id, std::u16string_view sprm1 = {}, std::u16string_view sprm2 = {}) {
  SetStatusBar(k, LoadMessage(id, sprm1, sprm2, u""));
}

// True when the numeral that the numeral drive recognised takes in the
// whole tail: the tail (Ｃ, the beginning of ＣＰＵ) is the end of a numeral
// that the document carries (ケース１０Ｃ), not an abbreviation begun.
bool NumeralHoldsTail(KernelApi& k, const std::u16string& numeral, const std::u16string& tail) {
  if (tail.empty()) return false;
  std::int64_t after = 0, total = 0;
  const std::u16string chars = MPatternText(k.MPatternObject(), &IMPattern::get_FugouCharMatchPtn);
  GetFugouAtCaret(k, u"[" + chars + u"]", false, after, total);
  return static_cast<std::int64_t>(numeral.size()) - after >= static_cast<std::int64_t>(tail.size());
}

// The numeral drive's candidates (`numeralList`, `numeralCount`) first, the
// normal drive's after them; the numeral stays selected and recognised, so
// that whichever is chosen replaces the numeral, never only its tail.
void KeepNumeralFirst(KernelApi& k, const std::u16string& numeralList, std::int64_t numeralCount,
                      std::int64_t normalCount, const std::u16string& numeral) {
  std::vector<DriveChoice> normal;
  for (std::int64_t i = 1; i <= std::min(normalCount, kMaxDriveChoices); ++i) {
    const std::u16string packed = DriveChoiceAt(k, i);
    if (!packed.empty()) normal.push_back(DriveChoice::Unpack(packed));
  }
  k.State().DriveChoiceList = numeralList;
  k.State().DriveChoiceCount = numeralCount;
  for (const DriveChoice& c : normal)
    AddDriveChoice(k, c.Element, c.Fugou, c.InputText1, c.InputText2, c.MenuCaption, c.SBar);
  k.State().DriveChoiceCount = numeralCount + normalCount;
  k.Fire_SelectionExpand(static_cast<std::int32_t>(numeral.size()), 0);
  k.PutRecognizedStr(numeral);
  k.PutDriveType(2);
}

}  // namespace

bool IsAllFugouChars(KernelApi& k, std::u16string_view text) {
  const std::u16string chars = MPatternText(k.MPatternObject(), &IMPattern::get_FugouCharMatchPtn);
  CRegex re;
  return re.Test(u"^[" + chars + u"]$", std::u16string(text));
}

void Activate(KernelApi& k) {
  if (k.ResultObject().ResultReset() == E_OUTOFMEMORY) throw std::bad_alloc();
  if (!CheckDeletedTextHiddenForDrive(k)) return;
  FlashImeDummyDialog(k);

  const std::u16string& left = k.GetSelEndLeft();
  const std::u16string blockHeading = k.GetCurrentFieldHeading();
  const std::u16string lineHeading = k.GetFieldHeading(true);
  if (blockHeading == u"【国際特許分類】") {
    IpcFieldDrive(k);
    return;
  }
  if (lineHeading == u"【提出日】") {
    InputFilingDate(k);
    return;
  }
  if (lineHeading == u"【識別番号】") {
    IdNumberFieldDrive(k);
    return;
  }
  if (left.empty()) {
    Status(k, 136);
    return;
  }

  const std::u16string& right = k.GetSelEndRight();
  const std::size_t nb = std::min(left.size(), kWindowBefore);
  const std::size_t na = std::min(right.size(), kWindowAfter);
  const std::u16string window = left.substr(left.size() - nb) + right.substr(0, na);
  const std::u16string number = DetectPatentDocumentNumber(window, static_cast<std::int64_t>(nb));
  if (!number.empty()) {
    BunkenLookup(k, number);
    return;
  }

  if (ChoiceTemplateDrive(k, left, right) >= 1) return;

  const std::u16string region =
      ExcludeRegionNameAtCaret(ReadExcludeRegionSettings(k.State().DotFolder), left, right);
  if (!region.empty()) {
    Status(k, 171, region);
    return;
  }

  EdePatternSet patterns;
  LoadPatternsFromMPattern(k, patterns);
  const std::u16string demonstrative = EdeGetShijigoString(patterns, left);
  const std::u16string ordinal = EdeGetDaiString(patterns, left);
  BstrList tailWords;
  const std::u16string tail = EdeGetNotFugouButElmTail(patterns, left, tailWords);
  const std::u16string lastChar = left.substr(left.size() - 1);

  if (FormatDrive(k) >= 1) return;

  std::int64_t rc = -1, ay = -1, rc2 = -1;
  std::u16string numeralText;
  std::u16string searchWord;
  if (IsAllFugouChars(k, lastChar) && ordinal.empty()) rc = FugouDrive(k, numeralText);
  const bool numeralHoldsTail = rc >= 1 && NumeralHoldsTail(k, numeralText, tail);
  const bool elementOnly = ElementOnly(k);
  if (!demonstrative.empty()) ay = ShijigoDrive(k, demonstrative, elementOnly);
  if ((rc < 1 && ay == -1) || !tail.empty()) {
    // The normal drive empties the list; when it finds nothing, the
    // candidates of the drives before it are offered after all.
    // With neither of them run, the list may still hold an earlier
    // activation's candidates: nothing is kept then.
    const bool earlierRan = rc != -1 || ay != -1;
    const std::u16string keptList =
        earlierRan ? k.State().DriveChoiceList : k.State().ChoiceSeparator;
    const std::int64_t keptCount = earlierRan ? k.State().DriveChoiceCount : 0;
    rc2 = NormalDrive(k, searchWord, tail, tailWords, elementOnly);
    if (rc2 == 0) {
      k.State().DriveChoiceList = keptList;
      k.State().DriveChoiceCount = keptCount;
    } else if (rc2 >= 1 && numeralHoldsTail) {
      KeepNumeralFirst(k, keptList, keptCount, rc2, numeralText);
    }
  }

  if (ay == 0) {
    Status(k, 138, demonstrative);
  } else if (ay == -1) {
    if (rc == 0 && rc2 == 0) {
      Status(k, 139, numeralText, searchWord);
    } else if (rc == 0 && rc2 == -1) {
      Status(k, 141, numeralText);
    } else if (rc == -1 && rc2 == -1) {
      Status(k, 140);
    } else if (rc == -1 && rc2 == 0) {
      Status(k, elementOnly ? 161 : 142, searchWord);
    }
  }
  ShowDriveChoices(k);
}
