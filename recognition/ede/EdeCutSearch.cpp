#include "recognition/ede/EdeCutSearch.h"

#include <algorithm>
#include <vector>

#include "foundation/strings/StringOps.h"

namespace {

constexpr std::int64_t kMarkerLength = 4;

std::int64_t Length(std::u16string_view s) { return static_cast<std::int64_t>(s.size()); }

// Length of `s` once every marker is taken out, as the engine has always
// counted it (openings first, then closings).
std::int64_t UnmarkedLength(std::u16string s) {
  ReplaceAll(s, kEdeOpenMarker, u"");
  ReplaceAll(s, kEdeCloseMarker, u"");
  return Length(s);
}

}  // namespace

// Answers "does the cut pattern match the first l characters of the marked
// text, closing markers removed?" for l going down.
class EdeCutPrefixTester {
 public:
  EdeCutPrefixTester(EdeCutSearch& search, const std::u16string& marked, CRegex& re)
      : search_(search), marked_(marked), re_(re) {
    // The text with every closing marker removed, and where those markers
    // stood. The marker cannot overlap itself, so the markers removed from a
    // prefix are exactly those that lie wholly inside it.
    const std::u16string_view view(marked_);
    std::size_t from = 0;
    for (std::size_t at = view.find(kEdeCloseMarker); at != std::u16string_view::npos;
         at = view.find(kEdeCloseMarker, from)) {
      unmarked_.append(view.substr(from, at - from));
      closings_.push_back(static_cast<std::int64_t>(at));
      from = at + kEdeCloseMarker.size();
    }
    unmarked_.append(view.substr(from));
    nul_ = Length(std::u16string_view(unmarked_).substr(0, unmarked_.find(u'\0')));
    // A high surrogate that no low one follows: the library reads it with
    // the unit after it as one character, and where a match can begin and
    // end is its own affair there. Such a text is asked without the filters.
    for (std::int64_t i = 0; i < nul_; ++i) {
      const char16_t c = unmarked_[static_cast<std::size_t>(i)];
      if (c >= 0xD800 && c <= 0xDBFF &&
          (i + 1 == nul_ || unmarked_[static_cast<std::size_t>(i + 1)] < 0xDC00 ||
           unmarked_[static_cast<std::size_t>(i + 1)] > 0xDFFF)) {
        filtered_ = false;
        break;
      }
    }

    if (!search_.shape_) return;
    const std::u16string_view searched = std::u16string_view(unmarked_).substr(0, static_cast<std::size_t>(nul_));
    const bool lineFeeds = searched.find(u'\n') != std::u16string_view::npos;
    fast_ = !(search_.shape_->looksAhead && lineFeeds);
    if (!fast_) return;
    // A match that ends before a line feed at q does not depend on what
    // follows the line feed, so it is found once, as a match ending at q.
    for (std::size_t q = searched.find(u'\n'); q != std::u16string_view::npos; q = searched.find(u'\n', q + 1)) {
      if (EndsAt(static_cast<std::int64_t>(q))) {
        firstLineFeedMatch_ = static_cast<std::int64_t>(q);
        break;
      }
    }
  }

  // l goes down from call to call.
  bool Matches(std::int64_t l) {
    while (!closings_.empty() && closings_.back() >= l) closings_.pop_back();
    const bool cutsMarker = !closings_.empty() && closings_.back() + kMarkerLength > l;
    if (!fast_ || cutsMarker) {
      std::u16string candidate = marked_.substr(0, static_cast<std::size_t>(l));
      ReplaceAll(candidate, kEdeCloseMarker, u"");
      return re_.Test(search_.literal_, candidate);
    }
    const std::int64_t m = std::min(l - kMarkerLength * static_cast<std::int64_t>(closings_.size()), nul_);
    return (firstLineFeedMatch_ >= 0 && firstLineFeedMatch_ < m) || EndsAt(m);
  }

