#include "foundation/regex/FilteredPattern.h"

#include "foundation/regex/PatternShape.h"
#include "foundation/strings/Surrogates.h"

using utf16::IsSurrogate;

namespace {

PreparedPattern Prepare(const std::u16string& pattern, bool multiline) {
  return multiline ? PreparedPattern::Multiline(pattern) : PreparedPattern(pattern);
}

}  // namespace

FilteredPattern::FilteredPattern(const std::u16string& pattern, bool multiline, First first)
    : pattern_(Prepare(pattern, multiline)), firstBy_(first) {
  if (!pattern_.Compiled()) return;
  const std::optional<MatchEnds> ends = MatchEndsShape(pattern);
  if (!ends) return;
  // "." in a piece means what it means in the pattern: the same options.
  ends_.emplace(CharacterMemo(Prepare(ends->first, multiline)), CharacterMemo(Prepare(ends->last, multiline)),
                CharacterMemo(Prepare(ends->any, multiline)));
  if (!ends_->first.Compiled() || !ends_->last.Compiled() || !ends_->any.Compiled()) ends_.reset();
  lineEnd_ = LineEndAnchoredShape(pattern).has_value();
}

bool FilteredPattern::MayEndIn(CRegex& re, std::u16string_view subject) {
  for (std::size_t p = 0; p < subject.size(); ++p) {
    if (IsSurrogate(subject[p]) || ends_->last.MatchLengthAt(re, subject, static_cast<int64_t>(p)) > 0) return true;
  }
  return false;
}

bool FilteredPattern::FillStarts(CRegex& re, std::u16string_view subject) {
  starts_.clear();
  const std::size_t size = subject.size();
  for (std::size_t p = 0; p < size; ++p) {
    // The library steps over a high surrogate and the unit after it whatever
    // that unit is; where it is no low surrogate, which positions the search
    // tries is the library's own affair.
    if (utf16::IsHighSurrogate(subject[p]) && (p + 1 == size || !utf16::IsLowSurrogate(subject[p + 1])))
      return false;
  }
  if (lineEnd_) {
    // A match that ends where "$" holds (before a line feed or at the end)
    // takes every character from where it begins to there: from the end
    // back, whether a run of characters the pattern can take reaches one.
    reaches_.assign(size + 1, 0);
    reaches_[size] = 1;
    for (std::size_t p = size; p-- > 0;) {
      const char16_t c = subject[p];
      const bool taken = IsSurrogate(c) || ends_->any.MatchLengthAt(re, subject, static_cast<int64_t>(p)) > 0;
      reaches_[p] = taken && (reaches_[p + 1] || (p + 1 < size && subject[p + 1] == u'\n'));
    }
  }
  for (std::size_t p = 0; p < size; ++p) {
    if (lineEnd_ && !reaches_[p]) continue;
    // A surrogate is tried as it stands (the search never begins inside a pair).
    if (IsSurrogate(subject[p]) || ends_->first.MatchLengthAt(re, subject, static_cast<int64_t>(p)) > 0)
      starts_.push_back(static_cast<int64_t>(p));
  }
  return true;
}

int64_t FilteredPattern::ExecuteGlobal(CRegex& re, const std::u16string& text) {
  if (!ends_) return re.ExecuteGlobal(pattern_, text);
  const std::u16string_view subject = CRegex::SearchedText(text);
  if (!FillStarts(re, subject)) return re.ExecuteGlobal(pattern_, text);
  return re.ExecuteGlobalAtStartsUncut(pattern_, subject, starts_);
}

int64_t FilteredPattern::ExecuteFirst(CRegex& re, const std::u16string& text) {
  if (!ends_) return re.ExecuteFirst(pattern_, text);
  const std::u16string_view subject = CRegex::SearchedText(text);
  if (firstBy_ == First::kWhereAMatchCanBegin) {
    if (!FillStarts(re, subject)) return re.ExecuteFirst(pattern_, text);
    return re.ExecuteFirstAtStartsUncut(pattern_, subject, starts_);
  }
  // Nowhere to end: the matches are emptied as a search that finds none leaves them.
  if (!MayEndIn(re, subject)) return re.ExecuteGlobalAtStartsUncut(pattern_, std::u16string_view(), {});
  return re.ExecuteFirst(pattern_, text);
}

bool FilteredPattern::Test(CRegex& re, const std::u16string& text) {
  if (!ends_) return re.Test(pattern_, text);
  const std::u16string_view subject = CRegex::SearchedText(text);
  if (firstBy_ == First::kWhereAMatchCanBegin) {
    if (!FillStarts(re, subject)) return re.Test(pattern_, text);
    for (const int64_t at : starts_) {
      // Inside a pair the search never begins.
      if (utf16::InsidePair(subject, static_cast<std::size_t>(at))) continue;
      const int64_t r = re.AnchoredMatchAt(pattern_, subject, at);
      if (r != CRegex::kNoMatchAt) return r >= 0;  // a stop ends the search unanswered
    }
    return false;
  }
  return MayEndIn(re, subject) && re.Test(pattern_, text);
}
