// doctools/numerals/FugouKakkoModify.cpp - the parentheses command, its run and its report.
#include "doctools/numerals/FugouKakkoModify.h"

#include <optional>

#include "doctools/numerals/FugouKakkoModifySet.h"
#include "doctools/numerals/NumeralContext.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SelScopePrompt.h"
#include "kernel/api/KernelApi.h"
#include "recognition/ede/EdeFugouGroups.h"
#include "recognition/regions/ExcludeRegions.h"
#include "recognition/snapshot/PatternSnapshot.h"
#include "services/revisions/DeletedRevisionGuard.h"

namespace {

constexpr std::u16string_view kPlace = u"○";
// Highlight colours as Word's colour indexes.
constexpr std::int32_t kYellow = 7;
constexpr std::int32_t kGrey = 16;

std::int32_t I32(std::int64_t v) { return static_cast<std::int32_t>(v); }

// What one run is called in its messages.
struct Wording {
  std::u16string Operation;  // カッコの追加 / カッコの削除
  std::u16string Verb;       // 追加 / 削除
  std::u16string Searched;   // what was searched for, as the messages name it
};

Wording WordingOf(std::u16string_view fromTemplate, bool adding) {
  Wording w;
  w.Operation = adding ? u"カッコの追加" : u"カッコの削除";
  // "カッコの" is four code units, so what remains is 追加 or 削除.
  w.Verb = DropLeft(w.Operation, 4);
  if (adding) {
    w.Searched = u"英数字（段落番号などを除く）";
  } else {
    w.Searched.assign(fromTemplate);
    ReplaceAll(w.Searched, kPlace, u"\u3000");
    w.Searched += u"で囲まれた英数字";
  }
  return w;
}

// Fills a template whose counts leave the excluded groups out. With 10 found, 2 excluded and 5
// edited it reports 8 found, 5 edited and 3 left alone.
std::u16string Report(const Wording& w, std::int64_t found, std::int64_t excluded, std::int64_t edited,
                      bool markConverted, bool markUnconverted) {
  std::u16string r = u"カッコの@処理が終了しました。\r\r@FSは@A箇所見つかり";
  if (edited == 0) {
    r += u"ましたが、カッコを@すべきと判定された箇所は1箇所もありませんでした。\r";
  } else {
    r += u"、@B箇所について、カッコが@されました@YM。\r";
    // Filling @B here leaves nothing for the later "そのうち" replacement to match. Equality also
    // means that nothing was excluded, so no sentence about the remainder is needed.
    if (edited == found) {
      ReplaceAll(r, u"@B", u"すべての");
    } else {
      r += u"　カッコを@しなかった箇所は@C箇所ありました@PM。";
    }
  }
  ReplaceAll(r, u"@A", IntToStr(found - excluded));
  ReplaceAll(r, u"@B", u"そのうち" + IntToStr(edited));
  ReplaceAll(r, u"@C", IntToStr(found - excluded - edited));
  ReplaceAll(r, u"@FS", w.Searched);
  ReplaceAll(r, u"@YM", markConverted ? u"（黄色の蛍光ペン）" : u"");
  ReplaceAll(r, u"@PM", markUnconverted ? u"（グレーの蛍光ペン）" : u"");
  // Must come last: a bare "@" is also the first character of every other placeholder and would
  // break those still unfilled.
  ReplaceAll(r, u"@", w.Verb);
  return r;
}

void ShowInfo(KernelApi& k, std::u16string_view text, std::u16string_view caption) {
  std::optional<CCustomMessageBox> storage;
  MakeDialogMessageBox(k.GetHelpFilePath(), storage).ShowInfo(text, caption);
}

}  // namespace

