// foundation/regex/CharacterMemo.h - the answer of a one-character pattern, asked of the library once per character.
//
// A recogniser that asks a character class (or another pattern that matches
// exactly one character) at every position of a long text asks the same
// question again for every repeat of a character. The answer depends on the
// character alone, so it is kept per character: the library is asked at the
// first position that holds it, and every later position reads the answer.
//
//   CharacterMemo digits(u"[０-９]");
//   CRegex re;
//   for (std::int64_t p = 0; p < n; ++p) if (digits.MatchLengthAt(re, text, p) > 0) ...
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/regex/Regex.h"
#include "foundation/strings/Surrogates.h"

class CharacterMemo {
 public:
  /// `pattern` must match exactly one character and look at nothing around
  /// it: a bracket class, ".", an escape such as "\d", or an alternation of
  /// them (MatchEndsShape gives such patterns). Compiled without options.
  explicit CharacterMemo(const std::u16string& pattern) : pattern_(pattern) {}
  /// The same with a pattern compiled with the options it is to be read with.
  explicit CharacterMemo(PreparedPattern pattern) : pattern_(std::move(pattern)) {}

  [[nodiscard]] bool Compiled() const { return pattern_.Compiled(); }

  /// As re.MatchLengthAt(pattern, text, at): the length of the match that
  /// begins at `at`, or -1. Kept for a character of the Basic Multilingual
  /// Plane that is no surrogate; a surrogate is asked every time.
  std::int64_t MatchLengthAt(CRegex& re, std::u16string_view text, std::int64_t at) {
    if (at < 0 || at >= static_cast<std::int64_t>(text.size())) return re.MatchLengthAt(pattern_, text, at);
    const char16_t c = text[static_cast<std::size_t>(at)];
    if (utf16::IsSurrogate(c)) return re.MatchLengthAt(pattern_, text, at);
    std::unique_ptr<Page>& page = pages_[c >> 8];
    if (!page) {
      page = std::make_unique<Page>();
      page->fill(kUnknown);
    }
    std::int8_t& answer = (*page)[c & 0xFF];
    if (answer == kUnknown) answer = static_cast<std::int8_t>(re.MatchLengthAt(pattern_, text, at) > 0 ? 1 : -1);
    return answer;
  }

 private:
  static constexpr std::int8_t kUnknown = 0;
  using Page = std::array<std::int8_t, 256>;
  PreparedPattern pattern_;
  std::array<std::unique_ptr<Page>, 256> pages_;  // by the character's high byte, made when first needed
};
