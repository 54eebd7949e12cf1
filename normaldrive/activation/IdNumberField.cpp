// normaldrive/activation/IdNumberField.cpp - the check digit of 【識別番号】.
#include "normaldrive/activation/IdNumberField.h"

#include <string>

#include "kernel/api/KernelApi.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "foundation/ui/CustomMessageBox.h"
#include "normaldrive/activation/CaretLine.h"

namespace {

constexpr int kWeights[8] = {-1, -3, 3, 1, -1, -3, 3, 1};

// Leaves the digit untouched and returns false past the end of the text or on anything but a
// half-width digit, so callers convert the width first.
bool DigitAt(std::u16string_view text, std::size_t i, int& digit) {
  if (i >= text.size() || text[i] < u'0' || text[i] > u'9') return false;
  digit = text[i] - u'0';
  return true;
}

}  // namespace

bool IdNumberCheckDigit(std::u16string_view number) {
  int sum = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    int d = 0;
    if (!DigitAt(number, i, d)) return false;
    // For 12345678 the sum is -1-6+9+4-5-18+21+8 = 12, so the ninth digit must be 2.
    sum += kWeights[i] * d;
  }
  // The remainder of a negative sum would be negative and never equal a digit. The sum is at least
  // -72, and adding a multiple of ten keeps the last digit: 11000000 gives -4, then 9996, so 6.
  if (sum < 0) sum += 10000;
  int check = 0;
  if (!DigitAt(number, 8, check)) return false;
  return check == sum % 10;
}

void IdNumberFieldDrive(KernelApi& k) {
  std::u16string line = CaretLine(k.GetSelEndLeft(), k.GetSelEndRight());
  ReplaceAll(line, u"【識別番号】", u"");
  ReplaceAll(line, u"\u3000", u"");
  ReplaceAll(line, u" ", u"");
  line = ZenToHan(line);

  CRegex re;
  std::u16string text;
  unsigned icon = MB_ICONWARNING;
  // The whole line must be nine digits, so a false result from the check below can only mean a
  // wrong check digit.
  if (re.ExecuteFirst(u"^([0-9]{9})$", line) > 0) {
    if (IdNumberCheckDigit(re.MatchValue(0))) {
      text = u"【識別番号】の入力内容を検査しましたが、入力ミスは検出されませんでした。";
      icon = MB_ICONINFORMATION;
    } else {
      text = u"【識別番号】の入力内容を検査した結果、チェックディジットとの不整合が検出されました。\n"
             u"入力間違いを確認してください。";
    }
  } else {
    text = u"識別番号の入力値を検証できませんでした。９桁の数値を入力してください。";
  }
  CCustomMessageBox box;
  box.SetHelpFile(k.GetHelpFilePath());
  box.Show(text, u"チェックディジット検査", MB_OK | icon);
}
