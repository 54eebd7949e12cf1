// doctools/paragraphs/ParagraphNumberDeletion.cpp - removing the paragraph numbers that begin paragraphs.
#include "doctools/paragraphs/ParagraphNumberDeletion.h"

#include <algorithm>
#include <string>
#include <vector>

#include "doctools/paragraphs/OffsetShift.h"
#include "doctools/paragraphs/ToolFrame.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/DriveLog.h"
#include "kernel/frame/Messages.h"

namespace {

// Finds the numbers in the chosen text, checks each against the whole text for its place in the
// paragraph, and deletes the remaining pieces from front to back after a confirmation. Pieces hold
// offsets in the chosen text, while BeginsParagraph and OffsetShift take document offsets, so
// ChosenStart() is added for both.
constexpr ScopeTexts kScope{u"文書に何も入力されていない状態では、段落番号の削除処理を行うことはできません。",
                            u"段落番号の削除処理", u"段落番号の削除処理を行います", u"",
                            u"段落番号の削除処理を中止"};
// The log gets this fixed amount per number, whatever blanks or paragraph marks went with it: 3
// numbers log 18.
constexpr std::int64_t kLogCharsPerNumber = 6;

struct Piece {
  std::int64_t Start = 0;  // in the chosen text
  std::int64_t Length = 0;
};

bool IsBlank(char16_t c) { return c == u' ' || c == u'\u3000' || c == u'\t'; }

// Only blanks stand between the paragraph's start and `at` (an offset of the
// whole text).
bool BeginsParagraph(const std::u16string& whole, std::int64_t at) {
  // The clamp keeps the index at - 1 inside the text. The walk back may leave the selection, so a
  // selection that starts between the leading blanks and the number still counts as a paragraph's
  // start.
  at = std::min(at, static_cast<std::int64_t>(whole.size()));
  while (at > 0 && IsBlank(whole[static_cast<std::size_t>(at - 1)])) --at;
  return at == 0 || whole[static_cast<std::size_t>(at - 1)] == u'\r';
}

std::vector<Piece> FindNumbers(const ToolScope& scope, bool fullWidth, std::u16string_view left,
                               std::u16string_view right) {
  std::u16string l(left), r(right);
  // An unescaped [ would open a character class in the pattern. The copies are escaped because the
  // caller's brackets are shown as they are in the not-found message.
  ReplaceAll(l, u"[", u"\\[");
  ReplaceAll(r, u"]", u"\\]");
  const std::u16string digits = fullWidth ? u"[０-９]{4}" : ZenToHan(u"[０-９]{4}");
  CRegex re;
  const std::int64_t n = re.ExecuteGlobal(u"[ \u3000\\t]*" + l + digits + r + u"[ \u3000\\t]*\\r?", scope.Chosen);
  const std::int64_t offset = scope.ChosenStart();
  const auto wholeLength = static_cast<std::int64_t>(scope.Whole.size());
  std::vector<Piece> pieces;
  for (std::int64_t i = 0; i < n; ++i) {
    Piece p{re.MatchFirstIndex(i), re.MatchLength(i)};
    // In 【０００１】【０００２】 the second number is dropped here, because a 】 stands before it.
    if (!BeginsParagraph(scope.Whole, offset + p.Start)) continue;
    // Word keeps the document's last paragraph mark.
    if (offset + p.Start + p.Length >= wholeLength && !scope.Whole.empty() && scope.Whole.back() == u'\r')
      --p.Length;
    pieces.push_back(p);
  }
  return pieces;
}

}  // namespace

void DeleteParagraphNumbers(KernelApi& k, bool fullWidth, std::u16string_view left,
                            std::u16string_view right, bool showMessage) {
  ScreenUpdatePause screen(k);
  CCustomMessageBox box;
  InitMessageBox(k, box);
  const auto scope = ChooseToolScope(k, box, screen, kScope);
  if (!scope) return;

  const std::vector<Piece> numbers = FindNumbers(*scope, fullWidth, left, right);
  const auto found = static_cast<std::int64_t>(numbers.size());
  if (found == 0) {
    screen.Resume();
    box.ShowInfo(u"段落番号を削除しようとしましたが、段落番号（" + std::u16string(left) +
                     (fullWidth ? u"０００１" : u"0001") + std::u16string(right) +
                     u"等）を検出できませんでした。",
                 u"段落番号の処理");
    return;
  }
  if (!ConfirmTool(box,
                   u"本当に段落番号を削除しますか？元に戻すのが困難な場合があります。\r"
                   u"検出された段落番号の数は、" + IntToStr(found) + u"個です。\r",
                   ToolCaption(u"段落番号の削除"))) {
    return;
  }

  // One undo takes the whole deletion back.
  ToolUndoRecord undo(k, u"vn入力[段落番号の削除]");
  GoToChosenStart(k, *scope);
  OffsetShift shift;
  std::int64_t previous = 0;
  for (const Piece& p : numbers) {
    // The second argument moves to the piece's end and the first selects back from there. A piece
    // at 10 of length 7 gives (7, 17); the deletion leaves the caret where old offset 17 now
    // stands, so a piece at 40 of length 6 needs a distance of 29.
    k.Fire_SelectionExpand(EventOffset(p.Length), EventOffset(p.Start + p.Length - previous));
    k.Fire_TypeDelete();
    shift.Add(scope->ChosenStart() + p.Start, p.Length, 0);
    previous = p.Start + p.Length;
  }
  PutCaretBack(k, *scope, shift);
  DriveLogCount(k, 0, 0, 0, 0, kLogCharsPerNumber * found);
  screen.Resume();
  undo.End();
  // Only this closing report can be switched off; the confirmation is asked in either case.
  if (showMessage) {
    box.ShowInfo(u"段落番号の削除が完了しました。\r削除された段落番号の数は、" + IntToStr(found) + u"個でした。",
                 u"段落番号の削除");
  }
}

void DeleteParagraphNumbersJ(KernelApi& k) { DeleteParagraphNumbers(k, true, u"【", u"】", true); }
void DeleteParagraphNumbersE(KernelApi& k) { DeleteParagraphNumbers(k, false, u"[", u"]", true); }
