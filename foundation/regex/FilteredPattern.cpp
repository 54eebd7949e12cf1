#include "foundation/regex/FilteredPattern.h"

#include "foundation/regex/PatternShape.h"

namespace {

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

FilteredPattern::FilteredPattern(const std::u16string& pattern, bool multiline)
    : pattern_(multiline ? PreparedPattern::Multiline(pattern) : PreparedPattern(pattern)) {
  if (!pattern_.Compiled()) return;
  const std::optional<MatchEnds> ends = MatchEndsShape(pattern);
  if (!ends) return;
  // "." in a piece means what it means in the pattern: the same options.
  auto prepare = [multiline](const std::u16string& piece) {
    return multiline ? PreparedPattern::Multiline(piece) : PreparedPattern(piece);
  };
  ends_.emplace(CharacterMemo(prepare(ends->first)), CharacterMemo(prepare(ends->last)));
  if (!ends_->first.Compiled() || !ends_->last.Compiled()) ends_.reset();
}

bool FilteredPattern::MayEndIn(CRegex& re, std::u16string_view subject) {
  for (std::size_t p = 0; p < subject.size(); ++p) {
    if (IsSurrogate(subject[p]) || ends_->last.MatchLengthAt(re, subject, static_cast<int64_t>(p)) > 0) return true;
  }
  return false;
}

int64_t FilteredPattern::ExecuteGlobal(CRegex& re, const std::u16string& text) {
  if (!ends_) return re.ExecuteGlobal(pattern_, text);
  const std::u16string_view subject = CRegex::SearchedText(text);
  starts_.clear();
  for (std::size_t p = 0; p < subject.size(); ++p) {
    const char16_t c = subject[p];
    if (IsSurrogate(c)) {
      // The library steps over a high surrogate and the unit after it
      // whatever that unit is; where it is no low surrogate, which positions
      // the search tries is the library's own affair: searched plainly.
      if (c <= 0xDBFF && (p + 1 == subject.size() || subject[p + 1] < 0xDC00 || subject[p + 1] > 0xDFFF))
        return re.ExecuteGlobal(pattern_, text);
      starts_.push_back(static_cast<int64_t>(p));  // tried as it stands (never inside a pair)
    } else if (ends_->first.MatchLengthAt(re, subject, static_cast<int64_t>(p)) > 0) {
      starts_.push_back(static_cast<int64_t>(p));
    }
  }
  return re.ExecuteGlobalAtStartsUncut(pattern_, subject, starts_);
}

int64_t FilteredPattern::ExecuteFirst(CRegex& re, const std::u16string& text) {
  if (ends_ && !MayEndIn(re, CRegex::SearchedText(text))) {
    // Nowhere to try: the matches are emptied as a search that finds none leaves them.
    return re.ExecuteGlobalAtStartsUncut(pattern_, std::u16string_view(), {});
  }
  return re.ExecuteFirst(pattern_, text);
}

bool FilteredPattern::Test(CRegex& re, const std::u16string& text) {
  if (ends_ && !MayEndIn(re, CRegex::SearchedText(text))) return false;
  return re.Test(pattern_, text);
}
