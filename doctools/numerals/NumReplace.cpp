// doctools/numerals/NumReplace.cpp - the numbered-item slide command, the search for its numbers and their kind.
#include "doctools/numerals/NumReplace.h"

#include <optional>
#include <vector>

#include "doctools/numerals/NumReplaceEdit.h"
#include "doctools/numerals/NumReplaceStrSet.h"
#include "doctools/numerals/NumberString.h"
#include "doctools/numerals/SlideAndMark.h"
#include "doctools/numerals/SlideToolStart.h"
#include "foundation/regex/Regex.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/MPatternText.h"
#include "kernel/frame/Messages.h"
#include "recognition/regions/ExcludeRegions.h"

namespace {

constexpr std::u16string_view kSection = u"Option_NumReplace";
constexpr std::u16string_view kDefaultNumberString = u"請求項○";

void ShowInfoText(KernelApi& k, std::u16string_view text) {
  std::optional<CCustomMessageBox> storage;
  MakeDialogMessageBox(k.GetHelpFilePath(), storage).ShowInfoText(text);
}

}  // namespace

// Bundles what the shared slide pass needs to know about numbered items: reading a number,
// retyping it, naming it and bracketing the edits. Two of the callbacks hold a reference to the
// kernel, so it must outlive the returned kind.
SlideKind NumberedItemSlideKind(KernelApi& k, const std::u16string& numberString) {
  const std::u16string display = NumberStringDisplay(numberString);
  SlideKind kind;
  kind.ValueOf = [](std::u16string_view text) -> std::optional<std::int64_t> {
    const std::u16string half = ZenToHan(text);
    // The digit limit is tested before the conversion, so overlong digit strings give no value
    // instead of a wrong one. "１２" is read as 12, "12a" has no value.
    if (!IsIntegerText(half, false) || half.size() > kMaxNumeralDigits) return std::nullopt;
    return StrToInt64Signed(half, 0);
  };
  kind.Retype = [](std::u16string_view text, std::int64_t value, std::int64_t increment) {
    const std::u16string moved = IntToStrSigned(value + increment);
    // Keeps the width of the original: with an increment of 5, "１２" becomes "１７" and "12" becomes
    // "17". One full-width character is enough to make the whole result full-width.
    return ZenToHan(text) != text ? HanToZen(moved) : moved;
  };
  kind.Noun = u"番号";
  kind.FoundSubject = u"「" + display + u"」の番号";
  kind.DoneSubject = u"「" + display + u"」";
  kind.ConflictLead =
      u"置き換えた場合に干渉する番号を見つけました（@）。赤い蛍光ペンでマークします。\r\r"
      u"※干渉番号は、この番号をはじめとして、全部で #箇所見つかっています。\r";
  // Captured by copy, because the callback outlives this call and the parameter is only a
  // reference.
  kind.ConflictName = [numberString](std::u16string_view text) {
    return NumberStringWith(numberString, HanToZen(text));
  };
  kind.StatusTexts = false;
  // The undo record is opened and closed through these two callbacks, so neither the command nor
  // the run below opens one. The pass must call both or the record stays unbalanced.
  kind.AfterConflictCheck = [&k] { k.UndoRecordStart(u"vn入力[番号の置き換え]"); };
  kind.AfterPasses = [&k] { k.UndoRecordEnd(); };
  return kind;
}

void NumReplaceRun(KernelApi& k, const std::u16string& itemPattern, const std::u16string& numberString,
                   bool selectionOnly, bool allNumbers, std::int64_t from, std::int64_t to,
                   std::int64_t increment, bool highlight, std::int64_t outRangeMode) {
  k.Fire_ScreenUpdate(0);
  const std::u16string whole = k.GetWholeText();
  const auto caret = static_cast<std::int64_t>(k.GetSelEndLeft().size());
  const std::u16string selected = selectionOnly ? k.GetSelText() : std::u16string();

  std::u16string source = selectionOnly ? selected : whole;
  // Blanks a copy; the offsets found in it are later used as document positions, so its length has
  // to stay the same. The untouched selection is still needed for its length.
  MaskExcludeRegions(k.State().DotFolder, source);

  CRegex items;
  if (items.ExecuteGlobal(itemPattern, source) == 0) {
    k.Fire_ScreenUpdate(-1);
    std::u16string text = u"「@」を&から見つけることができませんでした。番号の^はできませんでした。";
    // An increment of 0 stands for marking here, as the run has no mode parameter of its own.
    ReplaceAll(text, u"^", increment != 0 ? u"置換え" : u"マーク");
    ReplaceAll(text, u"&", selectionOnly ? u"選択範囲の中" : u"文書の中");
    // Last, so that the user's string reaches the message as typed.
    ReplaceAll(text, u"@", NumberStringDisplay(numberString));
    ShowInfoText(k, text);
    return;
  }

  // Finds the single numbers inside an item that the item pattern has already matched.
  const std::u16string numberPattern =
      ItemNumberPattern(MPatternText(k.MPatternObject(), &IMPattern::get_NumDigitPtn));
  std::vector<NumText> found;
  // A second regex object is needed: the matches of the first are read throughout the loop, and a
  // new search on it would replace them.
  CRegex numbers;
  for (std::int64_t j = 0; j < static_cast<std::int64_t>(items.Matches().size()); ++j) {
    const std::int64_t itemStart = items.MatchFirstIndex(j);
    const std::int64_t count = numbers.ExecuteGlobal(numberPattern, items.MatchValue(j));
    for (std::int64_t i = 0; i < count; ++i) {
      NumText n;
      // The inner index counts from the start of the item, so the item's own start is added:
      // numbers at 3 and 5 in an item at 100 are stored as 103 and 105.
      n.Set(itemStart + numbers.MatchFirstIndex(i), numbers.MatchValue(i));
      found.push_back(std::move(n));
    }
  }

  const SlideScope scope{selectionOnly, caret, static_cast<std::int64_t>(selected.size())};
  const SlideChoice choice{allNumbers, from, to, increment, highlight, outRangeMode};
  SlideAndMark(k, found, scope, choice, NumberedItemSlideKind(k, numberString));
}

