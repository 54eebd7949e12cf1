// doctools/numerals/FugouReplace.cpp - the numeral slide command and the search for its numerals.
#include "doctools/numerals/FugouReplace.h"

#include <optional>
#include <vector>

#include "doctools/numerals/NumReplaceEdit.h"
#include "doctools/numerals/NumeralContext.h"
#include "doctools/numerals/SlideAndMark.h"
#include "doctools/numerals/SlideToolStart.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/MPatternText.h"
#include "kernel/frame/Messages.h"
#include "recognition/ede/EdeFugouGroups.h"
#include "recognition/regions/ExcludeRegions.h"
#include "recognition/snapshot/PatternSnapshot.h"

namespace {

constexpr std::u16string_view kSection = u"Option_FugouReplace";

void ShowInfoText(KernelApi& k, std::u16string_view text) {
  std::optional<CCustomMessageBox> storage;
  MakeDialogMessageBox(k.GetHelpFilePath(), storage).ShowInfoText(text);
}

// Progress in the status bar after every fifth hit looked at: the text with
// k mod 20 full stops, k counting the reports of this pass.
class Progress {
 public:
  Progress(KernelApi& k, std::u16string_view text) : k_(k), text_(text) {}
  void HitSeen() {
    // Hits 5, 10 and 15 show one, two and three full stops. Hit 95 shows 19, and hit 100 is the
    // twentieth report, where the remainder is 0 and the text stands alone.
    if (++seen_ % 5 != 0) return;
    ++reports_;
    k_.Fire_StatusBarOut(text_ + std::u16string(static_cast<std::size_t>(reports_ % 20), u'.'), 0);
  }

 private:
  KernelApi& k_;
  std::u16string text_;
  std::int64_t seen_ = 0;
  std::int64_t reports_ = 0;
};

}  // namespace

void FugouReplaceRun(KernelApi& k, bool selectionOnly, bool allNumbers, std::int64_t from,
                     std::int64_t to, std::int64_t increment, bool highlight, std::int64_t outRangeMode) {
  k.Fire_ScreenUpdate(0);
  const std::u16string whole = k.GetWholeText();
  const auto caret = static_cast<std::int64_t>(k.GetSelEndLeft().size());
  // Stays empty for the whole document, which makes the selection length handed to the slide pass
  // 0.
  const std::u16string selected = selectionOnly ? k.GetSelText() : std::u16string();

  std::u16string framed = FrameNumeralText(selectionOnly ? selected : whole);
  // Works on the framed text, so blanking must not change its length: positions found in it are
  // turned back into document positions by subtracting the frame alone.
  MaskExcludeRegions(k.State().DotFolder, framed);

  EdePatternSet patterns;
  LoadPatternsFromMPattern(k, patterns);
  k.Fire_StatusBarOut(u"英数字を検索しています...", 0);
  // Empty prefix and suffix ask for bare groups, so the text of a hit is the numeral group itself.
  const MatchRecList hits = EdeFindFugouGroups(patterns, framed, u"", u"");
  k.Fire_StatusBarOut(u"", 0);
  if (hits.Count() == 0) {
    // Undoes the switch-off at the top; the caller still closes its undo record after this return.
    k.Fire_ScreenUpdate(-1);
    ShowInfoText(k, u"符号の置換え処理を行おうとしましたが、英数字（段落番号などを除く）を１つも検出できませんでした。");
    return;
  }

  std::vector<MatchRec> kept;
  Progress sorting(k, u"検索結果を整理しています");
  for (std::int64_t i = 0; i < hits.Count(); ++i) {
    const MatchRec& hit = hits.ItemAt(i);
    // The End field of a hit is passed as its length. Citations go first, so the certification
    // below looks at fewer hits.
    if (!StandsAsCitation(framed, static_cast<std::size_t>(hit.Begin), static_cast<std::size_t>(hit.End)))
      kept.push_back(hit);
    sorting.HitSeen();
  }
  k.Fire_StatusBarOut(u"", 0);

  // Read once before the loop, since the same pattern splits every group.
  const std::u16string single = MPatternText(k.MPatternObject(), &IMPattern::get_FugouMatchPtn);
  std::vector<NumText> numerals;
  Progress certifying(k, u"要素名を解析し、符号を認定しています");
  for (const MatchRec& hit : kept) {
    const auto pos = static_cast<std::size_t>(hit.Begin);
    // The end is computed from the text's length, as the hit carries no parentheses to allow for.
    if (IsCertifiedNumeral(patterns, framed, pos, hit.Text, pos + hit.Text.size())) {
      const MatchRecList parts = SplitNumeralGroup(hit, single);
      for (std::int64_t j = 0; j < parts.Count(); ++j) {
        const MatchRec& part = parts.ItemAt(j);
        NumText n;
        // Positions of the parts still count the frame. A part that begins 40 units after it is
        // stored as 40, an offset in the document or, with selectionOnly, in the selection.
        n.Set(part.Begin - static_cast<std::int64_t>(kNumeralFrame), part.Text);
        numerals.push_back(std::move(n));
      }
    }
    // Counted for refused hits too, so the progress follows the work done and not the numerals
    // found.
    certifying.HitSeen();
  }
  k.Fire_StatusBarOut(u"", 0);

  const SlideScope scope{selectionOnly, caret, static_cast<std::int64_t>(selected.size())};
  const SlideChoice choice{allNumbers, from, to, increment, highlight, outRangeMode};
  SlideAndMark(k, numerals, scope, choice, NumeralSlideKind());
}

void FugouReplace(KernelApi& k, int mode) {
  const bool marking = mode != 0;
  // The help topic is 10315 for replacement and 10316 for marking, and the same one serves the
  // scope question and the dialog.
  const std::int64_t topic = 10315 + (marking ? 1 : 0);
  const std::optional<bool> scope = StartSlideTool(
      k, u"符号", marking, u"文書に何も入力されていない状態では、符号の^を行うことはできません。", topic);
  // No value means the start was refused or given up; false is a real answer and means the whole
  // document, so the optional itself is tested.
  if (!scope) return;
  const bool selectionOnly = *scope;

  CIniFile ini(SettingsFilePath(k));
  CNumReplaceEdit dialog;
  dialog.SetParams(u"○", ini.GetBool(kSection, u"HighLight", true),
                   ini.GetInt(kSection, u"HighLightOutRange", 3), marking, selectionOnly);
  dialog.SetNumeralMode();
  dialog.SetHelp(k.GetHelpFilePath(), topic);
  RunNumReplaceEdit(dialog);
  if (dialog.GetResult() != 1) return;
  // Marking leaves the stored highlight choices of the last replacement untouched.
  if (!marking) {
    // Only what the next run offers: the run goes on when it cannot be kept.
    CCustomMessageBox box;
    InitMessageBox(k, box);
    SaveSettingsOrTell(ini,
                       ini.SetBool(kSection, u"HighLight", dialog.GetHighlight()) &&
                           ini.SetInt(kSection, u"HighLightOutRange", dialog.GetOutRangeMode()),
                       box, u"符号の置換え");
  }

  // Opened only after the last dialog, so cancelling leaves no record. Every return inside the run
  // comes back here, which keeps start and end paired.
  k.UndoRecordStart(marking ? u"vn入力[符号のマーク]" : u"vn入力[符号の置き換え]");
  FugouReplaceRun(k, selectionOnly, dialog.GetAllNumbers(), dialog.GetFrom(), dialog.GetTo(),
                  dialog.GetIncrement(), dialog.GetHighlight(), dialog.GetOutRangeMode());
  k.UndoRecordEnd();
}