void FugouKakkoModifyRun(KernelApi& k, std::u16string_view fromTemplate, std::u16string_view toTemplate,
                         bool selectionOnly, bool markConverted, bool markUnconverted) {
  k.Fire_ScreenUpdate(0);
  const auto caret = static_cast<std::int64_t>(k.GetSelEndLeft().size());
  const std::u16string selected = k.GetSelText();
  std::u16string source = selectionOnly ? selected : k.GetWholeText();
  // Match positions in this text are used as document positions below, so masking has to keep its
  // length unchanged.
  MaskExcludeRegions(k.State().DotFolder, source);
  const std::u16string framed = FrameNumeralText(source);

  // What stands around the placeholder decides the mode: "（○）" gives "（" and "）" and means
  // removal, while "○" gives two empty strings and means adding.
  const std::u16string prefix = LeftOfFirst(fromTemplate, kPlace);
  const std::u16string suffix = RightOfFirst(fromTemplate, kPlace);
  const bool adding = prefix.empty() && suffix.empty();
  const Wording w = WordingOf(fromTemplate, adding);

  EdePatternSet patterns;
  LoadPatternsFromMPattern(k, patterns);
  const MatchRecList candidates = EdeFindFugouGroups(patterns, framed, prefix, suffix);
  if (candidates.Count() == 0) {
    // Screen updating was switched off at the top, so this early exit has to switch it on again
    // itself.
    k.Fire_ScreenUpdate(-1);
    std::optional<CCustomMessageBox> storage;
    MakeDialogMessageBox(k.GetHelpFilePath(), storage)
        .ShowInfoText(w.Operation + u"処理を行おうとしましたが、" + w.Searched + u"を１つも検出できませんでした。");
    return;
  }

  k.UndoRecordStart(u"vn入力[符号" + w.Operation + u"]");
  std::int64_t edited = 0, excluded = 0, shift = 0, previousEnd = 0;
  const auto frame = static_cast<std::int64_t>(kNumeralFrame);
  for (std::int64_t i = 0; i < candidates.Count(); ++i) {
    const MatchRec& c = candidates.ItemAt(i);
    // The End field serves as the length of the match here, not as a position.
    const std::int64_t len = c.End;
    // Begin counts from the start of the framed text, so the frame is taken off. A match of length
    // 5 that begins 12 units after the frame ends at 17.
    const std::int64_t end = c.Begin - frame + len;  // in the source
    // Cuts the numeral out of its parentheses: "（１５ａ）" has 5 units, and 3 are taken from index 1.
    // When adding, both ends are empty and the whole match is kept.
    const std::u16string bare =
        c.Text.substr(prefix.size(), c.Text.size() - prefix.size() - suffix.size());
    // The range passed covers the parentheses too, while the text passed is the bare numeral.
    const bool certified = IsCertifiedNumeral(patterns, framed, static_cast<std::size_t>(c.Begin), bare,
                                              static_cast<std::size_t>(c.Begin + len));
    if (i == 0) k.SelectFromHome(selectionOnly, I32(caret), I32(selected.size()));
    // The distance runs from the end of the previous candidate to the end of this one, in source
    // positions. Ends at 17 and 30 give 13 even if the first group has grown by two, so earlier
    // edits need no correction here. Candidates must therefore come in text order, and previousEnd
    // has to advance for untouched ones as well.
    k.Fire_SelectionExpand(I32(len), I32(end - previousEnd));
    if (certified) {
      std::u16string typed(toTemplate);
      ReplaceAll(typed, kPlace, bare);
      if (markConverted) {
        k.Fire_TypeTextWithHighLight(typed, kYellow);
      } else {
        k.Fire_TypeText(typed);
      }
      ++edited;
      // Sums the length changes that move the final caret: "１５ａ" becoming "（１５ａ）" adds 2, and
      // removal subtracts 2. With a selection every edit lies inside it and counts; otherwise only
      // edits ending at or before the caret do.
      if (selectionOnly || end <= caret) shift += static_cast<std::int64_t>(typed.size()) - len;
    } else if (markUnconverted) {
      if (StandsAsCitation(framed, static_cast<std::size_t>(c.Begin), static_cast<std::size_t>(len))) {
        ++excluded;
      } else {
        k.Fire_HighLight(kGrey);
      }
    }
    previousEnd = end;
  }

  k.Fire_ScreenUpdate(-1);
  k.Fire_SelectionHome();
  // Restores the selection by length and end: 20 units ending at 50 with a shift of 4 become 24
  // units ending at 54. Without a selection scope the length is 0 and only the caret is placed.
  k.Fire_SelectionExpand(I32(selectionOnly ? static_cast<std::int64_t>(selected.size()) + shift : 0),
                         I32(caret + shift));
  const std::u16string report =
      Report(w, candidates.Count(), excluded, edited, markConverted, markUnconverted);
  std::u16string caption = u"カッコの@";
  ReplaceAll(caption, u"@", w.Verb);
  // The record is closed before the report waits for the user.
  k.UndoRecordEnd();
  ShowInfo(k, report, caption);
}

void FugouKakkoModify(KernelApi& k) {
  if (!CheckDeletedTextHidden(k, u"符号へのカッコ付加／削除処理が中止", u"処理", u"操作")) return;
  // An empty Word document still holds its final paragraph mark, so a length of 1 means that
  // nothing was typed.
  if (k.GetWholeText().size() == 1) {
    std::optional<CCustomMessageBox> storage;
    MakeDialogMessageBox(k.GetHelpFilePath(), storage)
        .ShowInfoText(u"文書に何も入力されていない状態では、符号へのカッコの付加／削除処理を行うことはできません。");
    return;
  }
  bool selectionOnly = false;
  // Without a selection no question is asked and the whole document is the scope.
  if (!k.GetSelText().empty()) {
    SelScopePrompt scope;
    scope.SetTexts(u"符号のカッコ付加／削除", u"符号のカッコ付加／削除を行います",
                   u"符号のカッコ付加／削除処理を中止");
    scope.SetAnswerAction(u"カッコの付加／削除処理を行います");
    scope.SetHelp(k.GetHelpFilePath(), 0);
    scope.Ask();
    if (scope.Cancelled()) return;
    selectionOnly = scope.SelectionOnly();
  }

  CFugouKakkoModifySet dialog;
  dialog.SetSelectionOnly(selectionOnly);
  dialog.SetHelp(k.GetHelpFilePath(), 10313);
  RunFugouKakkoModifySet(dialog);
  if (!dialog.Confirmed()) return;

  // Has to precede the run, which adds yellow and grey highlights of its own in the same scope.
  k.Fire_HLDelete(selectionOnly ? -1 : 0, -1,
                  std::u16string(selectionOnly ? u"選択範囲の中に" : u"文書中に") +
                      u"マークが既にされている箇所が見つかりました。処理前に、この蛍光ペンを解除しておきますか？");
  if (dialog.AddMode()) {
    FugouKakkoModifyRun(k, u"○", u"（○）", selectionOnly, dialog.MarkConverted(), dialog.MarkUnconverted());
  } else {
    FugouKakkoModifyRun(k, u"（○）", u"○", selectionOnly, dialog.MarkConverted(), dialog.MarkUnconverted());
  }
}
