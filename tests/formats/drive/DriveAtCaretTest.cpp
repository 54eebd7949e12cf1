// The typed drive string at the caret, tried only behind the last unit its pattern cannot step over, against every start of the reach tried.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/drive/FormatDrive.h"
#include "foundation/regex/Regex.h"
#include "tests/support/TestText.h"

using testing_text::S;

namespace {

// The match at the caret as it was found before: every start of the reach.
std::vector<std::u16string> EveryStart(const std::u16string& pattern, const std::u16string& left) {
  const auto n = static_cast<std::int64_t>(left.size());
  std::vector<std::int64_t> starts;
  // The start is held at 0 for texts shorter than the reach. The end position n is included, so a
  // match of length zero at the caret would be tried too.
  for (std::int64_t s = std::max<std::int64_t>(0, n - static_cast<std::int64_t>(kDriveStringReach)); s <= n; ++s)
    starts.push_back(s);
  CRegex re;
  const std::int64_t count = re.ExecuteGlobalAtStarts(pattern, left, starts);
  // A match may end before the caret, for example before a final line feed, so only one that ends
  // exactly at n counts. Starts were listed from left to right.
  for (std::int64_t i = 0; i < count; ++i)
    if (re.MatchFirstIndex(i) + re.MatchLength(i) == n)
      return {re.MatchValue(i), re.SubMatchCount(i) > 0 ? re.SubMatchValue(i, 0) : u""};
  return {};
}

// The result has the same form as EveryStart: full match and first group, or an empty list for no
// match, so the two can be compared directly.
std::vector<std::u16string> AtCaret(const std::u16string& pattern, const std::u16string& left) {
  CRegex re;
  const std::int64_t m = MatchDriveAtCaret(re, pattern, left);
  if (m < 0) return {};
  return {re.MatchValue(m), re.SubMatchCount(m) > 0 ? re.SubMatchValue(m, 0) : u""};
}

TEST(DriveAtCaret, SameMatchAsEveryStartOfTheReachTried) {
  const std::vector<std::u16string> drives = {
      u"◆<cin>", u"請求項<cn>においては、", u"請求項(?:第)?<cn>の", u"(請求項)<cn>で", u"◇.*<cn>の",
      u"<cn>", u"(?<=記)<cn>", u"[^\\r]<cn>", u"\\x{25C6}<cn>", u"第?<cn>\\z", u"<fn>の", u"(",
  };
  // This filler alone fills the reach, so a ◇ before it lies outside. With three units cut off and
  // two ◇ in front, the text is one unit longer than the reach, and the second ◇ stands exactly on
  // the first permitted start.
  const std::u16string far(kDriveStringReach, u'あ');
  const std::u16string high(1, u'\xD842');
  const std::vector<std::u16string> texts = {
      u"",
      u"２",
      u"前記◆２",
      u"前記◆◆２",
      u"請求項２においては、",
      u"請求項第２の",
      u"前記請求項12で",
      u"◇あいう2の",
      u"◇" + far + u"2の",
      u"◇◇" + far.substr(3) + u"2の",
      u"請求項2においては、\n",
      u"記１２",
      u"\r２",
      high + u"２",
      u"◆" + high + u"２",
      std::u16string(u"◆\0◆２", 4),
      far + u"１２３",
      u"図３の",
  };
  int matched = 0;
  for (const std::u16string& drive : drives) {
    for (const bool figures : {false, true}) {
      const DrivePattern p = BuildDrivePattern(drive, figures);
      // A drive string without a placeholder of the chosen list, such as "(", gives no pattern to
      // try.
      if (p.Pattern.empty()) continue;
      for (const std::u16string& left : texts) {
        SCOPED_TRACE(S(p.Pattern) + " on " + S(left.substr(0, 20)));
        const std::vector<std::u16string> want = EveryStart(p.Pattern, left);
        EXPECT_EQ(AtCaret(p.Pattern, left), want);
        matched += want.empty() ? 0 : 1;
      }
    }
  }
  // Two empty results also count as equal, so this makes sure that enough combinations really
  // matched.
  EXPECT_GT(matched, 15);
}

}  // namespace
