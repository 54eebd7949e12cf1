// doctools/paragraphs/Renumbering.cpp - renumbering bracketed running numbers in the whole document.
#include "doctools/paragraphs/Renumbering.h"

#include <string>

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

// Finds the bracketed numbers with one search of the document text, works out what each should
// read from its place among the matches, and retypes the digits that differ. The helpers only
// build strings: the pattern, the target digits and the message texts. Edits run front to back and
// each move starts where the previous edit ended, so the loop must keep text order and carry the
// previous end along. Both refusals return before the undo record is opened, so they leave the
// document as it was.
constexpr std::int64_t kLogCharsPerNumber = 4;

std::u16string_view Noun(NumberKind kind) {
  return kind == NumberKind::Paragraph ? u"段落番号" : u"番号";
}
std::u16string_view Operation(RenumberMode mode) {
  return mode == RenumberMode::Renumber ? u"振り直し" : u"ゼロリセット";
}
// The verb form that fits before としました in the messages; Operation gives the noun for the undo
// label, the caption and the completion text.
std::u16string_view Intention(RenumberMode mode) {
  return mode == RenumberMode::Renumber ? u"振り直そう" : u"ゼロリセットしよう";
}

std::u16string SearchPattern(const RenumberSpec& spec) {
  std::u16string digits = spec.Kind == NumberKind::Paragraph ? u"[０-９]{4}" : u"[０-９]+";
  // Turns the class [０-９] into [0-9], so a search in one width does not match digits of the other.
  if (spec.Width == DigitWidth::Half) digits = ZenToHan(digits);
  // Only the square brackets of the English numbers need escaping.
  std::u16string left(spec.Left), right(spec.Right);
  ReplaceAll(left, u"[", u"\\[");
  ReplaceAll(right, u"]", u"\\]");
  return left + digits + right;
}

std::u16string NotFoundText(const RenumberSpec& spec) {
  std::u16string example = spec.Kind == NumberKind::Paragraph ? u"0001" : u"1";
  if (spec.Width == DigitWidth::Full) example = HanToZen(example);
  std::u16string text = u"<BAN>を<DO>としましたが、<BAN>（" + std::u16string(spec.Left) + example +
                        std::u16string(spec.Right) + u"等）を検出できませんでした。";
  ReplaceAll(text, u"<BAN>", Noun(spec.Kind));
  ReplaceAll(text, u"<DO>", Intention(spec.Mode));
  return text;
}

// Typed with four digits, a ten-thousandth paragraph number would have five,
// which the four-digit search could never find again.
std::u16string TooManyText(std::int64_t found) {
  return u"段落番号を振り直そうとしましたが、検出された段落番号の数（" + IntToStr(found) +
         u"個）が、４桁の段落番号で表せる" + IntToStr(kMaxParagraphNumbers) +
         u"個を超えているため、振り直しを行いませんでした。\r文書には何も変更を加えていません。";
}

std::u16string Target(const RenumberSpec& spec, std::int64_t index) {
  // The index counts from zero: index 11 gives １２, padded below to ００１２ for a paragraph. A zero
  // reset gives ００００ for paragraphs and ０ for amendments.
  std::u16string target = IntToZenStr(spec.Mode == RenumberMode::Renumber ? index + 1 : 0);
  if (spec.Kind == NumberKind::Paragraph && target.size() < 4)
    target.insert(0, 4 - target.size(), u'０');
  if (spec.Width == DigitWidth::Half) target = ZenToHan(target);
  return target;
}

std::u16string ClosingText(const RenumberSpec& spec, std::int64_t found, std::int64_t retyped,
                           std::u16string_view lastNumber) {
  std::u16string text;
  if (retyped > 0) {
    text = u"<BAN>の<DO>が完了しました。<LASTNUM>\r検出された" + IntToStr(found) + u"箇所のうち、" +
           IntToStr(retyped) + u"箇所の<BAN>を書き換えました。";
    ReplaceAll(text, u"<DO>", Operation(spec.Mode));
  } else {
    text = u"<BAN>を<DOA>としましたが、<DOB>の必要はありませんでした。\r<LASTNUM>";
    ReplaceAll(text, u"<DOA>", Intention(spec.Mode));
    ReplaceAll(text, u"<DOB>", Operation(spec.Mode));
  }
  // Must run before the replacements below, because its text brings in <L>, <NUM>, <R> and another
  // <BAN>. With twelve full-width paragraph numbers it ends as 最終段落番号は、【００１２】です。
  ReplaceAll(text, u"<LASTNUM>", spec.Mode == RenumberMode::Renumber ? u"最終<BAN>は、<L><NUM><R>です。" : u"");
  ReplaceAll(text, u"<L>", spec.Left);
  ReplaceAll(text, u"<R>", spec.Right);
  ReplaceAll(text, u"<NUM>", lastNumber);
  ReplaceAll(text, u"<BAN>", Noun(spec.Kind));
  return text;
}

}  // namespace

