#include "recognition/ede/EdeCutSearch.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "foundation/regex/PatternShape.h"
#include "foundation/regex/Regex.h"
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

// Answers "does the cut pattern match the first l characters of the marked
// text, closing markers removed?" for l going down.
class PrefixTester {
 public:
  PrefixTester(const std::u16string& marked, const std::u16string& pattern)
      : marked_(marked), pattern_(pattern) {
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

    const std::optional<LineEndShape> shape = LineEndAnchoredShape(pattern_);
    const std::u16string_view searched = std::u16string_view(unmarked_).substr(0, static_cast<std::size_t>(nul_));
    const bool lineFeeds = searched.find(u'\n') != std::u16string_view::npos;
    fast_ = shape.has_value() && !(shape->looksAhead && lineFeeds);
    if (!fast_) return;
    atEnd_ = u"(?:" + pattern_ + u")\\z";
    // Wrapped, a pattern that compiles compiles still; should it not, the
    // places are asked literally.
    fast_ = CRegex::CheckRegexSyntax(atEnd_).empty() || !CRegex::CheckRegexSyntax(pattern_).empty();
    if (!fast_) return;
    atEndPattern_.emplace(atEnd_);
    // A match that ends before a line feed at q does not depend on what
    // follows the line feed, so it is found once, as a match ending at q.
    for (std::size_t q = searched.find(u'\n'); q != std::u16string_view::npos; q = searched.find(u'\n', q + 1)) {
      if (re_.TestPrefix(*atEndPattern_, unmarked_, static_cast<std::int64_t>(q))) {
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
      return re_.TestRaw(pattern_, candidate);
    }
    const std::int64_t m = std::min(l - kMarkerLength * static_cast<std::int64_t>(closings_.size()), nul_);
    return (firstLineFeedMatch_ >= 0 && firstLineFeedMatch_ < m) || re_.TestPrefix(*atEndPattern_, unmarked_, m);
  }

 private:
  const std::u16string& marked_;
  const std::u16string& pattern_;
  std::u16string unmarked_;              // closing markers removed
  std::vector<std::int64_t> closings_;   // where closing markers start in marked_, ascending
  std::int64_t nul_ = 0;                 // where the tested texts end at the latest
  bool fast_ = false;
  std::u16string atEnd_;                 // "(?:pattern)\z"
  std::optional<PreparedPattern> atEndPattern_;  // atEnd_ compiled, when fast_
  std::int64_t firstLineFeedMatch_ = -1;
  CRegex re_;
};

}  // namespace

std::int64_t EdeFindCut(const std::u16string& marked, const std::u16string& cutPattern) {
  PrefixTester tester(marked, cutPattern);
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
