#include "formats/drive/DriveContinuation.h"

#include <cstdint>
#include <limits>

#include "foundation/strings/Numbers.h"
#include "foundation/strings/Width.h"

namespace {

bool IsHalfDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsFullDigit(char16_t c) { return c >= u'０' && c <= u'９'; }

}  // namespace

std::u16string ContinueDriveString(std::u16string_view stored) {
  std::u16string text(stored);
  if (text.empty()) return text;
  // The run of digits of the last character's width, without leading zeros.
  const bool full = IsFullDigit(text.back());
  if (!full && !IsHalfDigit(text.back())) return text;
  const auto digit = full ? IsFullDigit : IsHalfDigit;
  std::size_t begin = text.size();
  while (begin > 0 && digit(text[begin - 1])) --begin;
  while (begin < text.size() && (text[begin] == u'0' || text[begin] == u'０')) ++begin;
  if (begin == text.size()) return text;
  // StrToInt saturates: the largest value stands for every larger one.
  const std::int64_t value = StrToInt(ZenToHan(std::u16string_view(text).substr(begin)));
  if (value == std::numeric_limits<std::int64_t>::max()) return text;
  text.resize(begin);
  text += full ? IntToZenStr(value + 1) : IntToStr(value + 1);
  return text;
}

bool ContinuationInTime(std::int64_t now, std::int64_t last) {
  if (last >= now) return true;
  // now > last: the unsigned difference is the exact distance, whatever the
  // stored value.
  return static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(last) <= 10;
}
