// figures/files/ImageFileName.cpp - image test, number and key from a name, headers.
#include "figures/files/ImageFileName.h"

#include <algorithm>

#include "figures/records/ImageKinds.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/Width.h"

namespace {

bool IsHalfDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

/// The part of `suffix` that counts as a letter suffix, "" when none does.
std::u16string LetterSuffix(const std::u16string& suffix) {
  if (suffix.empty()) return {};
  CRegex re;
  if (re.ExecuteFirst(u"^(?:\\.[A-Z]|\\([A-Z]\\)|-?[A-Z])", suffix) != 1) return {};
  // "^" also matches after a line feed; only a match at the very start counts.
  if (re.MatchFirstIndex(0) != 0) return {};
  return re.MatchValue(0);
}

std::u16string Wide(std::u16string_view before, std::u16string_view number,
                    std::u16string_view after) {
  return std::u16string(before) + HanToZen(number) + std::u16string(after);
}

}  // namespace

bool IsImageFileName(std::u16string_view name) { return ImageKinds::All().Includes(name); }

FileNameNumber NumberFromFileName(std::u16string_view middle) {
  std::u16string suffix;
  std::u16string digits;
  // From the end: non-digits before the first digit form the suffix, then the
  // digit run; the first non-digit after the run ends the scan.
  std::size_t i = middle.size();
  while (i > 0) {
    const std::u16string c = ZenToHan(middle.substr(i - 1, 1));
    const bool digit = c.size() == 1 && IsHalfDigit(c[0]);
    if (digit) {
      digits.insert(0, c);
    } else if (!digits.empty()) {
      break;
    } else {
      suffix.insert(0, c);
    }
    --i;
  }
  FileNameNumber n;
  n.Suffix = LetterSuffix(suffix);
  const std::size_t firstNonZero = digits.find_first_not_of(u'0');
  if (firstNonZero == std::u16string::npos) {
    n.Digits = digits.empty() ? u"" : u"0";
  } else {
    n.Digits = digits.substr(firstNonZero);
  }
  n.Number = n.Digits + n.Suffix;
  n.SortKey = SortKeyOf(n.Digits, n.Suffix, kSortKeyMinWidth);
  return n;
}

std::u16string SortKeyOf(std::u16string_view digits, std::u16string_view suffix,
                         std::size_t width) {
  width = std::max<std::size_t>(width, 1);
  std::u16string key;
  if (digits.empty()) {
    key.assign(width - 1, u'0');
  } else {
    if (digits.size() < width) key.assign(width - digits.size(), u'0');
    key += digits;
  }
  key += suffix;
  return key;
}

std::u16string MakeFigHeader(std::int64_t code, std::u16string_view number,
                             std::u16string_view fileName, std::u16string_view headerWord) {
  switch (code) {
    case 1: return Wide(u"【図", number, u"】");
    case 2: return u"Fig." + std::u16string(number);
    case 3: return std::u16string(fileName);
    case 5: return Wide(u"【数", number, u"】");
    case 6: return Wide(u"【化", number, u"】");
    case 7: return Wide(u"【表", number, u"】");
    case 8: return u"【" + std::u16string(headerWord) + u"】";
    default: return {};
  }
}
