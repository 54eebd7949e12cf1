// foundation/strings/BstrTriple.h - three strings that travel together, and a pair of them.
//
// As the element-name engine's result: First is the element name, Second the
// reference numeral as recognised, Third the numeral's leading group; all
// three empty means nothing was recognised.
#pragma once

#include <string>
#include <string_view>

struct BstrTriple {
  std::u16string First;
  std::u16string Second;
  std::u16string Third;

  /// The three parts "".
  BstrTriple() = default;
  /// Sets the three parts to "".
  void Clear();
  /// Assigns the three parts.
  void Set(std::u16string_view first, std::u16string_view second, std::u16string_view third);
  /// First + Second (the element name with its numeral).
  [[nodiscard]] std::u16string Concat() const;
  /// First + text + Second.
  [[nodiscard]] std::u16string Wrap(std::u16string_view text) const;
  /// True when Second equals Third (two empty parts are equal).
  [[nodiscard]] bool SameSecondAndThird() const;
};

/// Two triples, one after the other; all six parts "" when constructed.
struct BstrTriplePair {
  BstrTriple First;
  BstrTriple Second;
};
