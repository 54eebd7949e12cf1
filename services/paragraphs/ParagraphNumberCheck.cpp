// services/paragraphs/ParagraphNumberCheck.cpp - the numbers in order, the first break and its message box.
#include "services/paragraphs/ParagraphNumberCheck.h"

#include "foundation/regex/Regex.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/Width.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/frame/Messages.h"

namespace {

constexpr char16_t kTags[] = u"</?[UI]>";
constexpr char16_t kNumber[] = u"【[０-９]{4}】";
constexpr char16_t kCaption[] = u"段落番号チェック";
constexpr unsigned kStopStyle = MB_OK | MB_ICONEXCLAMATION | MB_DEFBUTTON2;           // 304
constexpr unsigned kQuestionStyle = MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2;  // 305

}  // namespace

ParagraphNumberBreak FindParagraphNumberBreak(const std::u16string& text) {
  CRegex re;
  // The tags go first because the number pattern needs its four digits side by side. The matches
  // below therefore belong to `cleaned`, not to `text`.
  const std::u16string cleaned = re.ReplaceSimple(kTags, text, u"");
  const std::int64_t n = re.ExecuteGlobal(kNumber, cleaned);
  ParagraphNumberBreak b;
  // k is the expected number and k - 1 the index of its match. With 【０００１】【０００２】【０００４】, k = 3
  // expects 【０００３】, finds 【０００４】 and returns with LastGood 【０００２】.
  for (std::int64_t k = 1; k <= n; ++k) {
    const std::u16string found = re.MatchValue(k - 1);
    if (found != u"【" + HanToZen(IntToStr4(k)) + u"】") {
      b.Found = true;
      b.Mismatch = found;
      return b;
    }
    // Reached only after a match, so LastGood stays empty when the very first number is wrong;
    // ParagraphNumberMessage words that case as "最初".
    b.LastGood = found;
  }
  return b;
}

std::u16string ParagraphNumberMessage(const ParagraphNumberBreak& b, bool allowContinue) {
  const std::u16string where = b.LastGood.empty() ? u"最初" : b.LastGood + u"の次";
  std::u16string text = u"処理のために段落番号をチェックしましたが、" + where + u"の段落番号が" + b.Mismatch +
                        u"となってしまっています。\r\n";
  if (allowContinue) {
    text += u"処理を続行しますか？[OK]で処理を続行します。\r\n\r\n";
    text += u"※キャンセルして、段落番号を振り直すことを推奨します。\r\n";
  } else {
    text += u"処理をいったん中止しますので、段落番号を振り直して下さい。";
  }
  return text;
}

ParagraphNumberCheck CheckParagraphNumbers(KernelApi& k, const std::u16string& text, bool allowContinue) {
  ParagraphNumberCheck result;
  const ParagraphNumberBreak b = FindParagraphNumberBreak(text);
  if (!b.Found) return result;
  result.MismatchFound = true;
  // Set before the box is shown, so every answer except an accepted OK leaves the caller stopped.
  result.Proceed = false;
  CCustomMessageBox box;
  InitMessageBox(k, box);
  const int pressed =
      box.Show(ParagraphNumberMessage(b, allowContinue), kCaption, allowContinue ? kQuestionStyle : kStopStyle);
  // Both tests are needed: the box without a choice has an OK button too, and pressing it must not
  // let the caller go on.
  if (allowContinue && pressed == IDOK) result.Proceed = true;
  return result;
}