void RenumberBracketedNumbers(KernelApi& k, const RenumberSpec& spec) {
  // Declared before the undo record, so when an exception unwinds the function the record is
  // closed first and redrawing resumes after it.
  ScreenUpdatePause screen(k);
  CCustomMessageBox box;
  InitMessageBox(k, box);

  const std::u16string whole = k.GetWholeText();
  CRegex re;
  const std::int64_t found = re.ExecuteGlobal(SearchPattern(spec), whole);
  if (found == 0) {
    screen.Resume();
    box.ShowInfoText(NotFoundText(spec));
    return;
  }
  // A zero reset is exempt from the limit, since its numbers all become 0000 and keep four digits.
  if (spec.Kind == NumberKind::Paragraph && spec.Mode == RenumberMode::Renumber &&
      found > kMaxParagraphNumbers) {
    screen.Resume();
    box.ShowInfo(TooManyText(found), u"段落番号の振り直し");
    return;
  }

  const std::u16string label = u"vn" + std::u16string(Noun(spec.Kind)) + std::u16string(Operation(spec.Mode));
  ToolUndoRecord undo(k, label);
  // Measured on the plain bracket texts, not on the escaped pattern, because they are cut from the
  // matched text.
  const auto leftLength = static_cast<std::int64_t>(spec.Left.size());
  const auto rightLength = static_cast<std::int64_t>(spec.Right.size());
  OffsetShift shift;
  std::int64_t retyped = 0;
  std::int64_t previous = 0;
  // Outlives the loop: after the last pass it holds the final number for the report, even when
  // that number was already right.
  std::u16string target;
  for (std::int64_t i = 0; i < found; ++i) {
    target = Target(spec, i);
    const std::u16string match = re.MatchValue(i);
    // 【手続補正１２】 has 8 code units; less 5 on the left and 1 on the right, 2 digits remain.
    const auto inner = static_cast<std::int64_t>(match.size()) - leftLength - rightLength;
    const std::u16string digits = inner > 0 ? match.substr(static_cast<std::size_t>(leftLength),
                                                           static_cast<std::size_t>(inner))
                                            : std::u16string();
    // Compared as text, not by value, so a first amendment number written ０１ is retyped as １.
    if (digits == target) continue;
    // Distances are counted from offset 0 at first, so the caret must start there. Waiting for the
    // first difference leaves the caret alone when nothing changes.
    if (retyped == 0) k.Fire_SelectionHome();
    // Positions are code units of the text as read; the text between two
    // numbers is never touched, so the distances stay right whatever length
    // the retyped numbers have.
    const auto digitsLength = static_cast<std::int64_t>(digits.size());
    const std::int64_t end = re.MatchFirstIndex(i) + leftLength + digitsLength;
    // Moves on from the previous end and takes in the old digits. In 【０００５】abc【０００９】 the digits
    // end at 5 and 14, so the distances are 5 and 9.
    k.Fire_SelectionExpand(EventOffset(digitsLength), EventOffset(end - previous));
    k.Fire_TypeText(target);
    shift.Add(end - digitsLength, digitsLength, static_cast<std::int64_t>(target.size()));
    ++retyped;
    previous = end;
  }

  const std::u16string text = ClosingText(spec, found, retyped, target);
  if (retyped > 0) {
    const auto caret = static_cast<std::int64_t>(k.GetSelEndLeft().size());
    k.Fire_SelectionHome();
    k.Fire_SelectionExpand(0, EventOffset(shift.Map(caret)));
    DriveLogCount(k, 0, 0, 0, 0, kLogCharsPerNumber * retyped);
  }
  // Redrawing is on and the undo record closed before the report box can hold up the function.
  screen.Resume();
  undo.End();
  if (spec.ShowMessage) {
    std::u16string caption = u"<BAN>の<DO>";
    ReplaceAll(caption, u"<BAN>", Noun(spec.Kind));
    ReplaceAll(caption, u"<DO>", Operation(spec.Mode));
    box.ShowInfo(text, caption);
  }
}
