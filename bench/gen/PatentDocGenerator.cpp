/*
 * Builds one application as a single string held in a Writer that lives for one call. Run first
 * settles the title and the elements, since the sections quote both, then composes claims,
 * abstract and numeral list as separate strings so that their length is known. The description
 * goes straight into text_ and is padded with random paragraphs until description and tail
 * together reach the target, after which the tail is appended. Random choices share one Rng whose
 * state moves on with each draw, so adding, removing or moving a draw changes the text that
 * follows for the same seed.
 */
#include "bench/gen/PatentDocGenerator.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vnbench {
namespace {

// splitmix64: small, fast, and the same everywhere.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    // The unsigned arithmetic wraps modulo 2^64 by definition, and the sequence depends on nothing
    // but the seed.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// 0 .. n-1 (n > 0).
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
  /// True with probability percent/100.
  bool Chance(int percent) { return static_cast<int>(Below(100)) < percent; }
  template <typename T, std::size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[Below(N)];
  }

 private:
  uint64_t state_;
};

using sv = std::u16string_view;

// Elements take these in table order and start again after the last, so beyond 64 elements a noun
// returns and the numeral tells the two apart. The background paragraph also takes entry 3 by
// index.
constexpr std::array<sv, 64> kNouns = {
    u"筐体",     u"支持部材",   u"回転軸",     u"駆動モータ", u"制御部",   u"記憶部",
    u"ばね",     u"歯車",       u"固定板",     u"可動板",     u"ローラ",   u"センサ",
    u"表示部",   u"操作部",     u"通信部",     u"電源部",     u"基板",     u"蓋体",
    u"開口部",   u"突起",       u"凹部",       u"案内溝",     u"弁体",     u"配管",
    u"ノズル",   u"ポンプ",     u"容器",       u"軸受",       u"ケーブル", u"端子",
    u"光源",     u"レンズ",     u"反射板",     u"保持部",     u"連結部材", u"案内レール",
    u"台座",     u"押圧部材",   u"弾性体",     u"検出部",     u"演算部",   u"撮像部",
    u"送信部",   u"受信部",     u"フレーム",   u"ブラケット", u"アーム",   u"カバー",
    u"ハウジング", u"シャフト", u"プーリ",     u"ベルト",     u"ギア",     u"ファン",
    u"ヒータ",   u"冷却部",     u"貯留槽",     u"供給路",     u"排出口",   u"取付面",
    u"締結部材", u"規制部",     u"係止爪",     u"ＣＰＵ"};

constexpr std::array<sv, 8> kQualifiers = {u"第１の", u"第２の", u"上側", u"下側",
                                           u"前方",   u"後方",   u"内側", u"外側"};

constexpr std::array<sv, 10> kTitles = {
    u"画像形成装置", u"搬送装置",     u"流体制御装置", u"車両用シート", u"情報処理装置",
    u"撮像装置",     u"熱交換器",     u"電動工具",     u"医療用器具",   u"包装容器"};

constexpr std::array<sv, 6> kMaterials = {u"樹脂材料", u"金属材料", u"ステンレス鋼",
                                          u"アルミニウム合金", u"ゴム", u"セラミックス"};
constexpr std::array<sv, 6> kFaces = {u"上面", u"下面", u"側面", u"端部", u"内周面", u"外周面"};
constexpr std::array<sv, 6> kJoins = {u"固定", u"連結", u"接続", u"支持", u"装着", u"保持"};
constexpr std::array<sv, 5> kActs = {u"制御", u"駆動", u"保持", u"検出", u"冷却"};
constexpr std::array<sv, 4> kNear = {u"前記", u"当該", u"この", u"その"};
constexpr std::array<sv, 8> kFiller = {
    u"これにより、装置全体の小型化を図ることができる。",
    u"なお、本実施形態では一例について説明したが、これに限定されるものではない。",
    u"このような構成によれば、部品点数を削減することができる。",
    u"以下、図面を参照しながら詳細に説明する。",
    u"したがって、組立作業の効率が向上する。",
    u"また、必要に応じて他の構成を追加してもよい。",
    u"このため、使用者の負担が軽減される。",
    u"さらに、製造コストの低減にも寄与する。"};

