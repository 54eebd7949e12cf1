// doctools/numerals/RangeDialogTexts.cpp - labels, examples, the preview rules and the confirmation.
#include "doctools/numerals/RangeDialogTexts.h"

#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"

namespace {

// Builds the texts of the range dialog from its wording, its edit texts and the final choice,
// without touching a window. The target string is split once at its number places, and the pieces
// are joined again around each example number. The preview checks the increment first and the
// range second, stops at the first broken rule, and otherwise lists examples; the confirmation is
// composed separately from values already parsed.
constexpr std::u16string_view kNumberPlace = u"○";
constexpr std::u16string_view kLiteralPlace = u"\\○";

std::u16string Noun(const RangeDialogWording& w) { return w.NumeralMode ? u"符号" : u"番号"; }

// "^0" and "^1" of the preview headings.
std::u16string PreviewHeading(std::u16string heading, const RangeDialogWording& w) {
  ReplaceAll(heading, u"^0", w.NumeralMode ? std::u16string(u"符号")
                                           : u"「" + TargetDisplay(w.Target) + u"」の番号");
  // Both words are verb stems, since the heading goes on with "ます": "マークします" or "置き換えます".
  ReplaceAll(heading, u"^1", w.MarkMode ? u"マークし" : u"置き換え");
  return heading;
}

RangePreview Refuse(std::u16string text) { return {std::move(text), false}; }

}  // namespace

std::u16string FormatRangeLabel(std::u16string_view text, const RangeDialogWording& w) {
  std::u16string out(text);
  ReplaceAll(out, u"@1", Noun(w));
  ReplaceAll(out, u"@2", w.MarkMode ? u"マークする" : u"置き換える");
  ReplaceAll(out, u"@3", w.MarkMode ? u"マーク" : u"置換え");
  return out;
}

std::u16string TargetDisplay(std::u16string_view target) {
  std::u16string out(target);
  ReplaceAll(out, kLiteralPlace, kNumberPlace);
  return out;
}

// Cuts the target at each number place: "請求項○の\○" gives the pieces "請求項" and "の○", so the number 3
// yields "請求項３の○".
NumberExample::NumberExample(std::u16string_view target) {
  std::u16string piece;
  for (std::size_t i = 0; i < target.size(); ++i) {
    if (target.substr(i, kLiteralPlace.size()) == kLiteralPlace) {
      piece += kNumberPlace;
      // Steps over the ○ of the pair, which would otherwise be taken for a number place on the
      // next turn; the loop adds the last step itself.
      i += kLiteralPlace.size() - 1;
    } else if (target.substr(i, kNumberPlace.size()) == kNumberPlace) {
      pieces_.push_back(std::move(piece));
      piece.clear();
    } else {
      piece += target[i];
    }
  }
  // The last piece is pushed even when empty, so there is one piece more than number places, and a
  // target without ○ comes out with no number.
  pieces_.push_back(std::move(piece));
}

void NumberExample::AppendTo(std::u16string& out, std::int64_t n) const {
  const std::u16string number = HanToZen(IntToStrSigned(n));
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (i > 0) out += number;
    out += pieces_[i];
  }
}

std::u16string NumberExample::Of(std::int64_t n) const {
  std::u16string out;
  AppendTo(out, n);
  return out;
}

