#include "recognition/ede/EdeNounPhraseFinder.h"

#include <algorithm>
#include <utility>

#include "foundation/log/InternalLog.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/BstrTriple.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/Progress.h"
#include "recognition/ede/EdeMatchHelpers.h"
#include "recognition/ede/EdeRecognize.h"

namespace {

// A particle or conjunction after a noun-like phrase. It is tried at each
// position of the walk: a run found further on is never taken for one at the
// current position.
constexpr char16_t kTriggerPattern[] =
    u"(?:から|まで|より|及び|並びに|又は|若しくは|ごと|以上|以下|[がのにとをはでへも、。])+";
// A demonstrative directly in front of a phrase.
constexpr char16_t kDemonstrativePattern[] =
    u"(([前上][記述](?:の|した)?)|([後下][記述](?:の|する)?)|(?:当?該|この))$";
// Names whose ending is part of the word.
constexpr char16_t kKeptWholePattern[] = u"^(?:形状|.*空間)$";
// Endings that are cut off a name.
constexpr char16_t kTrailingPattern[] =
    u"(?:状|側|形|内|[^時]間|毎|同士|自身|自体|以上|以下|未満|以外)$";
// Phrases that are never registered.
constexpr char16_t kProhibitedPattern[] =
    u"^(こ|ま|一項|記載|特徴|一部|[前後左右一他内外]|そ|回|方|長方|又|平行|反対|状|士|際|更|間|備え|.*ん|.*可能|.*的)$";
// The numeral put behind the text in front of a trigger.
constexpr char16_t kDummyNumeral[] = u"１";
// The longest demonstrative is four characters; the search in front of a
// phrase looks at this many.
constexpr size_t kDemonstrativeWindow = 16;

struct Trigger {
  std::int64_t start = 0;  // 1-based
  std::u16string text;
};

// Every trigger the walk stops at, in order. The walk looks from position 2
// on and continues behind each trigger; a search for all non-overlapping runs
// from position 2 on stops at exactly the same places.
std::vector<Trigger> FindTriggers(const std::u16string& text) {
  std::vector<Trigger> triggers;
  if (text.size() < 2) return triggers;
  CRegex re;
  const std::int64_t count = re.ExecuteGlobal(kTriggerPattern, text.substr(1));
  triggers.reserve(static_cast<size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    triggers.push_back({re.MatchFirstIndex(i) + 2, re.MatchValue(i)});
  }
  return triggers;
}

// The demonstrative that ends directly in front of position `start` (1-based).
std::u16string DemonstrativeBefore(const std::u16string& text, std::int64_t start) {
  std::u16string before = Left(text, static_cast<std::uint64_t>(std::max<std::int64_t>(start - 1, 0)));
  before = Right(before, kDemonstrativeWindow);
  // "$" would also match in front of a line feed; only the end counts here.
  const size_t lf = before.rfind(u'\n');
  if (lf != std::u16string::npos) before.erase(0, lf + 1);
  return RegexFirstMatchText(before, kDemonstrativePattern, false);
}

// What the log shows around a trigger at `i` (1-based): up to 30 characters
// in front of it, the trigger in ≪≪ ≫≫, then the text behind it up to 15
// characters with the trigger; paragraph marks shown as "｜".
std::u16string TriggerContext(const std::u16string& text, std::int64_t i, const std::u16string& m) {
  const std::u16string before = Right(Left(text, static_cast<std::uint64_t>(i - 1)), 30);
  const std::int64_t afterLength = 15 - static_cast<std::int64_t>(m.size());
  std::u16string after;
  if (afterLength > 0) after = Mid(text, i + static_cast<std::int64_t>(m.size()), afterLength);
  std::u16string context = before + u"≪≪" + m + u"≫≫" + after;
  ReplaceAll(context, u"\r", u"｜");
  return context;
}

}  // namespace

void EdeNounPhraseFinder::Log(const std::u16string& text) {
  if (log_ != nullptr) log_->Add(text);
}

void EdeNounPhraseFinder::SetPatterns(EdePatternSet patterns) { patterns_ = std::move(patterns); }