// Shifts ASCII digits and lower-case letters to their full-width forms, so "10a" becomes "１０ａ".
// Other characters, such as the prime in "20'", stay as they are.
std::u16string FullWidth(std::u16string_view ascii) {
  std::u16string out(ascii);
  for (char16_t& c : out) {
    if (c >= u'0' && c <= u'9') c = static_cast<char16_t>(0xFF10 + (c - u'0'));
    else if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(0xFF41 + (c - u'a'));
  }
  return out;
}

// std::to_string gives narrow ASCII digits, which widen to UTF-16 one for one.
std::u16string Number(long n) {
  std::u16string out;
  const std::string digits = std::to_string(n);
  out.assign(digits.begin(), digits.end());
  return out;
}

// Good for a single Run: text_ is moved out at the end, while elements_ and paragraph_ would carry
// on from their old values. It keeps a reference to the options, which must outlive it.
class Writer {
 public:
  explicit Writer(const PatentDocOptions& o) : options_(o), rng_(o.Seed) {}

  GeneratedApplication Run() {
    // Smaller requests are raised to 2000, and the default counts below are derived from the
    // raised value. For 200,000 characters they are 100 elements and 40 claims.
    const std::size_t target = std::max<std::size_t>(options_.TargetChars, 2000);
    int elementCount = options_.Elements > 0 ? options_.Elements
                                             : static_cast<int>(std::clamp<std::size_t>(target / 2000, 12, 400));
    claims_ = options_.Claims > 0 ? options_.Claims
                                  : static_cast<int>(std::max<std::size_t>(5, target / 5000));
    title_ = std::u16string(rng_.Pick(kTitles));
    MakeElements(elementCount);

    // Claims and abstract are written separately, then the description is
    // grown until the whole reaches the target.
    std::u16string claims = ClaimsSection();
    std::u16string abstract = AbstractSection();
    std::u16string numeralList = NumeralListSection();

    Line(u"【書類名】明細書");
    Line(u"【発明の名称】" + title_);
    Line(u"【技術分野】");
    Paragraph(u"本発明は、" + title_ + u"に関する。");
    Line(u"【背景技術】");
    Paragraph(u"従来、" + title_ + u"として、" + Elem(0) + u"と" + std::u16string(kNouns[3]) +
              u"とを備えたものが知られている（例えば、特許文献１参照）。");
    Line(u"【先行技術文献】");
    Line(u"【特許文献】");
    Paragraph(u"【特許文献１】特開２０１５－１２３４５６号公報", false);
    Line(u"【発明の概要】");
    Line(u"【発明が解決しようとする課題】");
    Paragraph(u"しかしながら、上記従来の構成では、部品点数が多く、組立に手間がかかるという問題があった。");
    Line(u"【課題を解決するための手段】");
    Paragraph(u"上記課題を解決するため、本発明に係る" + title_ + u"は、" + ElemPlain(0) + u"と、" +
              ElemPlain(1) + u"とを備える。");
    Line(u"【発明の効果】");
    Paragraph(std::u16string(rng_.Pick(kFiller)));
    Line(u"【図面の簡単な説明】");
    const int figures = 6;
    for (int f = 1; f <= figures; ++f) {
      Paragraph(u"【図" + FullWidth(Number(f)) + u"】本発明の一実施形態に係る" + title_ + u"の" +
                    (f == 1 ? u"斜視図である。" : u"断面図である。"),
                false);
    }
    Line(u"【発明を実施するための形態】");
    // Only the description grows, so the tail is counted in from the start. The loop overshoots by
    // less than one paragraph, and it adds nothing when the fixed parts already exceed the target,
    // as a large claim count can cause.
    const std::size_t tail = claims.size() + abstract.size() + numeralList.size();
    while (text_.size() + tail < target) EmbodimentParagraph(figures);
    text_ += numeralList;
    text_ += claims;
    text_ += abstract;
    // Each line was written with a closing break; dropping the last one leaves breaks only between
    // paragraphs.
    if (!text_.empty() && text_.back() == u'\r') text_.pop_back();

    GeneratedApplication out;
    out.Text = std::move(text_);
    out.Elements = elements_;
    out.ClaimCount = claims_;
    out.ParagraphCount = paragraph_;
    return out;
  }