void NumReplace(KernelApi& k, int mode) {
  const bool marking = mode != 0;
  const std::int64_t topic = marking ? 10312 : 10311;
  const std::optional<bool> scope =
      StartSlideTool(k, u"番号", marking, u"文書に何も入力されていない状態では、番号の^はできません。", topic);
  if (!scope) return;
  const bool selectionOnly = *scope;

  CIniFile ini(SettingsFilePath(k));
  // Marking and replacement each remember their own last string, so using one does not change what
  // the other offers.
  const std::u16string_view key = marking ? u"LastMarkStr" : u"LastRepStr";
  std::u16string numberString = ini.GetString(kSection, key, kDefaultNumberString);
  SlideChoice choice;
  // Two dialogs in turn: the first takes the string, the second the range. The string lives
  // outside the loop, so going back shows what was just entered; nothing is stored or edited until
  // both are confirmed.
  for (;;) {
    CNumReplaceStrSet strings;
    strings.SetParams(numberString, marking ? 1 : 0, selectionOnly);
    strings.SetHelp(k.GetHelpFilePath(), topic);
    RunNumReplaceStrSet(strings);
    if (strings.GetResult() != 1) return;
    numberString = strings.GetNumberString();

    // Read again for every showing, so Back forgets what was changed before it.
    CNumReplaceEdit range;
    range.SetParams(numberString, ini.GetBool(kSection, u"HighLight", true),
                    ini.GetInt(kSection, u"HighLightOutRange", 3), marking, selectionOnly);
    range.SetHelp(k.GetHelpFilePath(), topic);
    RunNumReplaceEdit(range);
    if (range.GetResult() == 1) {
      choice = SlideChoice{range.GetAllNumbers(), range.GetFrom(),      range.GetTo(),
                           range.GetIncrement(),  range.GetHighlight(), range.GetOutRangeMode()};
      break;
    }
    // Result 2 is Back and repeats the loop; anything else at this point ends the command.
    if (range.GetResult() != 2) return;
  }
  bool allSet = true;
  // Marking stores its string only; the highlight choices belong to replacement. In the other
  // branch the first failed write stops the ones after it.
  if (marking) {
    allSet = ini.SetString(kSection, u"LastMarkStr", numberString);
  } else {
    allSet = ini.SetBool(kSection, u"HighLight", choice.Highlight) &&
             ini.SetInt(kSection, u"HighLightOutRange", choice.OutRangeMode) &&
             ini.SetString(kSection, u"LastRepStr", numberString);
  }
  {
    // Only what the next run offers: the run goes on when it cannot be kept.
    CCustomMessageBox box;
    InitMessageBox(k, box);
    SaveSettingsOrTell(ini, allSet, box, marking ? u"番号のマーク" : u"番号の置換え");
  }

  // Built from the confirmed string and two digit patterns of the pattern object. The run receives
  // the string as well, since its messages and conflict names show it.
  const std::u16string pattern =
      BuildClaimRangePattern(numberString, MPatternText(k.MPatternObject(), &IMPattern::get_NumDigitMatchPtn),
                             MPatternText(k.MPatternObject(), &IMPattern::get_NumDigitPtn));
  NumReplaceRun(k, pattern, numberString, selectionOnly, choice.AllNumbers, choice.From, choice.To,
                choice.Increment, choice.Highlight, choice.OutRangeMode);
}