 private:
  // Does a match of the pattern end at m, in the first m units of the
  // unmarked text? A match ends with a character its last pieces take.
  bool EndsAt(std::int64_t m) {
    if (!search_.ends_ || !filtered_) return re_.TestPrefix(*search_.atEnd_, unmarked_, m);
    if (m == 0) return false;  // no match is empty
    // A surrogate may belong to a pair that a piece takes whole: asked.
    if (!IsSurrogate(unmarked_[static_cast<std::size_t>(m - 1)]) &&
        search_.ends_->last.MatchLengthAt(re_, unmarked_, m - 1) <= 0)
      return false;
    if (!search_.bound_) return re_.TestPrefix(*search_.atEnd_, unmarked_, m);
    // A match ending at m begins no further back than the bound, takes every
    // character from where it begins to m, and begins with a character it
    // can begin with: only there is it asked, in the order the search would
    // ask (which a stop of the library ends).
    const std::u16string_view prefix = std::u16string_view(unmarked_).substr(0, static_cast<std::size_t>(m));
    std::int64_t from = m;  // [from, m) holds only characters a match can take
    const std::int64_t furthest = std::max<std::int64_t>(0, m - *search_.bound_);
    while (from > furthest && (IsSurrogate(prefix[static_cast<std::size_t>(from - 1)]) ||
                               search_.ends_->any.MatchLengthAt(re_, prefix, from - 1) > 0))
      --from;
    for (std::int64_t at = from; at < m; ++at) {
      const char16_t c = prefix[static_cast<std::size_t>(at)];
      if (IsSurrogate(c)) {
        // The search never begins inside a pair.
        if (c >= 0xDC00 && at > 0 && prefix[static_cast<std::size_t>(at - 1)] >= 0xD800 &&
            prefix[static_cast<std::size_t>(at - 1)] <= 0xDBFF)
          continue;
      } else if (search_.ends_->first.MatchLengthAt(re_, prefix, at) <= 0) {
        continue;
      }
      const std::int64_t r = re_.AnchoredMatchAt(*search_.atEnd_, prefix, at);
      if (r != CRegex::kNoMatchAt) return r >= 0;
    }
    return false;
  }

  static bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

  EdeCutSearch& search_;
  const std::u16string& marked_;
  CRegex& re_;
  std::u16string unmarked_;              // closing markers removed
  std::vector<std::int64_t> closings_;   // where closing markers start in marked_, ascending
  std::int64_t nul_ = 0;                 // where the tested texts end at the latest
  bool fast_ = false;
  bool filtered_ = true;                 // the text lets the places be filtered
  std::int64_t firstLineFeedMatch_ = -1;
};

EdeCutSearch::EdeCutSearch(const std::u16string& cutPattern) : pattern_(cutPattern), literal_(cutPattern) {
  std::optional<LineEndShape> shape = LineEndAnchoredShape(pattern_);
  if (!shape) return;
  const std::u16string atEnd = u"(?:" + pattern_ + u")\\z";
  // Wrapped, a pattern that compiles compiles still; should it not, the
  // places are asked literally. A pattern that does not compile cuts
  // nothing either way.
  if (!CRegex::CheckRegexSyntax(atEnd).empty() && CRegex::CheckRegexSyntax(pattern_).empty()) return;
  shape_ = shape;
  atEnd_.emplace(atEnd);
  if (!atEnd_->Compiled()) return;
  if (const std::optional<MatchEnds> ends = MatchEndsShape(pattern_)) {
    ends_.emplace(CharacterMemo(ends->first), CharacterMemo(ends->last), CharacterMemo(ends->any));
    if (!ends_->first.Compiled() || !ends_->last.Compiled() || !ends_->any.Compiled()) ends_.reset();
  }
  if (const std::optional<BoundedLength> bounded = BoundedLengthShape(pattern_)) {
    bound_ = static_cast<std::int64_t>(bounded->maxUnits);
  }
}

std::int64_t EdeCutSearch::Find(const std::u16string& marked, CRegex& re) {
  EdeCutPrefixTester tester(*this, marked, re);
  const std::u16string_view view(marked);
  std::int64_t l = Length(marked);
  bool inside = false;
  while (l > 0) {
    const std::int64_t tailStart = std::max<std::int64_t>(0, l - kMarkerLength);
    const std::u16string_view tail4 = view.substr(static_cast<std::size_t>(tailStart),
                                                  static_cast<std::size_t>(l - tailStart));
    if (tail4 == kEdeCloseMarker) {
      inside = true;
      l -= kMarkerLength - 1;
    } else if (!inside && tester.Matches(l)) {
      return UnmarkedLength(marked.substr(0, static_cast<std::size_t>(l)));
    }
    if (tail4 == kEdeOpenMarker) {
      inside = false;
      l -= kMarkerLength - 1;
    }
    --l;
  }
  return 0;
}

std::int64_t EdeFindCut(const std::u16string& marked, const std::u16string& cutPattern) {
  EdeCutSearch search(cutPattern);
  CRegex re;
  return search.Find(marked, re);
}