 private:
  void MakeElements(int count) {
    // Numerals 10, 20, 30, ... with sub-elements 11, 12, ... and a few
    // letter or primed variants (10a, 20').
    int base = 10;
    for (int i = 0; i < count; ++i) {
      std::u16string name;
      if (rng_.Chance(20)) name += rng_.Pick(kQualifiers);
      name += kNouns[static_cast<std::size_t>(i) % kNouns.size()];
      std::u16string numeral = Number(base);
      // The second draw happens only when the first fails, so about 8 percent of numerals get "a"
      // and just under 4 percent a prime.
      if (rng_.Chance(8)) numeral += u"a";
      else if (rng_.Chance(4)) numeral += u"'";
      // Converted before storing, so the description, the numeral list and the abstract all show
      // the same written form.
      if (options_.FullWidthNumerals) numeral = FullWidth(numeral);
      elements_.push_back({name, numeral});
      // Either the next number or the next multiple of ten: 10 gives 11 or 20, and 11 gives 12 or
      // 20. The base strictly rises, so no two elements share a number and elements_ stays in
      // numeral order.
      base += rng_.Chance(30) ? 1 : 10 - base % 10;
    }
  }

  // An element with its numeral; demonstratives in front now and then.
  std::u16string Elem(std::size_t i) {
    const GeneratedElement& e = elements_[i % elements_.size()];
    std::u16string out;
    if (rng_.Chance(25)) out += rng_.Pick(kNear);
    return out + e.Name + e.Numeral;
  }
  // The name alone, without numeral or demonstrative and without a draw; the claims use this form.
  std::u16string ElemPlain(std::size_t i) { return elements_[i % elements_.size()].Name; }
  std::u16string AnyElem() { return Elem(rng_.Below(elements_.size())); }

  void Line(std::u16string_view text) {
    text_ += text;
    text_ += u'\r';
  }

  // Unnumbered bodies, such as the figure captions and the cited document, leave the paragraph
  // count untouched.
  void Paragraph(std::u16string_view body, bool numbered = true) {
    if (numbered) {
      ++paragraph_;
      std::u16string n = Number(paragraph_);
      // Pads to four digits, so 7 becomes 0007. The size test also keeps the unsigned subtraction
      // from wrapping once the count passes 9999.
      if (n.size() < 4) n.insert(0, 4 - n.size(), u'0');
      text_ += u"【" + FullWidth(n) + u"】\r";
    }
    Line(body);
  }

  std::u16string Sentence(int figures) {
    switch (rng_.Below(9)) {
      case 0:
        return AnyElem() + u"は、" + AnyElem() + u"に" + std::u16string(rng_.Pick(kJoins)) +
               u"されている。";
      case 1:
        return AnyElem() + u"と" + AnyElem() + u"との間には、" + AnyElem() + u"が配置されている。";
      case 2:
        return AnyElem() + u"は、例えば" + std::u16string(rng_.Pick(kMaterials)) +
               u"により形成されている。";
      case 3:
        return AnyElem() + u"は、" + AnyElem() + u"の" + std::u16string(rng_.Pick(kFaces)) +
               u"に設けられている。";
      case 4:
        return AnyElem() + u"、" + AnyElem() + u"及び" + AnyElem() + u"は、" + AnyElem() +
               u"によって" + std::u16string(rng_.Pick(kActs)) + u"される。";
      case 5:
        // Below starts at 0, so adding 1 gives figure 1 up to figures, matching the captions
        // written earlier.
        return u"図" + FullWidth(Number(1 + static_cast<long>(rng_.Below(figures)))) +
               u"に示すように、" + AnyElem() + u"は略矩形状に形成されている。";
      case 6: {
        // A numeral group: 10、20及び30.
        const std::size_t i = rng_.Below(elements_.size());
        // Takes three neighbouring elements, wrapping at the end of the list. Only the first is
        // named; the other two appear as bare numerals.
        const GeneratedElement& a = elements_[i];
        const GeneratedElement& b = elements_[(i + 1) % elements_.size()];
        return u"各" + a.Name + a.Numeral + u"、" + b.Numeral + u"及び" +
               elements_[(i + 2) % elements_.size()].Numeral + u"は、互いに平行に配置されている。";
      }
      case 7:
        // The opposite mix to the numeral group: a demonstrative and a name with no numeral behind
        // it.
        return u"当該" + ElemPlain(rng_.Below(elements_.size())) + u"により、振動を" +
               (rng_.Chance(50) ? u"抑制" : u"低減") + u"することができる。";
      default:
        return std::u16string(rng_.Pick(kFiller));
    }
  }

