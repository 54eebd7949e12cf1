#include "foundation/strings/Width.h"

#include <array>

namespace {

// The four groups of the width table, full-width and half-width sets of equal
// length, in the order the conversions apply them.
struct Group {
  std::u16string_view full;
  std::u16string_view half;
};

constexpr std::array<Group, 4> kGroups = {{
    {u"０１２３４５６７８９", u"0123456789"},
    {u"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ",
     u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
    {u"\u2019\u2032\u00B4\uFF40\u201D\u2033", u"''''\"\""},
    {u"\u3000（）［］＃＄％＆＾＠，．＜＞？＿\u301C\uFF5E＋\u2212＊／",
     u" ()[]#$%&^@,.<>?_~~+-*/"},
}};

// No character is in two groups, and no group's output is in a later group's
// input, so the four passes fold into one lookup per direction. Half-width
// characters are all ASCII, which gives a direct table for that direction.
struct HalfToFullTable {
  std::array<char16_t, 128> map{};
  constexpr HalfToFullTable() {
    for (const Group& g : kGroups) {
      for (std::size_t i = 0; i < g.half.size(); ++i) {
        char16_t& slot = map[g.half[i]];
        if (slot == 0) slot = g.full[i];  // first position wins: "~" -> U+301C
      }
    }
  }
};
constexpr HalfToFullTable kHalfToFull;

char16_t ToFull(char16_t c) {
  if (c < kHalfToFull.map.size() && kHalfToFull.map[c] != 0) return kHalfToFull.map[c];
  return c;
}

// Full-width characters: the block U+FF00..U+FF5F through a direct table, the
// few others (U+3000, U+301C, U+2212 and the quote forms) through a short list.
struct FullToHalfTable {
  static constexpr char16_t kBlock = 0xFF00;
  std::array<char16_t, 0x60> block{};
  std::array<char16_t, 16> otherFull{};
  std::array<char16_t, 16> otherHalf{};
  std::size_t others = 0;
  constexpr FullToHalfTable() {
    for (const Group& g : kGroups) {
      for (std::size_t i = 0; i < g.full.size(); ++i) {
        const char16_t c = g.full[i];
        if (c >= kBlock && c < kBlock + block.size()) {
          if (block[c - kBlock] == 0) block[c - kBlock] = g.half[i];
        } else {
          otherFull[others] = c;
          otherHalf[others] = g.half[i];
          ++others;
        }
      }
    }
  }
};
constexpr FullToHalfTable kFullToHalf;

char16_t ToHalf(char16_t c) {
  if (c < 0x00B4) return c;  // nothing below U+00B4 is full-width
  if (c >= FullToHalfTable::kBlock && c < FullToHalfTable::kBlock + kFullToHalf.block.size()) {
    const char16_t half = kFullToHalf.block[c - FullToHalfTable::kBlock];
    return half != 0 ? half : c;
  }
  for (std::size_t i = 0; i < kFullToHalf.others; ++i) {
    if (kFullToHalf.otherFull[i] == c) return kFullToHalf.otherHalf[i];
  }
  return c;
}

int Columns(char16_t c) { return ToFull(c) != c ? 1 : 2; }

// The walk shared by both cuts. `unitAt(i)` gives the i-th code unit in walk
// order; returns how many units fit and whether a crossing unit was dropped.
template <typename UnitAt>
std::size_t FittingUnits(std::size_t size, std::int64_t n, UnitAt unitAt, bool& crossed) {
  crossed = false;
  // Every code unit is at most two columns, so a text of at most n units fits.
  if (static_cast<std::uint64_t>(n) >= size) return size;
  const std::int64_t limit = 2 * n;
  std::int64_t columns = 0;
  for (std::size_t i = 0; i < size; ++i) {
    columns += Columns(unitAt(i));
    if (columns == limit) return i + 1;
    if (columns == limit + 1) {
      crossed = true;
      return i;
    }
  }
  return size;
}

std::u16string Fill(std::u16string piece, bool crossed, int fill) {
  if (!crossed) return piece;
  if (fill == 1) return u" " + piece;
  if (fill == 2) piece.push_back(u' ');
  return piece;
}

}  // namespace

std::u16string TranslateChars(std::u16string_view text, std::u16string_view source,
                              std::u16string_view target) {
  const std::u16string_view from = source.substr(0, target.size());
  std::u16string result(text);
  for (char16_t& c : result) {
    const auto p = from.find(c);
    if (p != std::u16string_view::npos) c = target[p];
  }
  return result;
}

std::u16string ZenToHan(std::u16string_view text) {
  std::u16string result(text);
  for (char16_t& c : result) c = ToHalf(c);
  return result;
}

std::u16string HanToZen(std::u16string_view text) {
  std::u16string result(text);
  for (char16_t& c : result) c = ToFull(c);
  return result;
}

std::int64_t DisplayWidth(std::u16string_view text) {
  std::int64_t width = 0;
  for (char16_t c : text) width += Columns(c);
  return width;
}

std::u16string CharWiseFormat(std::u16string_view text, std::int64_t n, int fill) {
  if (n < 1) return {};
  bool crossed = false;
  const std::size_t kept =
      FittingUnits(text.size(), n, [&](std::size_t i) { return text[i]; }, crossed);
  return Fill(std::u16string(text.substr(0, kept)), crossed, fill);
}

std::u16string CharWiseFormatAlt(std::u16string_view text, std::int64_t n, int fill) {
  if (n < 1) return {};
  bool crossed = false;
  const std::size_t kept = FittingUnits(
      text.size(), n, [&](std::size_t i) { return text[text.size() - 1 - i]; }, crossed);
  return Fill(std::u16string(text.substr(text.size() - kept)), crossed, fill);
}
