#include "normaldrive/choices/ChoiceTyping.h"

#include <algorithm>
#include <string>

#include "comserver/api/KernelApi.h"
#include "comserver/frame/DriveLog.h"
#include "comserver/frame/Messages.h"
#include "foundation/regex/Regex.h"
#include "foundation/store/IniFile.h"
#include "normaldrive/search/MPatternText.h"

namespace {

/// The largest n (from the length of `text` down to 1) for which `left` ends
/// with the first n characters of `text`; 0 when none.
std::size_t LeftOverlap(std::u16string_view left, std::u16string_view text) {
  for (std::size_t n = std::min(text.size(), left.size()); n >= 1; --n) {
    if (left.substr(left.size() - n) == text.substr(0, n)) return n;
  }
  return 0;
}

/// The number of leading characters that `right` shares with `rest`.
std::size_t RightOverlap(std::u16string_view right, std::u16string_view rest) {
  std::size_t u = 0;
  while (u < rest.size() && u < right.size() && right[u] == rest[u]) ++u;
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

std::int64_t TypeWithTemplate(KernelApi& k, std::u16string_view text, std::u16string_view sbar) {
  // Measured from the selection's end, where SelectionExpand moves from.
  const std::u16string left = k.GetSelEndLeft();
  const std::u16string right = k.GetSelEndRight();
  const std::size_t selected = std::min(k.GetSelText().size(), left.size());

  const std::size_t kLeft = LeftOverlap(left, text);
  if (kLeft == text.size()) {
    Refuse(k, sbar);
    return 0;
  }
  std::size_t u = 0;
  if (kLeft >= 1 && !QuantityAtCaret(k, right)) {
    u = RightOverlap(right, text.substr(kLeft));
    // The typed text must still replace the whole selection.
    const std::size_t front = std::max(kLeft, selected);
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
  return static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(u) -
         static_cast<std::int64_t>(kLeft);
}

void TypeWithAutoSuperSubScript(KernelApi& k, std::u16string_view inputText1,
                                std::u16string_view inputText2, std::u16string_view sbar,
                                std::int64_t /*driveType*/) {
  const std::u16string success = TemplateSuccessMessage(sbar);
  const std::u16string error = TemplateErrorMessage(sbar);
  std::int64_t n = TypeWithTemplate(k, inputText1, sbar);
  if (n > 0 && !inputText2.empty()) {
    k.Fire_SelectionExpand(static_cast<std::int32_t>(inputText1.size()), 0);
    n = TypeWithTemplate(k, inputText2, sbar);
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

void TypeInputString(KernelApi& k, std::u16string_view text, std::u16string_view sbar) {
  const std::int64_t n = TypeWithTemplate(k, text, sbar);
  DriveLogCount(k, 0, 0, 0, 0, n);
}
