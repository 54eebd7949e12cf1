// claims/wording/NounPhraseReplacement.cpp - a claim's noun phrases replaced by the embodiment's element names and numerals.
#include <vector>

#include "foundation/strings/StringOps.h"
#include "foundation/ui/Progress.h"
#include "claims/wording/ClaimWording.h"
#include "recognition/ede/EdeNounPhraseFinder.h"
#include "recognition/ede/ParaphraseFinder.h"

namespace {

// Closes the progress window however the replacement ends.
class OpenProgress {
 public:
  OpenProgress() { window_.Create(); }
  ~OpenProgress() { window_.DestroyWindow(); }
  OpenProgress(const OpenProgress&) = delete;
  OpenProgress& operator=(const OpenProgress&) = delete;
  CProgress& Get() { return window_; }

 private:
  CProgress window_;
};

// Nothing, the one candidate, or a choice template of all of them that an
// activation later resolves by letting the user pick.
std::u16string ExpressionOf(const TermPairList& pairs) {
  if (pairs.Count() == 0) return u"";
  if (pairs.Count() == 1) return pairs.GetAt(0).First + pairs.GetAt(0).Second;
  std::u16string out = u"■《";
  for (std::int64_t i = 0; i < pairs.Count(); ++i) {
    if (i > 0) out += u"｜";
    out += pairs.GetAt(i).First + pairs.GetAt(i).Second;
  }
  return out + u"》■";
}

}  // namespace

std::u16string ClaimWording::ReplaceNounPhrases(const std::u16string& text, BstrList& missing) const {
  OpenProgress progress;
  return ReplaceNounPhrases(text, missing, progress.Get());
}

std::u16string ClaimWording::ReplaceNounPhrases(const std::u16string& text, BstrList& missing,
                                                CProgress& progress) const {
  progress.ClearText();
  progress.SetText(u"請求項から名詞的な語句を検出しています...");
  progress.SetPos(10);

  EdeNounPhraseFinder phrases;
  phrases.SetPatterns(Ede);
  phrases.SetProgress(&progress);
  phrases.SetLog(log_);
  phrases.FindNounPhrases(text);
  progress.SetText(u"検出完了");
  const std::vector<EdeNounPhrase> found = phrases.GetResultList();
  const auto n = static_cast<std::int64_t>(found.size());

  // Each phrase's candidates come from its own search only: the finder
  // starts every search afresh.
  ParaphraseFinder paraphrases;
  paraphrases.SetPatterns(Ede);
  BstrList searched;
  BstrList expressions;
  for (std::int64_t j = 0; j < n; ++j) {
    const std::u16string& phrase = found[static_cast<std::size_t>(j)].Phrase;
    progress.SetText(u"対応表現検出；「" + phrase + u"」...");
    progress.SetPos(j * 70 / n + 10);
    if (searched.Contains(phrase)) continue;
    paraphrases.Detect(phrase, *embodiment_);
    searched.Add(phrase);
    expressions.Add(ExpressionOf(paraphrases.GetResults()));
  }

  std::u16string out;
  if (found.empty()) {
    out = text;
  } else {
    std::int64_t done = 0;  // the last 1-based position already handled
    for (const EdeNounPhrase& record : found) {
      progress.SetText(u"表現を置き換えています...");
      progress.SetPos(90);
      if (record.Start > done + 1) out += Mid(text, done + 1, static_cast<std::uint64_t>(record.Start - done - 1));
      const std::u16string& expression = expressions.ItemAt(searched.IndexOf(record.Phrase));
      // Without an expression the phrase stays as written, with the
      // demonstrative (前記, 当該) that its span begins with.
      const std::int64_t span = record.End - record.Start + 1;
      if (!expression.empty()) {
        out += expression;
      } else {
        out += span > 0 ? Mid(text, record.Start, static_cast<std::uint64_t>(span)) : record.Phrase;
      }
      done = record.End;
    }
    if (done < static_cast<std::int64_t>(text.size())) out += Mid(text, done + 1, 0);
  }

  for (std::int64_t i = 0; i < searched.Count(); ++i) {
    if (expressions.ItemAt(i).empty() && !missing.Contains(searched.ItemAt(i))) missing.Add(searched.ItemAt(i));
  }
  return out;
}