std::int64_t EdeNounPhraseFinder::FindNounPhrases(const std::u16string& text) {
  Results.clear();
  std::vector<EdePhraseCandidate> candidates;
  std::int64_t registered = 0;  // every registration, also of finds excluded later
  CRegex re;
  if (log_ != nullptr) {
    Log(u"SearchSourceTextの内容；｛" + text + u"｝");
    Log(u"SearchSourceTextの長さ；" + IntToStr(static_cast<std::int64_t>(text.size())));
  }
  // The walk visits every position except those inside a trigger; only the
  // log shows the positions without one.
  std::int64_t walked = 1;
  auto logWalkUpTo = [&](std::int64_t end) {
    if (log_ == nullptr) return;
    for (; walked < end; ++walked) Log(u"・" + IntToStr(walked) + u"文字目");
  };

  for (const Trigger& trigger : FindTriggers(text)) {
    const std::int64_t i = trigger.start;
    const std::u16string& m = trigger.text;
    logWalkUpTo(i + 1);
    walked = i + static_cast<std::int64_t>(m.size());
    Log(u"◎" + IntToStr(i) + u"文字目でトリガ文字列「" + m + u"」を検出、周囲の文字列は｛" +
        (log_ != nullptr ? TriggerContext(text, i, m) : std::u16string()) + u"｝");
    EdePhraseCandidate cand;
    cand.TriggerStart = i;
    cand.TriggerEnd = i - 1 + static_cast<std::int64_t>(m.size());
    cand.Trigger = m;

    // The paragraph in front of the trigger, with the dummy numeral behind it.
    std::u16string target = text.substr(0, static_cast<size_t>(i - 1));
    const size_t cr = target.rfind(u'\r');
    if (cr != std::u16string::npos) target.erase(0, cr + 1);
    target += kDummyNumeral;
    Log(u"ダミー文字を付加してEDE認識する対象の文字列は「" + target + u"」");

    BstrTriple found;
    EdeDetect(patterns_, found, target, 1, m, true);
    const std::u16string& name = found.First;
    if (name.empty() || found.Second != kDummyNumeral) {
      Log(u"EDEにより、名詞的な語句を検出できなかった（検出結果「" + name + u"」、符号「" + found.Second +
          u"」）");
      continue;
    }
    Log(u"EDEにより、名詞的な語句「" + name + u"」を検出した");
    if (re.TestRaw(kProhibitedPattern, name)) {
      Log(u"「" + name + u"」は禁止パターンに該当したので、登録を中止");
      continue;
    }

    cand.Phrase = name;
    cand.Start = i - static_cast<std::int64_t>(name.size());
    cand.End = i - 1;
    const std::u16string demonstrative = DemonstrativeBefore(text, cand.Start);
    if (!demonstrative.empty()) {
      cand.Demonstrative = demonstrative;
      cand.Start -= static_cast<std::int64_t>(demonstrative.size());
    }
    if (!re.TestRaw(kKeptWholePattern, name)) {
      const std::u16string tail = RegexFirstMatchText(name, kTrailingPattern, false);
      if (!tail.empty()) {
        Log(u"検出した名詞的な語句「" + name + u"」は、削除すべき末尾文字「" + tail +
            u"」を含んでいたので、削る");
        cand.Phrase = DropRight(name, tail.size());
        if (re.TestRaw(kProhibitedPattern, cand.Phrase)) {
          Log(u"削った結果、「" + cand.Phrase + u"」は禁止パターンに該当したので、登録を中止");
          continue;
        }
        cand.RemovedTail = tail;
        cand.End -= static_cast<std::int64_t>(tail.size());
        Log(u"削って修正；「" + cand.Phrase + u"」");
      }
    }
    if (!cand.Phrase.empty()) {
      ++registered;
      Log(u"　　■■「" + cand.Phrase + u"」を登録した");
      if (progress_ != nullptr) {
        progress_->SetText(u"検出(" + IntToStr(registered) + u")；" + cand.Phrase + u"...");
      }
    }
    candidates.push_back(std::move(cand));
  }
  logWalkUpTo(static_cast<std::int64_t>(text.size()) + 1);

  // Overlap pass: a phrase whose span reaches back over earlier triggers
  // excludes the candidates of those triggers.
  for (size_t u = candidates.size(); u-- > 0;) {
    if (candidates[u].Excluded || candidates[u].Phrase.empty()) continue;
    for (size_t v = u; v-- > 0;) {
      if (candidates[v].Excluded) continue;
      if (candidates[v].TriggerStart < candidates[u].Start) break;
      candidates[v].Excluded = true;
    }
  }

  for (const EdePhraseCandidate& cand : candidates) {
    if (cand.Excluded || cand.Phrase.empty()) continue;
    Results.push_back({cand.Phrase, cand.Demonstrative, cand.RemovedTail, cand.Start, cand.End});
  }
  return static_cast<std::int64_t>(Results.size());
}
