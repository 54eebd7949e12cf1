// options/general/InfoWindowOptions.cpp - the three edited values of the information window and their check.
#include "options/general/InfoWindowOptions.h"

#include "foundation/strings/Numbers.h"

const InfoWindowField& InfoWindowWidthField() {
  static const InfoWindowField f{u"Width", u"239.25", 150, 600,
                                 u"幅には、正の数値を半角で入力する必要があります。",
                                 u"幅には、150以上600以下の値を入力して下さい。"};
  return f;
}

const InfoWindowField& InfoWindowHeightField() {
  static const InfoWindowField f{u"Height", u"238.5", 150, 800,
                                 u"高さには、正の数値を半角で入力する必要があります。",
                                 u"高さには、150以上800以下の値を入力して下さい。"};
  return f;
}

const InfoWindowField& InfoWindowFontSizeField() {
  static const InfoWindowField f{u"FontSize", u"9", 9, 26,
                                 u"フォントサイズには、正の数値を半角で入力する必要があります。",
                                 u"フォントサイズには、9以上26以下の値を入力して下さい。"};
  return f;
}

bool IsCompleteDecimalNumber(std::u16string_view text) {
  if (!text.empty() && text.front() == u'-') text.remove_prefix(1);
  bool digit = false;
  bool point = false;
  for (char16_t c : text) {
    if (c >= u'0' && c <= u'9') {
      digit = true;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

InfoWindowCheck CheckInfoWindowValue(const InfoWindowField& field, std::u16string_view text) {
  double value = SignedStrToDouble(text, -1);
  // The conversion stops at the first character it cannot read ("300abc"
  // would pass as 300): a text that is not wholly a number counts as 0.
  if (value >= 0 && !IsCompleteDecimalNumber(text)) value = 0;
  if (value < 0) return InfoWindowCheck::NotPositive;
  if (value < field.Min || value > field.Max) return InfoWindowCheck::OutOfRange;
  return InfoWindowCheck::Ok;
}