  void EmbodimentParagraph(int figures) {
    std::u16string body;
    // Two to six sentences.
    const std::size_t sentences = 2 + rng_.Below(5);
    for (std::size_t s = 0; s < sentences; ++s) body += Sentence(figures);
    Paragraph(body);
  }

  std::u16string NumeralListSection() {
    std::u16string out = u"【符号の説明】\r";
    for (const GeneratedElement& e : elements_) out += e.Numeral + u"　" + e.Name + u"\r";
    return out;
  }

  std::u16string ClaimsSection() {
    std::u16string out = u"【書類名】特許請求の範囲\r";
    int lastIndependent = 1;
    for (int k = 1; k <= claims_; ++k) {
      out += u"【請求項" + FullWidth(Number(k)) + u"】\r";
      // Claim 1 is forced to be independent, so a dependent claim always has an earlier one to
      // cite; later claims are independent with 8 percent probability.
      if (k == 1 || rng_.Chance(8)) {
        lastIndependent = k;
        out += ElemPlain(rng_.Below(elements_.size())) + u"と、" +
               ElemPlain(rng_.Below(elements_.size())) + u"と、を備え、前記" +
               ElemPlain(rng_.Below(elements_.size())) + u"は、" +
               ElemPlain(rng_.Below(elements_.size())) + u"に" + std::u16string(rng_.Pick(kJoins)) +
               u"されている、" + title_ + u"。\r";
        continue;
      }
      // At least 1 here, because an independent claim has already left the loop turn. With k = 5
      // and lastIndependent = 2 the span is 3 and a falls in 2 to 4, so a citation never reaches
      // itself, a later claim or an earlier independent group.
      const int span = k - lastIndependent;
      const int a = lastIndependent + static_cast<int>(rng_.Below(static_cast<std::size_t>(span)));
      std::u16string cite;
      switch (rng_.Below(3)) {
        case 0:
          cite = u"請求項" + FullWidth(Number(a)) + u"に記載の";
          break;
        case 1:
          // The pair needs a + 1 to lie before this claim. For k = 5, a = 3 cites 3 or 4, while a
          // = 4 falls back to a single citation.
          cite = a + 1 < k ? u"請求項" + FullWidth(Number(a)) + u"又は" + FullWidth(Number(a + 1)) +
                                 u"に記載の"
                           : u"請求項" + FullWidth(Number(a)) + u"に記載の";
          break;
        default:
          // With just one claim to cite, a range would run from a number to itself, so a single
          // citation is written.
          if (k - 1 == lastIndependent) {
            cite = u"請求項" + FullWidth(Number(lastIndependent)) + u"に記載の";
            break;
          }
          cite = u"請求項" + FullWidth(Number(lastIndependent)) + u"から" +
                 FullWidth(Number(k - 1)) + u"のいずれか一項に記載の";
          break;
      }
      out += cite + title_ + u"であって、前記" + ElemPlain(rng_.Below(elements_.size())) + u"は、" +
             std::u16string(rng_.Pick(kMaterials)) + u"により形成されている、" + title_ + u"。\r";
    }
    return out;
  }

  std::u16string AbstractSection() {
    // Reads the elements directly instead of through Elem, so no demonstrative can appear and no
    // draw is used.
    return u"【書類名】要約書\r【要約】\r【課題】部品点数を削減することができる" + title_ +
           u"を提供する。\r【解決手段】" + title_ + u"は、" + elements_[0].Name +
           elements_[0].Numeral + u"と、" + elements_[1].Name + elements_[1].Numeral +
           u"とを備える。\r【選択図】図１\r";
  }

  const PatentDocOptions& options_;
  Rng rng_;
  std::u16string text_;
  std::u16string title_;
  std::vector<GeneratedElement> elements_;
  int claims_ = 0;
  int paragraph_ = 0;
};

}  // namespace

GeneratedApplication GeneratePatentApplication(const PatentDocOptions& options) {
  // The Writer is a temporary that ends with this statement, so the reference it holds to options
  // stays valid throughout.
  return Writer(options).Run();
}

}  // namespace vnbench
