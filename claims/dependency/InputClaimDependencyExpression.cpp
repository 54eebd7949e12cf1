// claims/dependency/InputClaimDependencyExpression.cpp - dialog, history, typing and the self-citation warning.
#include "claims/dependency/InputClaimDependencyExpression.h"

#include "claims/commands/ClaimAtCaret.h"
#include "claims/dependency/DependencyWording.h"
#include "claims/dependency/HeadingBeforeCaret.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/BstrList.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "services/ranges/RangeCFSet.h"
#include "services/typing/ChoiceTyping.h"

namespace {

// Stands between history entries in the settings value; the same character serves as the number's
// placeholder in Warning, independently of this.
constexpr char16_t kHistorySeparator[] = u"@";
constexpr std::int64_t kTypedMessage = 123;
constexpr std::int64_t kAlreadyThereMessage = 169;

// Empty parts are dropped, so 1-3@@5 gives the two entries 1-3 and 5. A missing value or a lone
// separator gives an empty history.
BstrList ReadHistory(const CIniFile& ini) {
  BstrList history;
  const std::u16string stored = ini.GetString(u"Option", kDependentClaimRangeUse.HistoryKey, u"");
  if (stored.empty() || stored == kHistorySeparator) return history;
  const BstrList parts(stored, kHistorySeparator);
  for (std::int64_t i = 0; i < parts.Count(); ++i)
    if (!parts.GetAt(i).empty()) history.Add(parts.GetAt(i));
  return history;
}

// The entered text first, then the earlier entries that differ from it.
std::u16string NewHistory(const std::u16string& entered, const BstrList& history) {
  // Entering 5 with the history 1-3, 5, 7 gives 5@1-3@7: a repeated entry moves to the front
  // instead of appearing twice.
  std::u16string out = entered;
  for (std::int64_t i = 0; i < history.Count(); ++i)
    if (history.GetAt(i) != entered) out += kHistorySeparator + history.GetAt(i);
  return out;
}

// Compares the claim with the largest cited number only. In claim 3, citing 5 gives the first text
// and citing 3 the second; citing 3,5 also gives the first. Outside a claim, or when the largest
// cited number is smaller, the result is empty.
std::u16string Warning(std::int64_t claim, std::int64_t maxCited) {
  if (claim <= 0 || claim > maxCited) return {};
  std::u16string w = claim < maxCited ? u"≪◆警告；自分自身よりも大きい番号の請求項（請求項@）が引用されています。≫"
                                      : u"≪◆警告；自分自身の請求項（請求項@）を引用しています。≫";
  ReplaceAll(w, u"@", IntToZenStr(maxCited));
  return w;
}

}  // namespace

void InputClaimDependencyExpression(KernelApi& k) {
  // Taken before the dialog opens and before anything is typed, so the later warning refers to the
  // claim where the command started.
  const std::int64_t claim = GetClaimNumberAtCaret(k);
  CIniFile ini(SettingsFilePath(k));
  const BstrList history = ReadHistory(ini);

  CRangeCFSet dialog;
  dialog.SetUse(kDependentClaimRangeUse, k.GetHelpFilePath());
  dialog.SetHistory(history);
  dialog.SetText(u"");
  DependencyExpression built;
  std::u16string entered;
  for (;;) {
    dialog.DoModal();
    // Leaves before the history is written or the undo record is opened, so giving up has nothing
    // to undo.
    if (dialog.Result() != 1 || dialog.Text().empty()) return;
    // "1/3" reads as "1,3".
    entered = dialog.Text();
    ReplaceAll(entered, u"/", u",");
    built = BuildDependencyExpression(k, entered);
    if (!built.Error) break;
    CCustomMessageBox box;
    InitMessageBox(k, box);
    box.Show(u"従属先クレームの指定の書式に誤りがあります。", u"", MB_ICONINFORMATION);
    // Offers the rejected text again for correction, with its slashes already turned into commas.
    // The history later receives this comma form as well.
    dialog.SetText(entered);
  }

  std::u16string wording = built.Wording;
  // The ending belongs to the title; without a common title the wording stops at its own last
  // word, by default に記載の.
  if (built.TitleAdded) {
    wording += GetClaimHeadingBeforeCaret(k) ? u"<C>" : u"。";
    ReplaceAll(wording, u"<C>", ReadDependencyWordingSettings(ini).C);
  }
  {
    // Only the history: the wording is typed all the same.
    CCustomMessageBox box;
    InitMessageBox(k, box);
    // Put first in the history the file holds when written, so that an entry
    // another window added while the dialog was open stays.
    const bool stored = ini.Update([entered](CIniFile& settings) {
      return settings.SetString(u"Option", kDependentClaimRangeUse.HistoryKey,
                                NewHistory(entered, ReadHistory(settings)));
    });
    SaveSettingsOrTell(ini, stored, box, u"請求項従属表現の入力");
  }

  const std::u16string templates = MessageTemplateList(kTypedMessage, kAlreadyThereMessage, {u"dd"});
  // The wording and a possible warning share this record, so they belong to one undo step.
  k.UndoRecordStart(u"vn入力[請求項従属表現]");
  TypeInputString(k, wording, templates);
  const std::u16string warning = Warning(claim, built.MaxCited);
  if (!warning.empty()) {
    // The wording is typed again together with its warning. Expanding the selection by the
    // wording's length first lets the new text replace the old instead of repeating it. The length
    // is in UTF-16 units.
    k.Fire_SelectionExpand(static_cast<std::int32_t>(wording.size()), 0);
    k.Fire_TypeText(wording + warning);
  }
  k.UndoRecordEnd();
}
