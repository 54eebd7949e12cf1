// recognition/ede/ParaphraseFinder.cpp - the occurrence walk, the two conditions and the four sentence patterns.
#include "recognition/ede/ParaphraseFinder.h"

#include "foundation/log/InternalLog.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/BstrTriple.h"
#include "foundation/strings/Numbers.h"
#include "recognition/ede/EdeRecognize.h"

namespace {

constexpr char16_t kDummyNumeral[] = u"１";

bool IsSentenceBreak(char16_t c) { return c == u'\r' || c == u'。'; }

/// The sentence parts around the occurrences of a term, met from the start
/// of the text to its end. Each part is found by looking only at the text
/// between the occurrence and the nearest break, and what was looked at once
/// is not looked at again: a whole search costs one pass over the text plus
/// the parts themselves, however many occurrences there are.
class SentenceWindows {
 public:
  explicit SentenceWindows(const std::u16string& text) : text_(text) {}

  /// The part in front of position h: after the last CR and after the last
  /// "。" in front of it (the text from its start when there is neither).
  /// Cheapest with h not smaller than at the call before.
  std::u16string Front(std::size_t h) {
    if (h < scanned_) scanned_ = frontStart_ = 0;
    for (; scanned_ < h; ++scanned_) {
      if (IsSentenceBreak(text_[scanned_])) frontStart_ = scanned_ + 1;
    }
    return text_.substr(frontStart_, h - frontStart_);
  }

  /// The part behind position `from`: up to the first CR, and up to and
  /// including the first "。" when that comes first (the rest of the text
  /// when there is neither).
  std::u16string Back(std::size_t from) {
    // nextBreak_ is the first break at or after searchedFrom_, so it is the
    // first one at or after `from` too while `from` lies between them.
    if (from < searchedFrom_ || from > nextBreak_) {
      searchedFrom_ = from;
      nextBreak_ = from;
      while (nextBreak_ < text_.size() && !IsSentenceBreak(text_[nextBreak_])) ++nextBreak_;
    }
    const std::size_t end = nextBreak_ < text_.size() && text_[nextBreak_] == u'。' ? nextBreak_ + 1 : nextBreak_;
    return text_.substr(from, end - from);
  }

 private:
  const std::u16string& text_;
  std::size_t scanned_ = 0;     // Front has looked at the text in front of this
  std::size_t frontStart_ = 0;  // one after the last break in front of scanned_
  std::size_t searchedFrom_ = std::u16string::npos;
  std::size_t nextBreak_ = 0;   // the first break at or after searchedFrom_, or the text's end
};

/// Group 1 of the first match, "" without a match.
std::u16string FirstCapture(const std::u16string& pattern, const std::u16string& text) {
  CRegex re;
  if (re.ExecuteFirst(pattern, text) == 0 || re.SubMatchCount(0) < 1) return u"";
  return re.SubMatchValue(0, 0);
}

BstrTriple Detect(const EdePatternSet& p, const std::u16string& text, std::int64_t numeralLength,
                  const std::u16string& following) {
  BstrTriple r;
  EdeDetect(p, r, text, numeralLength, following, true);
  return r;
}

}  // namespace

void ParaphraseFinder::Log(const std::u16string& line) {
  if (log_) log_->Add(line);
}

void ParaphraseFinder::Detect(const std::u16string& term, const std::u16string& text) {
  Log(u"●これから、用語「" + term + u"」を検索します");
  results_.Clear();
  // An empty term occurs everywhere and would never advance the search.
  if (term.empty()) return;
  SentenceWindows windows(text);
  std::int64_t n = 0;
  std::size_t p = 0;
  while (p < text.size()) {
    const std::size_t h = text.find(term, p);
    if (h == std::u16string::npos) break;
    const std::u16string front = windows.Front(h);
    const std::u16string back = windows.Back(h + term.size());
    ++n;
    Log(u"◎用語「" + term + u"」が見つかった（" + IntToStr(n) + u"回目）。");
    Log(u"言い換え検出範囲の文字列は、｛" + front + u"＜＜" + term + u"＞＞" + back + u"｝");
    p = h + term.size();

    const std::u16string x1 = front + term + kDummyNumeral;
    const BstrTriple r1 = ::Detect(patterns_, x1, 1, u"");
    Log(u"ダミー符号［１］を付加した文字列「" + x1 + u"」からのEDE認識結果の要素名は「" + r1.First +
        u"」、認識結果の符号は「" + r1.Second + u"」");
    if (r1.First != term || r1.Second != kDummyNumeral) {
      Log(u"EDE認識結果の要素名は、目的の用語「" + term +
          u"」と一致しないか、認識結果の符号がダミー符号［１］と一致しなかった。第１条件が成立しなかった。");
      continue;
    }
    Log(u"EDE認識結果の要素名は、目的の用語「" + term +
        u"」と一致しており、認識結果の符号も、ダミー符号［１］と一致した。第１条件が成立した。");

    const std::u16string x2 = front + term + back.substr(0, back.empty() ? 0 : 1) + kDummyNumeral;
    const BstrTriple r2 = ::Detect(patterns_, x2, 1, u"");
    Log(u"念のため、右側に１文字だけ足して、ダミー符号［１］を付加した文字列「" + x2 +
        u"」からEDE認識した。EDE認識結果の要素名は「" + r2.First + u"」だった。");
    if (r2.First == term) {
      Log(u"EDE認識結果の要素名が、目的の用語「" + term + u"」と一致してしまった。第２条件は成立しなかった。");
      continue;
    }
    Log(u"EDE認識結果の要素名が、目的の用語「" + term + u"」と一致しなかった。第２条件が成立した。");
    Log(u"第１・第２の両方の条件が成立したので、言い換えの検出を試みる。");

    const TermPair found = DetectAt(front, term, back);
    if (!found.First.empty()) {
      Log(u"◆◆◆上記の言い換え検出範囲｛・・・｝から、目的の用語「" + term + u"」の言い換えとして、要素名「" +
          found.First + u"」、符号「" + found.Second + u"」を検出した。");
      if (!results_.Contains(found)) results_.Add(found);
    } else {
      Log(u"上記の言い換え検出範囲｛・・・｝から、目的の用語「" + term + u"」の言い換えを検出できなかった。");
    }
  }
}

