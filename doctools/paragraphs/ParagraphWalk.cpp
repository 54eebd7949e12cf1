// doctools/paragraphs/ParagraphWalk.cpp - typing a text at the start of chosen paragraphs, in text order.
#include "doctools/paragraphs/ParagraphWalk.h"

#include "foundation/regex/Regex.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"

namespace {

// Carries a paragraph tool from the scope question to the final selection, leaving the test and
// the typed text to the caller. StartParagraphTool yields the scope and the spans, WalkParagraphs
// types from front to back and returns a WalkOutcome, and PartialParagraphNotes and SelectGrown
// use that result afterwards. Spans are offsets in the chosen text, so the walk starts from the
// chosen start and moves relatively.
std::u16string NoParagraphText(std::u16string_view intention) {
  return std::u16string(intention) +
         u"としましたが、段落を検出できませんでした。\r"
         u"※例えば、１つの段落の一部分だけを選択して実行した場合、段落を検出することができません。\r"
         u"　少なくとも１つの段落の全体を含むように選択してから実行してください。";
}

}  // namespace

std::vector<ParagraphSpan> FindParagraphs(const std::u16string& text) {
  CRegex re;
  // The mark is required, so "ab\rcd" yields one span, start 0 and length 3, and the tail cd is
  // left out.
  const std::int64_t n = re.ExecuteGlobalMultiline(u"[^\\r]*\\r", text);
  std::vector<ParagraphSpan> paragraphs;
  paragraphs.reserve(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) paragraphs.push_back({re.MatchFirstIndex(i), re.MatchLength(i)});
  return paragraphs;
}

WalkOutcome WalkParagraphs(KernelApi& k, const ToolScope& scope,
                           const std::vector<ParagraphSpan>& paragraphs,
                           const std::function<bool(std::u16string_view)>& candidate,
                           const WalkTyping& typing) {
  WalkOutcome outcome;
  const std::u16string_view text = scope.Chosen;
  bool first = true;
  std::int64_t previous = 0;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const ParagraphSpan& p = paragraphs[i];
    if (!candidate(text.substr(static_cast<std::size_t>(p.Start), static_cast<std::size_t>(p.Length))))
      continue;
    // The caret is placed at the first candidate, so a walk without candidates leaves it alone.
    if (first) {
      first = false;
      GoToChosenStart(k, scope);
      outcome.StartsInside = scope.SelectionOnly && scope.StartsInsideParagraph();
      // Only the first paragraph can be cut at the front.
      if (outcome.StartsInside && i == 0) continue;
    }
    // Typed text stays behind the caret, so the caret stands before the old character at p.Start
    // and the next distance needs no correction for growth.
    k.Fire_SelectionExpand(0, EventOffset(p.Start - previous));
    k.Fire_TypeText(typing.Text);
    ++outcome.Typed;
    previous = p.Start;
    if (typing.StepOverFirst) {
      k.Fire_SelectionExpand(0, 1);
      previous = p.Start + 1;
    }
  }
  return outcome;
}

std::u16string PartialParagraphNotes(const ToolScope& scope, const WalkOutcome& walk,
                                     std::u16string_view what) {
  if (!scope.SelectionOnly) return u"";
  // With no closing mark FindParagraphs made no span of the tail, so it could not receive the
  // text.
  const bool endsInside = scope.Chosen.empty() || scope.Chosen.back() != u'\r';
  const std::u16string didNot = u"部分的にしか選択されていなかったため、" + std::u16string(what) +
                                u"は挿入しませんでした。\r";
  std::u16string notes;
  if (!walk.StartsInside) {
    if (endsInside) notes = u"※なお、選択された一番最後の段落は、" + didNot;
  } else {
    notes = u"※なお、選択された一番最初の段落は、" + didNot;
    if (endsInside) notes += u"一番最後の段落も、" + didNot;
  }
  return notes;
}

std::optional<ParagraphRun> StartParagraphTool(KernelApi& k, CCustomMessageBox& box,
                                               ScreenUpdatePause& screen,
                                               const ParagraphToolTexts& texts) {
  auto scope = ChooseToolScope(k, box, screen, texts.Scope);
  if (!scope) return std::nullopt;
  // The scope is moved first, so the paragraphs must be read from run.Scope and not from the
  // emptied `scope`.
  ParagraphRun run{std::move(*scope), {}};
  run.Paragraphs = FindParagraphs(run.Scope.Chosen);
  if (run.Paragraphs.empty()) {
    screen.Resume();
    box.ShowInfoText(NoParagraphText(texts.Intention));
    return std::nullopt;
  }
  if (!ConfirmTool(box, texts.Confirm, ToolCaption(texts.ConfirmCaption))) return std::nullopt;
  return run;
}

void SelectGrown(KernelApi& k, const ToolScope& scope, std::int64_t grownBy) {
  k.Fire_SelectionHome();
  // Both values grow because the start stays put: a selection from 10 to 30 with 3 characters
  // typed becomes length 23 ending at 33, which begins at 10 again.
  if (scope.SelectionOnly)
    k.Fire_SelectionExpand(EventOffset(scope.SelLength + grownBy), EventOffset(scope.SelEnd + grownBy));
}
