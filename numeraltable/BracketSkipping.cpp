// numeraltable/BracketSkipping.cpp - a bracketed remark between an element name and its numeral.
//
// "基板（図示せず）１０": the element name stands in front of the bracket, so
// the text is recognised without it and the bracket is put back into the
// element afterwards.
#include "foundation/strings/StringOps.h"
#include "numeraltable/FugouTableBuilder.h"

FugouTableBuilder::BracketCut FugouTableBuilder::RemoveBracketNearNumeral(
    const std::u16string& picked, const std::u16string& picked2, std::int64_t n) {
  const std::uint64_t numeralLength = n > 0 ? static_cast<std::uint64_t>(n) : 0;
  const std::u16string temp = DropRight(picked, numeralLength);
  Log(u"取り出した文字列(PickedStr)から、符号の長さだけ右から削除した。削除した結果(TempForKakko)；" +
      temp);
  const std::u16string c = Right(temp, 1);
  if (c != u"）" && c != u")") {
    Log(u"TempForKakkoの右端の文字 " + c + u" が、右カッコではなかった。");
    return {picked, u""};
  }
  Log(u"TempForKakkoの右端の文字 " + c + u" が、右カッコだった。");
  const std::u16string open = c == u")" ? u"(" : u"（";
  Log(u"別に取り出した文字列(PickedStr2)は；" + picked2);
  if (InStr(picked2, open) < 0) {
    Log(u"PickedStr2から、左カッコが見つからなかった。");
    return {picked, u""};
  }
  Log(u"PickedStr2から、左カッコが見つかった。");
  const std::u16string head = LeftOfLast(picked2, open);
  const std::u16string deleted = DropRight(DropLeft(picked2, head.size()), numeralLength);
  Log(u"削除する対象のカッコは；" + deleted);
  const std::u16string result = head + Right(picked, numeralLength);
  Log(u"カッコを削除した後のPickedStrは；" + result);
  return {result, deleted};
}