TermPair ParaphraseFinder::DetectAt(const std::u16string& front, const std::u16string& term,
                                    const std::u16string& back) {
  TermPair r = AppositionAfterTerm(back);
  if (r.First.empty()) r = CopulaAfterTerm(front, term, back);
  if (r.First.empty()) r = TermInParentheses(front, back);
  if (r.First.empty()) r = NumeralAfterTerm(term, back);
  return r;
}

TermPair ParaphraseFinder::AppositionAfterTerm(const std::u16string& back) {
  const std::u16string w = FirstCapture(u"^(?:としての|である|に相当する)、?([^、。]+)", back);
  CRegex re;
  for (std::size_t i = 2; i <= w.size(); ++i) {
    if (!re.Test(u"^(から|まで|及び|並びに|又は|若しくは|[がのにとをはでへ。])", w.substr(i - 1))) continue;
    const BstrTriple r = ::Detect(patterns_, w.substr(0, i - 1), -1, u"");
    if (!r.First.empty()) return {r.First, r.Second};
  }
  return {};
}

TermPair ParaphraseFinder::CopulaAfterTerm(const std::u16string& front, const std::u16string& term,
                                           const std::u16string& back) {
  CRegex re;
  if (!re.Test(u"^(?:であり、|である。|に相当し、|に相当する。)", back)) return {};
  Log(u"用語「" + term + u"」に続いて、であり、|である。|に相当し、|に相当する。が続いている。");
  const std::u16string u = FirstCapture(u"^(.+)[がは]", front);
  if (u.empty()) return {};
  Log(u"用語「" + term + u"」の前側に、「(" + u + u"」が/は)」という表現を検出した。");
  const std::u16string v = FirstCapture(u"^(.+)(?:の|よりも?|から)", front);
  if (v.size() > u.size()) {
    const std::u16string m = v.substr(u.size());
    Log(u"２つの間に挟まれた表現「" + m + u"の」を検出した。");
    if (re.Test(u"本発明$", m)) {
      Log(u"「〜本発明の」という表現だった。言い換えの検出は中止しない。");
    } else {
      Log(u"「〜本発明の」という表現ではなかった。言い換えの検出は中止する。");
      return {};
    }
  }
  if (re.Test(patterns_.GetFugouGMatchPtn() + u"$", u)) {
    const BstrTriple r = ::Detect(patterns_, u, -1, u"");
    if (!r.First.empty()) return {r.First, r.Second};
  }
  return {};
}

TermPair ParaphraseFinder::TermInParentheses(const std::u16string& front, const std::u16string& back) {
  CRegex re;
  if (!re.Test(u"^）", back)) return {};
  const std::u16string s = FirstCapture(u"^(.+)（", front);
  if (s.empty()) return {};
  if (re.Test(patterns_.GetFugouGMatchPtn() + u"$", s)) {
    const BstrTriple r = ::Detect(patterns_, s, -1, u"");
    if (!r.First.empty()) return {r.First, r.Second};
    return {};
  }
  return NumeralBehind(s, back, u"^）");
}

TermPair ParaphraseFinder::NumeralAfterTerm(const std::u16string& term, const std::u16string& back) {
  return NumeralBehind(term, back, u"^");
}

TermPair ParaphraseFinder::NumeralBehind(const std::u16string& head, const std::u16string& back,
                                         const std::u16string& prefix) {
  CRegex re;
  if (re.ExecuteGlobal(prefix + u"(" + patterns_.GetFugouMatchPtn() + u")(.{0,20})", back) == 0) return {};
  const std::u16string k = re.SubMatchValue(0, 0);
  const BstrTriple r = ::Detect(patterns_, head + k, -1, re.SubMatchValue(0, 1));
  if (r.First.empty() || r.Second.empty()) return {};
  TermPair result{r.First, r.Second};
  if (re.ExecuteGlobal(prefix + u"(" + patterns_.GetFugouGMatchPtn() + u")(.{0,20})", back) > 0) {
    const std::u16string g = re.SubMatchValue(0, 0);
    if (g != k) {
      const BstrTriple rg = ::Detect(patterns_, head + g, -1, re.SubMatchValue(0, 1));
      if (!rg.First.empty() && !rg.Second.empty()) result = {rg.First, rg.Second};
    }
  }
  return result;
}
