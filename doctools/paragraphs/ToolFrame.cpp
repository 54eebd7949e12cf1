// doctools/paragraphs/ToolFrame.cpp - what the whole-document text tools share before and after their edits.
#include "doctools/paragraphs/ToolFrame.h"

#include <algorithm>

#include "doctools/paragraphs/OffsetShift.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SelScopePrompt.h"
#include "kernel/api/KernelApi.h"

namespace {

// Gives the text tools their common frame: guards for redrawing and the undo record, the choice
// between selection and whole document, and caret moves through events. ChooseToolScope reads the
// texts before any edit, and the later steps work from the offsets it stored. PutCaretBack
// therefore needs the tool's length changes to turn the old caret offset into a new one.
constexpr int kTrue = -1;  // a BOOL argument of an event

}  // namespace

ScreenUpdatePause::ScreenUpdatePause(KernelApi& k) : k_(k) { k_.Fire_ScreenUpdate(0); }

ScreenUpdatePause::~ScreenUpdatePause() {
  try {
    Resume();
  } catch (...) {  // a destructor that runs while an error leaves must not throw
  }
}

// The flag is set before the event fires, so if the event throws, the destructor does not fire it
// a second time.
void ScreenUpdatePause::Resume() {
  if (resumed_) return;
  resumed_ = true;
  k_.Fire_ScreenUpdate(kTrue);
}

ToolUndoRecord::ToolUndoRecord(KernelApi& k, std::u16string_view label) : k_(k) {
  k_.UndoRecordStart(label);
}

ToolUndoRecord::~ToolUndoRecord() {
  try {
    End();
  } catch (...) {  // as above
  }
}

// Marked as ended first, for the same reason as in Resume.
void ToolUndoRecord::End() {
  if (ended_) return;
  ended_ = true;
  k_.UndoRecordEnd();
}

// For the text "ab\rcd", start 3 follows the mark and gives false, while start 4 follows c and
// gives true.
bool ToolScope::StartsInsideParagraph() const {
  const std::int64_t start = ChosenStart();
  return start > 0 && Whole[static_cast<std::size_t>(start - 1)] != u'\r';
}

std::optional<ToolScope> ChooseToolScope(KernelApi& k, CCustomMessageBox& box,
                                         ScreenUpdatePause& screen, const ScopeTexts& texts) {
  ToolScope scope;
  scope.Whole = k.GetWholeText();
  // Even an empty Word document holds its final paragraph mark, hence one character and not zero.
  if (scope.Whole.size() == 1) {
    screen.Resume();
    box.ShowInfoText(texts.Refusal);
    return std::nullopt;
  }
  std::u16string selected = k.GetSelText();
  // Positions index the whole text: a Word side whose texts disagree gets
  // edits at the wrong places, never a read outside the text.
  scope.SelEnd = std::min(static_cast<std::int64_t>(k.GetSelEndLeft().size()),
                          static_cast<std::int64_t>(scope.Whole.size()));
  // Capped at SelEnd so that ChosenStart cannot go negative: 5 selected characters with SelEnd 3
  // count as 3, and the start is 0.
  scope.SelLength = std::min(static_cast<std::int64_t>(selected.size()), scope.SelEnd);
  if (!selected.empty()) {
    SelScopePrompt prompt;
    prompt.SetTexts(texts.Title, texts.Action, texts.Cancel);
    if (!texts.AnswerAction.empty()) prompt.SetAnswerAction(texts.AnswerAction);
    prompt.Ask();
    if (prompt.Cancelled()) {
      screen.Resume();
      return std::nullopt;
    }
    scope.SelectionOnly = prompt.SelectionOnly();
  }
  // The selection is moved out here, so nothing after this line may read it.
  scope.Chosen = scope.SelectionOnly ? std::move(selected) : scope.Whole;
  return scope;
}

void GoToChosenStart(KernelApi& k, const ToolScope& scope) {
  k.SelectFromHome(scope.SelectionOnly, EventOffset(scope.SelEnd), EventOffset(scope.SelLength));
}

void PutCaretBack(KernelApi& k, const ToolScope& scope, const OffsetShift& shift) {
  k.Fire_SelectionHome();
  k.Fire_SelectionExpand(0, EventOffset(shift.Map(scope.SelEnd)));
}

bool ConfirmTool(CCustomMessageBox& box, std::u16string_view text, std::u16string_view caption) {
  return box.Show(text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

std::u16string ToolCaption(std::u16string_view what) { return u"varnoke  " + std::u16string(what); }

std::int32_t EventOffset(std::int64_t n) {
  // Clamping keeps the sign: 3000000000 becomes 2147483647, where a bare cast would wrap to a
  // negative offset.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
}
