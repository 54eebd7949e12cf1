// normaldrive/drives/HitStartMatches.cpp - the normal drive's hits, each place matched once per run and its answer kept across the drive's restarts.
#include "normaldrive/drives/HitStartMatches.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "foundation/regex/PatternShape.h"
#include "foundation/regex/Regex.h"

namespace {

constexpr char16_t kParagraphBreak = u'\r';
constexpr char16_t kOpeningBracket = u'【';

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

HitStartMatches::HitStartMatches(std::u16string source) : finder_(std::move(source)) {}

void HitStartMatches::ForgetAll() {
  for (StartMatch& k : kept_) k = StartMatch();
  matches_.clear();
  lastKept_ = false;
  crBarrier_ = true;
  bracketBarrier_ = true;
}

void HitStartMatches::Forget(std::int64_t place) {
  const auto it = std::lower_bound(starts_.begin(), starts_.end(), place);
  if (it != starts_.end() && *it == place) kept_[static_cast<std::size_t>(it - starts_.begin())] = StartMatch();
}

// Adds the places of the texts new since the last round; an answer kept at
// such a place is forgotten (a new entry of the pattern begins there).
void HitStartMatches::AddTexts(const std::vector<std::u16string>& texts) {
  std::vector<std::pair<std::int64_t, std::size_t>> found;  // place, length
  for (std::size_t t = textsSeen_; t < texts.size(); ++t) {
    if (texts[t].empty()) {
      // An empty alternative may match anywhere: nothing kept is sure.
      ForgetAll();
      continue;
    }
    for (const std::int64_t p : finder_.Occurrences(texts[t])) found.emplace_back(p, texts[t].size());
  }
  textsSeen_ = texts.size();
  if (found.empty()) return;
  std::sort(found.begin(), found.end());

  std::vector<std::int64_t> starts;
  std::vector<std::size_t> shortest;
  std::vector<StartMatch> kept;
  starts.reserve(starts_.size() + found.size());
  shortest.reserve(starts.capacity());
  kept.reserve(starts.capacity());
  std::size_t i = 0, j = 0;
  while (i < starts_.size() || j < found.size()) {
    if (j == found.size() || (i < starts_.size() && starts_[i] < found[j].first)) {
      starts.push_back(starts_[i]);
      shortest.push_back(shortest_[i]);
      kept.push_back(kept_[i]);
      ++i;
      continue;
    }
    const std::int64_t p = found[j].first;
    std::size_t len = SIZE_MAX;
    if (i < starts_.size() && starts_[i] == p) len = shortest_[i++];
    for (; j < found.size() && found[j].first == p; ++j) len = std::min(len, found[j].second);
    starts.push_back(p);
    shortest.push_back(len);
    kept.emplace_back();  // unknown: asked afresh
  }
  starts_.swap(starts);
  shortest_.swap(shortest);
  kept_.swap(kept);
}

// Forgets the answers at every place from which a chain of leading parts
// leads to where a new one begins: the group in front of the word repeats,
// so a new entry is tried at the end of every such chain.
void HitStartMatches::ForgetChains(const std::vector<std::u16string>& leading) {
  if (leadingSeen_ >= leading.size()) return;
  const std::u16string& text = finder_.Text();
  std::vector<std::int64_t> work;
  for (std::size_t t = leadingSeen_; t < leading.size(); ++t) {
    if (leading[t].empty()) continue;
    const std::vector<std::int64_t> at = finder_.Occurrences(leading[t]);
    work.insert(work.end(), at.begin(), at.end());
  }
  leadingSeen_ = leading.size();
  std::vector<std::int64_t> seen(work);
  std::sort(seen.begin(), seen.end());
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  while (!work.empty()) {
    const std::int64_t c = work.back();
    work.pop_back();
    Forget(c);
    for (const std::u16string& s : leading) {
      const std::int64_t from = c - static_cast<std::int64_t>(s.size());
      if (s.empty() || from < 0 ||
          std::u16string_view(text).substr(static_cast<std::size_t>(from), s.size()) != s)
        continue;
      const auto it = std::lower_bound(seen.begin(), seen.end(), from);
      if (it != seen.end() && *it == from) continue;
      seen.insert(it, from);
      work.push_back(from);
    }
  }
}

// The text now ends at `end`: the answers at places behind the last unit in
// front of it that no pattern of the kept answers can step over may change.
void HitStartMatches::ForgetBehindLastBarrier(std::size_t end) {
  const std::u16string& text = finder_.Text();
  std::int64_t barrier = -1;
  if (crBarrier_ || bracketBarrier_) {
    for (std::size_t b = std::min(end, text.size()); b-- > 0;) {
      const char16_t c = text[b];
      if (((c == kParagraphBreak && crBarrier_) || (c == kOpeningBracket && bracketBarrier_)) &&
          (b == 0 || !IsHighSurrogate(text[b - 1]))) {
        barrier = static_cast<std::int64_t>(b);
        break;
      }
    }
  }
  for (auto it = std::upper_bound(starts_.begin(), starts_.end(), barrier); it != starts_.end(); ++it)
    kept_[static_cast<std::size_t>(it - starts_.begin())] = StartMatch();
}

const std::vector<const MatchSet*>& HitStartMatches::Search(const std::u16string& pattern,
                                                            const std::vector<std::u16string>& texts,
                                                            const std::vector<std::u16string>& leading,
                                                            std::size_t limit, std::size_t end, bool keep,
                                                            bool& aborted) {
  const PreparedPattern prepared(pattern);
  // A kept match holds the groups of the pattern it was found with: once
  // the already-found part opens the pattern with groups of its own, the
  // matches must be asked again to hold them.
  if (!keep || !lastKept_ || prepared.CaptureGroups() != lastGroups_) ForgetAll();
  lastGroups_ = prepared.CaptureGroups();
  AddTexts(texts);
  ForgetChains(leading);
  if (end < lastEnd_) ForgetBehindLastBarrier(end);
  lastEnd_ = end;

  // A place where no text of the run fits in front of the limit is none that
  // the search tries: no match can begin there.
  for (std::size_t i = 0; i < starts_.size(); ++i) {
    if (kept_[i].outcome == StartMatch::Outcome::kUnknown &&
        static_cast<std::size_t>(starts_[i]) + shortest_[i] > limit)
      kept_[i].outcome = StartMatch::Outcome::kNone;
  }

  CRegex re;
  asked_ += re.ExecuteGlobalAtKeptStarts(prepared, std::u16string_view(finder_.Text()).substr(0, end), starts_,
                                         kept_, matches_, hitIndexes_);
  aborted = re.SearchAborted();
  hits_.clear();
  for (const std::size_t i : hitIndexes_) hits_.push_back(&matches_[i]);

  if (!prepared.Compiled()) {
    // Nothing was asked; the next pattern's answers are not this one's.
    ForgetAll();
    return hits_;
  }
  lastKept_ = keep;
  crBarrier_ = crBarrier_ && !PatternMayConsume(pattern, kParagraphBreak);
  bracketBarrier_ = bracketBarrier_ && !PatternMayConsume(pattern, kOpeningBracket);
  return hits_;
}
