// tests/normaldrive/drives/differential/OrdinalDifferentialTest.cpp - the ordinal before the caret read from the end of the text, against the search of the whole text.
//
// The activation asks for the ordinal (第２, 第十二) that the text before the
// caret ends with, to leave the numeral drive out behind one. It used to
// search every 第 of the document; it now reads only back to the last unit
// the pattern cannot step over. On generated applications, with the caret
// behind every 第 and the characters after it, at paragraph ends, and with
// ordinals of every kind typed there, both must give the same answer.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/regex/Regex.h"
#include "foundation/regex/TextEndPattern.h"
#include "recognition/ede/EdeCaretHelpers.h"
#include "tests/normaldrive/drives/differential/GeneratedDocument.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_text::S;

namespace {

// The ordinal as it was found before: the whole text searched.
std::u16string OrdinalBySearch(const EdePatternSet& patterns, const std::u16string& text) {
  CRegex re;
  const std::u16string pattern = TextEndPattern(patterns.GetDaiPtn() + u"$", text);
  return re.ExecuteGlobal(pattern, text) > 0 ? re.MatchValue(0) : std::u16string();
}

TEST(OrdinalDifferential, SameOrdinalAsTheWholeTextSearchOnGeneratedApplications) {
  const EdePatternSet& patterns = testing_patterns::DefaultPatterns();
  const GeneratedDocument docs[] = {{21, 30'000, true}, {22, 60'000, false}, {23, 90'000, true}};
  const std::vector<std::u16string> typed = {u"",     u"第",   u"第１", u"第１２", u"第十二", u"第3",
                                             u"の第２", u"第２の", u"１",   u"\r第５",  u"第〇"};
  std::int64_t found = 0, compared = 0;
  for (const GeneratedDocument& d : docs) {
    const std::u16string text = Generate(d).Text;
    std::vector<std::size_t> carets;
    for (std::size_t at = text.find(u'第'); at != std::u16string::npos; at = text.find(u'第', at + 1))
      for (std::size_t k = 1; k <= 3; ++k) carets.push_back(at + k);
    for (std::size_t at = text.find(u'\r'); at != std::u16string::npos; at = text.find(u'\r', at + 200))
      carets.push_back(at);
    carets.push_back(text.size());
    for (std::size_t i = 0; i < carets.size(); ++i) {
      if (carets[i] > text.size()) continue;
      // Every typed text at some carets, the document as it stands at all.
      const std::u16string& t = typed[i % 7 == 0 ? (i / 7) % typed.size() : 0];
      const std::u16string left = text.substr(0, carets[i]) + t;
      SCOPED_TRACE("seed " + std::to_string(d.seed) + ", caret " + std::to_string(carets[i]) + " + " + S(t));
      const std::u16string want = OrdinalBySearch(patterns, left);
      ASSERT_EQ(S(EdeGetDaiString(patterns, left)), S(want));
      found += want.empty() ? 0 : 1;
      ++compared;
    }
  }
  // The carets must meet ordinals, not only their absence.
  EXPECT_GT(found, 150);
  EXPECT_GT(compared, 800);
}

}  // namespace
