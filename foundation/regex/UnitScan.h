// foundation/regex/UnitScan.h - finding one or two UTF-16 code units in a long text at memory speed.
//
// The wrapper cuts every text at its first U+0000 before each search, and
// documents run to a million code units: a plain loop over the units costs
// more than many of the searches. Four units are tested per 64-bit word with
// the classic has-zero-lane test, sixteen per step, without a branch per
// unit. Internal to foundation/regex.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace unit_scan {

/// The index of the first `a` or `b` in `text`, or text.size() when neither
/// is there.
inline std::size_t FindEither(std::u16string_view text, char16_t a, char16_t b) {
  constexpr std::uint64_t kOnes = 0x0001000100010001ULL;
  constexpr std::uint64_t kHighs = 0x8000800080008000ULL;
  const std::uint64_t wa = kOnes * a, wb = kOnes * b;
  // Nonzero exactly when a 16-bit lane of x is zero.
  auto zeroLane = [&](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
  std::size_t i = 0;
  for (; i + 16 <= text.size(); i += 16) {
    std::uint64_t w[4];
    std::memcpy(w, text.data() + i, sizeof w);
    std::uint64_t hit = 0;
    for (const std::uint64_t x : w) hit |= zeroLane(x ^ wa) | zeroLane(x ^ wb);
    if (hit) break;
  }
  for (; i < text.size(); ++i)
    if (text[i] == a || text[i] == b) return i;
  return text.size();
}

}  // namespace unit_scan
