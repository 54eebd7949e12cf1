// doctools/paragraphs/LineBreakTools.cpp - cleaning the line breaks of text pasted into a filing document.
#include "doctools/paragraphs/LineBreakTools.h"

#include <string>
#include <string_view>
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

// The edit made at the end of each place.
enum class LineBreakEdit {
  BackSpace,      // the paragraph break before the caret goes
  ToParagraphMark,  // the character before the caret becomes a paragraph break
};

struct LineBreakTool {
  std::u16string_view Pattern;
  LineBreakEdit Edit;
  ScopeTexts Scope;
  std::u16string_view NothingFound;
  std::u16string_view ConfirmCaption;
  std::u16string_view ConfirmText;   // + N + ConfirmTail
  std::u16string_view ConfirmTail;
  std::u16string_view UndoLabel;
  std::u16string_view ReportText;    // + N + "個でした。"
  std::u16string_view ReportCaption;
};

constexpr LineBreakTool kDeleteBreaks{
    u"[^】、。\\r]\\r",
    LineBreakEdit::BackSpace,
    {u"文書に何も入力されていない状態では、特定文字の後の改行削除処理を行うことはできません。",
     u"特定文字の後の改行削除", u"「、」「。」「】」以外の文字の後の改行削除処理を行います",
     u"改行削除処理を行います", u"改行削除処理を中止"},
    u"「、」「。」「】」以外の文字の後の改行を削除しようとしましたが、条件を満たす改行を検出できませんでした。\r\r"
    u"※既に全ての改行が「、」「。」「】」の文字の後に続いており、条件を満たしていないことも考えられます。",
    u"特定文字の後の改行削除",
    u"条件を満たす改行を削除しますか？元に戻すのが困難な場合があります。\r削除されるべき改行の数は、",
    u"個です。\r",
    u"vn入力[特定文字の後の改行削除]",
    u"改行の削除処理が完了しました。\r削除された改行の数は、",
    u"改行の削除"};

constexpr LineBreakTool kConvertSeparators{
    u"\v",
    LineBreakEdit::ToParagraphMark,
    {u"文書に何も入力されていない状態では、行区切りを改行に変換することはできません。",
     u"行区切りの改行変換処理", u"行区切りの改行変換処理を行います", u"変換処理を行います",
     u"行区切りの改行変換処理を中止"},
    u"行区切りを改行へ変換しようとしましたが、行区切りを検出できませんでした。\r",
    u"行区切りの改行変換",
    u"行区切りを改行へ変換しますか？元に戻すのが困難な場合があります。\r検出された行区切りの数は、",
    u"個です。\r",
    u"vn入力[行区切りを改行に変換]",
    u"行区切りの改行変換処理が完了しました。\r改行に変換された行区切りの数は、",
    u"行区切り文字の変換"};

// The ends of the places in the chosen text, in text order.
std::vector<std::int64_t> FindPlaces(const LineBreakTool& tool, const ToolScope& scope) {
  CRegex re;
  const std::int64_t n = re.ExecuteGlobal(std::u16string(tool.Pattern), scope.Chosen);
  const auto wholeLength = static_cast<std::int64_t>(scope.Whole.size());
  std::vector<std::int64_t> ends;
  for (std::int64_t i = 0; i < n; ++i) {
    const std::int64_t end = re.MatchFirstIndex(i) + re.MatchLength(i);
    // The document's final paragraph mark is never deleted.
    if (tool.Edit == LineBreakEdit::BackSpace && scope.ChosenStart() + end >= wholeLength) continue;
    ends.push_back(end);
  }
  return ends;
}

void RunLineBreakTool(KernelApi& k, const LineBreakTool& tool) {
  ScreenUpdatePause screen(k);
  CCustomMessageBox box;
  InitMessageBox(k, box);
  const auto scope = ChooseToolScope(k, box, screen, tool.Scope);
  if (!scope) return;

  const std::vector<std::int64_t> ends = FindPlaces(tool, *scope);
  const auto found = static_cast<std::int64_t>(ends.size());
  if (found == 0) {
    screen.Resume();
    box.ShowInfoText(tool.NothingFound);
    return;
  }
  if (!ConfirmTool(box, std::u16string(tool.ConfirmText) + IntToStr(found) + std::u16string(tool.ConfirmTail),
                   ToolCaption(tool.ConfirmCaption))) {
    return;
  }

  ToolUndoRecord undo(k, tool.UndoLabel);
  GoToChosenStart(k, *scope);
  OffsetShift shift;
  std::int64_t previous = 0;
  for (const std::int64_t end : ends) {
    // Each edit is one character at the end of its place, so the distance to
    // the next place is the same in the edited document as in the text read.
    if (tool.Edit == LineBreakEdit::BackSpace) {
      k.Fire_SelectionExpand(0, EventOffset(end - previous));
      k.Fire_TypeBackSpace();
      shift.Add(scope->ChosenStart() + end - 1, 1, 0);
    } else {
      k.Fire_SelectionExpand(1, EventOffset(end - previous));
      k.Fire_TypeText(u"\r");
    }
    previous = end;
  }
  PutCaretBack(k, *scope, shift);
  DriveLogCount(k, 0, 0, 0, 0, found);
  screen.Resume();
  undo.End();
  box.ShowInfo(std::u16string(tool.ReportText) + IntToStr(found) + u"個でした。", tool.ReportCaption);
}

}  // namespace

void DeleteLineBreaksAfterOtherChars(KernelApi& k) { RunLineBreakTool(k, kDeleteBreaks); }
void ConvertLineSeparators(KernelApi& k) { RunLineBreakTool(k, kConvertSeparators); }
