// recognition/ede/ClaimTermCorrespondence.cpp - the phrase walk, the numeral groups and their order.
#include "recognition/ede/ClaimTermCorrespondence.h"

#include <vector>

#include "foundation/strings/Numbers.h"
#include "foundation/ui/Progress.h"
#include "recognition/ede/ClaimTermPairList.h"
#include "recognition/ede/EdeNounPhraseFinder.h"
#include "recognition/ede/ParaphraseFinder.h"

// Maps the noun-like phrases of the claims to the numerals they carry in the embodiment. One
// finder yields the phrases in text order, a second one searches the embodiment for each distinct
// phrase, and every hit becomes a line in the block of its numeral. Blocks are collected in order
// of discovery and put in numeral order only when the report is assembled.
const std::u16string& ClaimTermCorrespondence::EmptyText() {
  // A function static outlives the checkers, so the default EmbodimentText pointer can be
  // dereferenced before SetEmbodimentText is called.
  static const std::u16string empty;
  return empty;
}

namespace {

/// Destroys the progress window however the check ends.
class ProgressWindow {
 public:
  ProgressWindow() {
    window_.Create();
    window_.ClearText();
    window_.SetText(u"請求項から名詞的な語句を検出しています...");
    window_.SetPos(10);
  }
  ~ProgressWindow() { window_.DestroyWindow(); }
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;
  CProgress& Get() { return window_; }

 private:
  CProgress window_;
};

void AppendLine(std::u16string& block, const std::u16string& line) {
  // The break goes between lines, never behind the last, so a caller can join the blocks with its
  // own separator.
  if (!block.empty()) block += u"\r";
  block += line;
}

}  // namespace

BstrList DetectClaimTermCorrespondence(const ClaimTermCorrespondence& checker, BstrList& result,
                                       const std::u16string& claimsText) {
  EdeNounPhraseFinder phrases;
  phrases.SetPatterns(checker.Patterns);
  ProgressWindow progress;
  phrases.SetProgress(&progress.Get());
  phrases.FindNounPhrases(claimsText);
  const std::vector<EdeNounPhrase> found = phrases.GetResultList();
  const std::int64_t n = static_cast<std::int64_t>(found.size());

  ParaphraseFinder paraphrases;
  paraphrases.SetPatterns(checker.Patterns);
  BstrList handled;
  TermPairList groups;
  BstrList numerals;
  std::vector<std::u16string> blocks;
  std::u16string notFound;

  for (std::int64_t i = 0; i < n; ++i) {
    const std::u16string& term = found[static_cast<std::size_t>(i)].Phrase;
    progress.Get().SetText(u"対応表現検出；「" + term + u"」...");
    // Runs from 10 to just below 80: four phrases give 10, 27, 45 and 62. With no phrases the loop
    // body, and so the division by n, is not reached.
    progress.Get().SetPos(i * 70 / n + 10);
    if (handled.Contains(term)) continue;
    paraphrases.SetLog(checker.Log);
    paraphrases.Detect(term, *checker.EmbodimentText);
    const TermPairList pairs = paraphrases.GetResults();
    if (pairs.Count() == 0) {
      AppendLine(notFound, u"　■　■不明■（" + term + u"）");
    } else {
      for (std::int64_t j = 0; j < pairs.Count(); ++j) {
        const TermPair pair = pairs.GetAt(j);
        // A new numeral enters groups, numerals and blocks together. numerals and blocks must stay
        // index for index, because lines are filed through IndexOf.
        if (!groups.ContainsFirst(pair.Second)) {
          groups.Add({pair.Second, u""});
          numerals.Add(pair.Second);
          blocks.emplace_back();
        }
        std::u16string line = u"　" + pair.Second + u"　" + pair.First;
        if (pair.First != term) line += u"（" + term + u"）";
        AppendLine(blocks[static_cast<std::size_t>(numerals.IndexOf(pair.Second))], line);
      }
    }
    handled.Add(term);
  }

  // Fills the Seconds left empty above. Sorting reorders groups alone; First still holds the
  // numeral, which leads back to its block.
  groups.SetNumeralSortKeys(checker.Patterns.GetDashPtn());
  groups.Sort();
  result.Clear();
  if (!notFound.empty()) result.Add(notFound);
  for (std::int64_t g = 0; g < groups.Count(); ++g)
    result.Add(blocks[static_cast<std::size_t>(numerals.IndexOf(groups.GetAt(g).First))]);
  return result;
}
