// recognition/ede/EdeNounPhrase.h - one noun-like phrase found by the noun-phrase finder.
#pragma once

#include <cstdint>
#include <string>

/// One noun-like phrase (名詞的な語句) of a searched text. Positions are
/// 1-based UTF-16 code units of the searched text.
struct EdeNounPhrase {
  /// The phrase, without a demonstrative in front and without a removed tail.
  std::u16string Phrase;
  /// The demonstrative directly in front of the phrase (前記, 当該 …), or "".
  std::u16string Demonstrative;
  /// The trailing characters cut off the phrase (側, 状 …), or "".
  std::u16string RemovedTail;
  /// First character of the demonstrative, or of the phrase when there is none.
  std::int64_t Start = 0;
  /// Last character of the phrase.
  std::int64_t End = 0;

  bool operator==(const EdeNounPhrase&) const = default;
};

/// Working record of one trigger (particle or conjunction) during a search.
struct EdePhraseCandidate {
  std::int64_t TriggerStart = 0;  ///< 1-based position of the trigger
  std::int64_t TriggerEnd = 0;    ///< position of its last character
  std::u16string Trigger;
  std::u16string Phrase;
  std::u16string Demonstrative;
  std::u16string RemovedTail;
  std::int64_t Start = 0;
  std::int64_t End = 0;
  bool Excluded = false;  ///< set by the overlap pass
};
