// numeraltable/PairDetection.cpp - finding the element name + numeral pairs of a text.
//
// Every index here is a UTF-16 code unit of the padded search text, as the
// regular-expression wrapper reports match starts: a character outside the
// Basic Multilingual Plane in front of a hit counts two, in the windows cut
// around the hit as in the hit's own position.
#include <unordered_set>

#include "foundation/regex/Regex.h"
#include "foundation/strings/BstrTriple.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "foundation/ui/Progress.h"
#include "numeraltable/FugouTableBuilder.h"
#include "platform/ui/UiBackend.h"
#include "recognition/ede/EdeMatchHelpers.h"
#include "recognition/ede/EdeRecognize.h"

namespace {

constexpr char16_t kFiller = u'\u3000';
// Code units of context taken in front of a hit for recognition, for a
// bracket search, and for the report line with and without a bracket.
constexpr std::int64_t kContext = 35;
constexpr std::int64_t kBracketContext = 135;
constexpr std::int64_t kLineContext = 161;
constexpr std::int64_t kBracketLineContext = 61;
constexpr std::int64_t kWideLineContext = 195;
constexpr std::int64_t kAfter = 10;
// Widths in half-width columns.
constexpr std::int64_t kMaxBracketedWidth = 55;
constexpr std::int64_t kMaxGothicWidth = 58;
constexpr std::uint32_t kPassPauseMs = 50;

/// text[from, to), clipped to the text.
std::u16string Cut(const std::u16string& text, std::int64_t from, std::int64_t to) {
  const std::int64_t size = static_cast<std::int64_t>(text.size());
  if (from < 0) from = 0;
  if (to > size) to = size;
  if (from >= to) return {};
  return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

std::int64_t Length(const std::u16string& text) { return static_cast<std::int64_t>(text.size()); }

std::u16string CrToFiller(std::u16string text) {
  ReplaceAll(text, u"\r", u"\u3000");
  return text;
}

/// 1-based start of the right-most occurrence of `expression` in `line` that
/// is followed by at least 10 more code units; without one,
/// length(line) - length(expression) + 2.
std::int64_t LocateExpression(const std::u16string& line, const std::u16string& expression) {
  if (line.size() > static_cast<std::size_t>(kAfter)) {
    const std::size_t limit = line.size() - static_cast<std::size_t>(kAfter);
    if (expression.size() <= limit) {
      const std::size_t at = line.rfind(expression, limit - expression.size());
      if (at != std::u16string::npos) return static_cast<std::int64_t>(at) + 1;
    }
  }
  return Length(line) - Length(expression) + 2;
}

/// What the report prints for one entry.
struct ReportLine {
  std::u16string Gothic;  // element + numeral as printed in Gothic
  std::u16string Left;    // left context as cut (carriage returns kept)
  std::u16string EFLeft;
  std::u16string EFRight;
};

/// Cuts the report line of a new entry around the hit at p (length L) and
/// adjusts entry.Element where the printed form differs from the name.
ReportLine CutReportLine(FugouTableBuilder& builder, const std::u16string& searchText,
                         std::int64_t p, std::int64_t L, const std::u16string& element,
                         const std::u16string& fugou, const std::u16string& deleted,
                         FugouEntry& entry) {
  const std::u16string& expression = entry.Expression;
  std::u16string line = Cut(searchText, p - (deleted.empty() ? kLineContext : kBracketLineContext),
                            p + L + kAfter);
  builder.Log(u"OneLineStrの値は、｛" + line + u"｝");
  std::int64_t g = LocateExpression(line, expression);

  std::u16string decision;
  if (deleted.empty()) {
    decision = element + fugou;
  } else if (DisplayWidth(expression) <= kMaxBracketedWidth) {
    decision = expression;
  } else {
    decision = element + u"（‥）" + fugou;
    entry.Element = element + u"（‥）";
    line = Cut(searchText, p - kWideLineContext, p + L + kAfter + 1);
    g = LocateExpression(line, expression);
    line = Cut(line, 0, g - 1) + decision + Cut(line, g - 1 + Length(expression), Length(line));
  }
  builder.Log(u"ゴシック体で出力する<要素名＋符号>の内容(DecisionElementAndFugou)は；" + decision);

  ReportLine out;
  const std::u16string tail = CharWiseFormatAlt(Cut(line, 0, g + Length(decision) - 1), 30, 1);
  if (decision.empty()) {
    out.Left = tail;
  } else if (decision.size() < tail.size()) {
    out.Left = DropRight(tail, decision.size());
  }

  out.Gothic = decision;
  if (out.Left.empty()) {
    if (DisplayWidth(decision) > kMaxGothicWidth) {
      out.Gothic = u"‥" + CharWiseFormatAlt(decision, kMaxGothicWidth / 2, 0);
      if (DisplayWidth(out.Gothic) == kMaxGothicWidth + 1) out.Left = u" ";
    }
    entry.Element = fugou.size() < out.Gothic.size() ? DropRight(out.Gothic, fugou.size())
                                                     : std::u16string();
  }
  out.EFLeft = CrToFiller(out.Left);
  const std::int64_t right = g - 1 + Length(decision);
  out.EFRight = CrToFiller(CharWiseFormat(Cut(line, right, right + kAfter), 5, 2));
  return out;
}

/// The progress window of one detection run; gone however the run ends.
class DetectionProgress {
 public:
  DetectionProgress() {
    window_.Create();
    window_.ClearText();
    window_.SetRange(0, 200);
  }
  ~DetectionProgress() { Close(); }
  DetectionProgress(const DetectionProgress&) = delete;
  DetectionProgress& operator=(const DetectionProgress&) = delete;
  CProgress& Window() { return window_; }
  void Close() { window_.DestroyWindow(); }

 private:
  CProgress window_;
};

}  // namespace

struct FugouTableBuilder::Hit {
  std::int64_t P = 0;       // match start: the character in front of the numeral
  std::int64_t L = 0;       // match length
  std::u16string Value;     // that character + the numeral
};

struct FugouTableBuilder::PassState {
  explicit PassState(CProgress& window) : Progress(window) {}
  CProgress& Progress;
  // Element + numeral of every entry so far: a hashed set, since every hit
  // asks it.
  std::unordered_set<std::u16string> SeenPairs;
  // Expression of every entry so far, in order for the containment test and
  // hashed for the equality test.
  BstrList SeenExpressions;
  std::unordered_set<std::u16string> SeenExpressionSet;
};

void FugouTableBuilder::DetectPairs(const std::u16string& text) {
  entries_.clear();
  lines_.Clear();
  jumpText_.clear();
  const std::u16string pad(static_cast<std::size_t>(kPadding), kFiller);
  const std::u16string searchText = pad + text + pad;
  DetectionProgress progress;
  PassState state(progress.Window());
  RunPass(searchText, 0, state);
  RunPass(searchText, 1, state);
  progress.Close();
  Log(u"◎検索処理が終了した。結果出力カウントは、" + IntToStr(GetEntryCount()));
  Log(u"ジャンプ用文字列の内容は；" + jumpText_);
}

void FugouTableBuilder::RunPass(const std::u16string& searchText, int pass, PassState& state) {
  const std::u16string numeralChars = Patterns.GetFugouCharMatchPtn();
  const std::u16string numeral =
      pass == 0 ? Patterns.GetFugouMatchPtn() : Patterns.GetFugouGMatchPtn();
  const std::u16string pattern =
      u"[^【~" + numeralChars + u"]" + numeral + u"(?![" + numeralChars + u"])";
  Log(pass == 0 ? u"◎第１のループ回(i=0)。単独符号表現「２」，「４０」を検索する。"
                : u"◎第２のループ回(i=1)。複数符号表現「２及び４」，「４１，４２，４３」を検索する。");
  Log(u"正規表現は、" + pattern);
  CRegex re;
  const std::int64_t count = re.ExecuteGlobal(pattern, searchText);
  Log(u"符号表現の検索箇所は、" + IntToStr(count) + u"箇所だった。");
  for (std::int64_t i = 0; i < count; ++i) {
    Hit hit{re.MatchFirstIndex(i), re.MatchLength(i), re.MatchValue(i)};
    Log(IntToStr(i) + u"番目のマッチ文字列(myMatch->Value)として、「" + hit.Value +
        u"」が検索された。");
    HandleHit(searchText, pass, std::move(hit), state);
    state.Progress.SetText(u"符号を検索中です（" + IntToStr(i) + u"）...");
    state.Progress.SetPos(static_cast<std::int64_t>(static_cast<double>(i) * 100.0 /
                                                    static_cast<double>(count)) +
                          100 * pass);
  }
  state.Progress.SetText(u"検索を終了しています...");
  state.Progress.SetPos(200);
  platform::PauseForRepaint(kPassPauseMs);
}

void FugouTableBuilder::HandleHit(const std::u16string& searchText, int pass, Hit hit,
                                  PassState& state) {
  const std::int64_t p = hit.P;
  std::int64_t L = hit.L;
  const std::u16string numeralText = hit.Value.substr(1);
  const bool single = IsSingleFugou(numeralText);
  if (single && pass == 1) return;  // single numerals belong to the first pass
  if (!single) {
    Log(u"複数符号表現が検索されたので、NotFugouButElmの削除を試みる");
    const std::u16string stripped = EdeStripNotFugouButElm(Patterns, numeralText);
    if (Length(stripped) < L - 1) {
      hit.Value = hit.Value.substr(0, 1) + stripped;
      L = Length(stripped) + 1;
      Log(u"NotFugouButElmが存在し、実際に削除された。削除後のマッチ文字列は、「" + hit.Value +
          u"」になった。");
    }
  }
  const std::int64_t n = L - 1;

  std::u16string picked = Cut(searchText, p - kContext, p + L);
  const std::u16string after = Cut(searchText, p + L, p + L + kAfter);
  Log(u"検索箇所周囲の文字列は、｛" + picked + u"●" + after + u"｝");
  std::u16string deleted;

  if (kakkoDel_) {
    Log(u"カッコ書きの飛ばしオプションが設定されている。");
    const std::u16string picked2 = Cut(searchText, p - kBracketContext, p + L);
    const BracketCut cut = RemoveBracketNearNumeral(picked, picked2, n);
    if (cut.DeletedKakko.empty()) {
      Log(u"→カッコが見つからなかった。");
    } else {
      Log(u"→カッコが見つかった。検索箇所周囲の文字列から暫定的にカッコを削除すると、｛" + cut.Text +
          u"●" + after + u"｝");
      BstrTriple trial;
      EdeDetect(Patterns, trial, cut.Text, n, after, false);
      Log(u"→→EDE認識したところ、認識結果は、要素名「" + trial.First + u"」、符号「" + trial.Second +
          u"」");
      const std::u16string head = u"　　当初の結果「" + hit.Value +
                                  u"」に含まれる符号の長さと、EDE認識で得られた符号「" +
                                  trial.Second;
      if (hit.Value.size() == trial.Second.size() + 1) {
        Log(head + u"」の長さが一致していた。");
        picked = cut.Text;
        deleted = cut.DeletedKakko;
      } else {
        Log(head + u"」の長さが一致していなかった。暫定的にカッコを削除したものは使わない。");
      }
    }
  }

  BstrTriple recognised;
  EdeDetect(Patterns, recognised, picked, n, after, false);
  const std::u16string& element = recognised.First;
  const std::u16string& fugou = recognised.Second;
  Log(u"PickedStrからEDE認識した。結果は、要素名「" + element + u"」、符号「" + fugou +
      u"」、DeletedKakkoは「" + deleted + u"」");
  if (element.empty() || fugou.empty() || element == u"段落番号") return;
  Log(u"要素名と符号が空文字でなく、要素名も「段落番号」ではなかった。");
  if (!state.SeenPairs.insert(element + fugou).second) return;
  Log(u"初めての要素名と符号の組合せだった。追加する。");

  FugouEntry entry;
  entry.Element = deleted.empty() ? element : element + deleted;
  entry.Fugou = fugou;
  entry.Rest = recognised.Third;
  entry.Expression = recognised.Wrap(deleted);
  // The element name ends right in front of the numeral, or of the bracket
  // when one was removed.
  entry.Position = p + 1 - Length(deleted) - Length(element);

  const ReportLine line = CutReportLine(*this, searchText, p, L, element, fugou, deleted, entry);
  entry.EFLeft = line.EFLeft;
  entry.EFRight = line.EFRight;

  const std::u16string& expression = entry.Expression;
  if (!line.Left.empty() && state.SeenExpressions.AnyContains(expression) &&
      state.SeenExpressionSet.count(expression) == 0) {
    for (std::uint64_t k = 1; k <= line.Left.size(); ++k) {
      const std::u16string candidate = Right(line.Left, k) + expression;
      if (!state.SeenExpressions.AnyContains(candidate)) {
        jumpText_ += u"【" + line.Gothic + u"】" + candidate + u"【\\mc" +
                     IntToStr(static_cast<std::int64_t>(k)) + u"】";
        break;
      }
    }
  }
  state.SeenExpressions.Add(expression);
  state.SeenExpressionSet.insert(expression);

  entry.IsSingle = IsSingleFugou(fugou);
  entry.Disabled = false;
  Log(u"◆１行分の出力結果は；" + entry.EFLeft + u"■【" + entry.Element + entry.Fugou + u"】■" +
      entry.EFRight);
  const std::int64_t index = AppendEntry(entry);
  const BstrList singles = SplitFugou(fugou);
  for (std::int64_t k = 0; k < singles.Count(); ++k) lines_.AddEntry(singles.ItemAt(k), index);

  if (line.Gothic != expression) {
    jumpText_ += u"【" + line.Gothic + u"】" + expression + u"【\\mc0】";
  }
}
