#include "services/typing/ChoiceTyping.h"

#include <algorithm>
#include <string>

#include "kernel/api/KernelApi.h"
#include "kernel/frame/DriveLog.h"
#include "kernel/frame/MPatternText.h"
#include "kernel/frame/Messages.h"
#include "foundation/regex/Regex.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Width.h"

namespace {

// The overlap tests count the full- and half-width forms of one character
// as the same character: ５０ typed in front of the caret is the 50 of a
// candidate, not a text to type again. The fold maps code unit to code unit.

/// The largest n (from the length of `text` down to 1) for which `left` ends
/// with the first n characters of `text`; 0 when none.
std::size_t LeftOverlap(std::u16string_view left, std::u16string_view text) {
  const std::size_t most = std::min(text.size(), left.size());
  const std::u16string leftEnd = ZenToHan(left.substr(left.size() - most));
  const std::u16string textStart = ZenToHan(text.substr(0, most));
  for (std::size_t n = most; n >= 1; --n) {
    if (std::u16string_view(leftEnd).substr(most - n) == std::u16string_view(textStart).substr(0, n)) return n;
  }
  return 0;
}

/// The number of leading characters that `right` shares with `rest`.
std::size_t RightOverlap(std::u16string_view right, std::u16string_view rest) {
  const std::size_t most = std::min(rest.size(), right.size());
  const std::u16string a = ZenToHan(right.substr(0, most));
  const std::u16string b = ZenToHan(rest.substr(0, most));
  std::size_t u = 0;
  while (u < most && a[u] == b[u]) ++u;
  return u;
}

/// True when a quantity (numeral characters followed by a counter or unit
/// word) begins right behind the selection. The property is anchored here:
/// a quantity further on says nothing about the characters at the caret.
bool QuantityAtCaret(KernelApi& k, const std::u16string& right) {
  const std::u16string p =
      MPatternText(k.MPatternObject(), &IMPattern::get_NotElmAfterRepFugouCharMatchPtn);
  if (p.empty()) return false;
  CRegex re;
  return re.Test(u"\\A(?:" + p + u")", right);
}

void Refuse(KernelApi& k, std::u16string_view sbar) {
  k.Fire_SelectionExpand(0, 0);
  SetStatusBar(k, TemplateErrorMessage(sbar));
}

}  // namespace

CaretTexts CaretTexts::FromCondition(KernelApi& k) {
  CaretTexts at;
  at.Left = k.GetSelEndLeft();
  at.Right = k.GetSelEndRight();
  at.Selected = std::min(k.GetSelText().size(), at.Left.size());
  return at;
}

CaretTexts CaretTexts::AroundRecognized(KernelApi& k, std::u16string_view recognized) {
  CaretTexts at = FromCondition(k);
  // The largest part of `recognized` that stands behind the caret with the
  // rest of it in front: the drive selected it across the caret.
  for (std::size_t behind = std::min(recognized.size(), at.Right.size());; --behind) {
    const std::u16string_view front = recognized.substr(0, recognized.size() - behind);
    const std::u16string_view back = recognized.substr(recognized.size() - behind);
    if (at.Left.size() >= front.size() &&
        std::u16string_view(at.Left).substr(at.Left.size() - front.size()) == front &&
        std::u16string_view(at.Right).substr(0, behind) == back) {
      at.Left += back;
      at.Right.erase(0, behind);
      at.Selected = recognized.size();
      return at;
    }
    if (behind == 0) break;
  }
  return at;
}

std::int64_t TypeWithTemplateAt(KernelApi& k, std::u16string_view text, std::u16string_view sbar,
                                CaretTexts& at) {
  // Measured from the selection's end, where SelectionExpand moves from.
  const std::size_t kLeft = LeftOverlap(at.Left, text);
  if (kLeft == text.size()) {
    Refuse(k, sbar);
    return 0;
  }
  std::size_t u = 0;
  std::size_t front = at.Selected;  // what the typing replaces in front of the selection's end
  if (kLeft >= 1 && !QuantityAtCaret(k, at.Right)) {
    u = RightOverlap(at.Right, text.substr(kLeft));
    // The typed text must still replace the whole selection.
    front = std::max(kLeft, at.Selected);
    k.Fire_SelectionExpand(static_cast<std::int32_t>(front + u), static_cast<std::int32_t>(u));
    if (kLeft + u == text.size()) {
      Refuse(k, sbar);  // the caret ends up behind the text that stands there
      return 0;
    }
  }
  k.UndoRecordStart(u"vn補完(" + std::u16string(text) + u")");
  k.Fire_TypeText(text);
  k.UndoRecordEnd();
  SetStatusBar(k, TemplateSuccessMessage(sbar));
  // The document as the Word side now has it, the caret behind the text.
  at.Left.resize(at.Left.size() - std::min(front, at.Left.size()));
  at.Left += text;
  at.Right.erase(0, u);
  at.Selected = 0;
  return static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(u) -
         static_cast<std::int64_t>(kLeft);
}

std::int64_t TypeWithTemplate(KernelApi& k, std::u16string_view text, std::u16string_view sbar) {
  CaretTexts at = CaretTexts::FromCondition(k);
  return TypeWithTemplateAt(k, text, sbar, at);
}

void TypeWithAutoSuperSubScriptAt(KernelApi& k, std::u16string_view inputText1,
                                  std::u16string_view inputText2, std::u16string_view sbar,
                                  CaretTexts at) {
  const std::u16string success = TemplateSuccessMessage(sbar);
  const std::u16string error = TemplateErrorMessage(sbar);
  std::int64_t n = TypeWithTemplateAt(k, inputText1, sbar, at);
  if (n > 0 && !inputText2.empty()) {
    k.Fire_SelectionExpand(static_cast<std::int32_t>(inputText1.size()), 0);
    at.Selected = inputText1.size();
    n = TypeWithTemplateAt(k, inputText2, sbar, at);
  }
  DriveLogCount(k, 0, n, 0, 0, 0);

  bool autoSet = true;
  std::int64_t sbarOut = 2;
  {
    const CIniFile ini(SettingsFilePath(k));
    autoSet = ini.GetBool(u"Option", u"AutoSuperSubScript", true);
    sbarOut = ini.GetInt(u"Option", u"SBarOut", 2);
  }
  if (!autoSet) return;
  std::u16string message = n > 0 ? success + u"また、" : error + u"ただし、";
  message += u"下付き／上付き文字が設定されました。";
  if (sbarOut != 1) message.clear();
  k.Fire_SuperSubScriptAutoSet(inputText1, message);
}

void TypeWithAutoSuperSubScript(KernelApi& k, std::u16string_view inputText1,
                                std::u16string_view inputText2, std::u16string_view sbar,
                                std::int64_t /*driveType*/) {
  TypeWithAutoSuperSubScriptAt(k, inputText1, inputText2, sbar, CaretTexts::FromCondition(k));
}

void TypeInputString(KernelApi& k, std::u16string_view text, std::u16string_view sbar) {
  const std::int64_t n = TypeWithTemplate(k, text, sbar);
  DriveLogCount(k, 0, 0, 0, 0, n);
}
