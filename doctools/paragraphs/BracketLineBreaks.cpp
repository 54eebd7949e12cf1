// doctools/paragraphs/BracketLineBreaks.cpp - a line break after every 】 that text follows directly.
#include "doctools/paragraphs/BracketLineBreaks.h"

#include <string>
#include <vector>

#include "doctools/paragraphs/OffsetShift.h"
#include "doctools/paragraphs/ToolFrame.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/Numbers.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/DriveLog.h"
#include "kernel/frame/Messages.h"

namespace {

// Collects the offsets behind the brackets first, asks for confirmation with their number, and
// then types the breaks from front to back. The offsets count from the start of the chosen text
// and serve as relative caret moves; ChosenStart() turns them into document offsets for
// OffsetShift, which carries the caret over the breaks.
constexpr ScopeTexts kScope{
    u"文書に何も入力されていない状態では、「】」の後への改行挿入処理を行うことはできません。",
    u"「】」の後への改行の挿入", u"「】」の後への改行挿入処理を行います", u"改行挿入処理を行います",
    u"改行挿入処理を中止"};

// These must stay the same four characters as in the lookahead of FindBrackets, or a 】 at the
// selection's end would be judged by another rule than one inside it.
bool IsBreakOrBlank(char16_t c) { return c == u' ' || c == u'\u3000' || c == u'\t' || c == u'\r'; }

// Offsets in the chosen text just after each 】 that gets a line break.
std::vector<std::int64_t> FindBrackets(const ToolScope& scope) {
  CRegex re;
  // The lookahead takes no character, so a match is the 】 alone. In 】】 the first one matches too,
  // since 】 is not in the excluded set.
  const std::int64_t n = re.ExecuteGlobal(u"】(?![ \u3000\\t\\r])", scope.Chosen);
  const auto chosenLength = static_cast<std::int64_t>(scope.Chosen.size());
  std::vector<std::int64_t> ends;
  for (std::int64_t i = 0; i < n; ++i) {
    const std::int64_t end = re.MatchFirstIndex(i) + re.MatchLength(i);
    // The selection ends but the document goes on: what follows there decides.
    if (end == chosenLength) {
      // The lookahead also succeeds where the searched text stops, so this case needs the whole
      // text: with ChosenStart() 100 and end 6 the deciding character is Whole[106].
      const auto after = static_cast<std::size_t>(scope.ChosenStart() + end);
      if (after < scope.Whole.size() && IsBreakOrBlank(scope.Whole[after])) continue;
    }
    ends.push_back(end);
  }
  return ends;
}

}  // namespace

void InsertCrAfterBracket(KernelApi& k) {
  ScreenUpdatePause screen(k);
  CCustomMessageBox box;
  InitMessageBox(k, box);
  const auto scope = ChooseToolScope(k, box, screen, kScope);
  if (!scope) return;

  const std::vector<std::int64_t> ends = FindBrackets(*scope);
  const auto found = static_cast<std::int64_t>(ends.size());
  if (found == 0) {
    screen.Resume();
    box.ShowInfoText(
        u"「】」の後に改行を挿入しようとしましたが、「】」の文字を検出できませんでした。\r\r"
        u"※既に全ての「】」の文字の後に改行やスペース等が入っている場合も考えられます。");
    return;
  }
  if (!ConfirmTool(box,
                   u"「】」の後に改行を挿入しますか？元に戻すのが困難な場合があります。\r"
                   u"後に改行を挿入すべき「】」の数は、" + IntToStr(found) + u"個です。\r",
                   ToolCaption(u"「】」の後へ改行を挿入"))) {
    return;
  }

  ToolUndoRecord undo(k, u"vn入力[改行を 】後に挿入]");
  GoToChosenStart(k, *scope);
  OffsetShift shift;
  std::int64_t previous = 0;
  for (const std::int64_t end : ends) {
    // The typed break lies behind the caret, so distances from the text as read stay valid: ends 6
    // and 20 give moves of 6 and 14.
    k.Fire_SelectionExpand(0, EventOffset(end - previous));
    k.Fire_TypeText(u"\r");
    shift.Add(scope->ChosenStart() + end, 0, 1);
    previous = end;
  }
  PutCaretBack(k, *scope, shift);
  DriveLogCount(k, 0, 0, 0, 0, found);
  screen.Resume();
  undo.End();
  box.ShowInfo(u"改行の挿入処理が完了しました。\r挿入された改行の数は、" + IntToStr(found) + u"個でした。",
               u"改行の挿入");
}