RangePreview BuildRangePreview(const RangeDialogWording& w, const RangeTexts& t) {
  // The form is tested before the value is read, so text that is no integer gets its own message
  // rather than the one about zero.
  if (!IsIntegerText(t.Increment, true))
    return Refuse(u"（!）「増分」には、数値を半角で入力する必要があります。");
  const std::int64_t increment = StrToInt64Signed(t.Increment, 0);
  if (increment == 0)
    return Refuse(u"（!）「増分」には、ゼロを指定することはできません。ゼロ以外の値を指定して下さい。");
  if (increment > 1000) return Refuse(u"（!）「増分」には、1000を超える値を指定することはできません。");
  if (increment < -1000) return Refuse(u"（!）「増分」には、-1000を下回る値を指定することはできません。");

  const NumberExample example(w.Target);
  auto line = [&](std::u16string& out, std::int64_t n, std::u16string_view arrow) {
    out += u"　　";
    example.AppendTo(out, n);
    if (!w.MarkMode) {
      out += arrow;
      example.AppendTo(out, n + increment);
    }
  };

  // Returns before From and To are looked at, so unusable text in those edits does not block a run
  // over all numbers.
  if (t.AllNumbers) {
    RangePreview p{PreviewHeading(u"すべての^0を^1ます。\r\n例；\r\n", w), true};
    const std::int64_t lines = w.MarkMode ? 10 : 6;
    for (std::int64_t n = 1; n <= lines; ++n) {
      line(p.Text, n, u"　⇒　");
      p.Text += u"\r\n";
    }
    p.Text += u"　　・・・";
    return p;
  }

  if (!IsIntegerText(t.From, false))
    return Refuse(u"（!）番号の範囲には、正の数値を半角で入力する必要があります。fromnum;" + t.From);
  const std::int64_t from = StrToInt(t.From);
  if (from == 0) return Refuse(u"（!）番号の範囲には、ゼロを指定することはできません。");
  if (!IsIntegerText(t.To, false))
    return Refuse(u"（!）番号の範囲には、正の数値を半角で入力する必要があります。tonum;" + t.To);
  const std::int64_t to = StrToInt(t.To);
  if (to == 0) return Refuse(u"（!）番号の範囲には、ゼロを指定することはできません。");

  std::u16string heading = u"以下の^2^0を^1ます。\r\n例；\r\n";
  ReplaceAll(heading, u"^2", w.MarkMode ? u"" : u"ように、");
  RangePreview p{PreviewHeading(heading, w), true};
  // When from exceeds to, the difference can be negative and would become a huge size after the
  // cast, hence the test. The loop below then adds no line, and the preview is the heading alone,
  // with Ok still true.
  if (from <= to) p.Text.reserve(p.Text.size() + static_cast<std::size_t>(to - from + 1) * 24);
  for (std::int64_t n = from; n <= to; ++n) {
    if (n > from) p.Text += u"\r\n";
    line(p.Text, n, u"　→　");
  }
  return p;
}

std::u16string BuildReplaceConfirmation(const RangeDialogWording& w, const RangeChoice& c) {
  // "#" names the kind of number; it is filled in the fixed texts before the
  // target goes in, so a "#" of the user's target stays as typed.
  auto fixed = [&](std::u16string text) {
    ReplaceAll(text, u"#", Noun(w));
    return text;
  };
  std::u16string q =
      u"いったん実行すると、実行前の状態に戻すのは困難な場合があります。以下の条件で本当に実行しますか？\r"
      u"　※文書のバックアップをとっていない場合は、いったんキャンセルして、安全のためにバックアップをとってから実行することを推奨します。\r\r";
  q += u"　　置換え範囲 ; ";
  q += w.SelectionOnly ? u"選択範囲だけ" : u"文書全体";
  q += u"\r　　置き換える文字列 ; " + TargetDisplay(w.Target) + u"\r";
  if (c.AllNumbers) {
    q += fixed(u"　　置き換える# ; 全ての#\r");
  } else {
    q += fixed(u"　　置き換える# ; ") + IntToStr(c.From) + u" から " + IntToStr(c.To) + u" まで\r";
  }
  q += u"　　増分 ; " + IntToStrSigned(c.Increment) + u"\r";
  // The smallest number a run over all numbers can meet is 1.
  const std::int64_t smallest = c.AllNumbers ? 1 : c.From;
  // With a smallest number of 3, an increment of -2 ends at 1 and gives no warning, while -3
  // reaches 0 and does.
  if (c.Increment < 0 && smallest + c.Increment < 1) {
    q += fixed(u"\r※増分にマイナスの値が指定されているため、ゼロ又はマイナスの#に置き換えられる場合があります。\r");
    q += u"（例；「" + NumberExample(w.Target).Of(-1) + u"」）";
  }
  return q;
}

std::int64_t SignedUpDownPosition(int position) {
  // Keeps the low 16 bits, so 65533 becomes -3, and a position that is already -3 gives the same
  // result.
  const int word = position & 0xFFFF;
  return word > 32767 ? word - 65536 : word;
}
