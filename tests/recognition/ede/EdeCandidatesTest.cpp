/*
 * Tests EdeFindCandidates, which gets a text and the place of a numeral in it and returns up to
 * two pairs of name and numeral. The first pair is for the numeral as found, the second for the
 * longer group it begins, and the second stays empty when the group adds nothing new.
 */
#include "recognition/ede/EdeCandidates.h"

#include <gtest/gtest.h>

#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_patterns::DefaultPatterns;
using testing_text::S;
using testing_text::U;

namespace {

struct CandidateCase {
  const char* note;
  const char* document;
  const char* occurrence;  // the character in front of the numeral + the numeral
  const char* name0;
  const char* numeral0;
  const char* name1;
  const char* numeral1;
};

// In １０、２個 the ２ is a quantity, so the group falls back to １０ and gives no second pair.
const CandidateCase kCases[] = {
    {"numeral followed by 、２０", "部材１０、２０を有する", "材１０", "部材", "１０", "部材",
     "１０、２０"},
    {"the whole group found at once", "部材１０、２０を有する", "材１０、２０", "部材",
     "１０、２０", "", ""},
    {"group that shrinks back to the numeral is a duplicate", "部材１０、２個を有する", "材１０",
     "部材", "１０", "", ""},
    {"ordinal in front of the group's name", "第１の部材１０、２０を有する", "材１０", "部材",
     "１０", "第１の部材", "１０、２０"},
    {"no reference numeral", "図１に示す", "図１", "", "", "", ""},
    {"surrogate pair in front counts two code units", "𠮷の部材１０、２０を有する", "材１０",
     "部材", "１０", "部材", "１０、２０"},
};

}  // namespace

TEST(EdeFindCandidates, DefaultPatternCases) {
  // Blanks on both sides keep the short documents away from the ends of the text.
  const std::u16string pad(40, u' ');
  for (const CandidateCase& c : kCases) {
    SCOPED_TRACE(c.note);
    const std::u16string searchText = pad + U(c.document) + pad;
    const std::u16string occurrence = U(c.occurrence);
    const auto position = static_cast<int64_t>(searchText.find(occurrence));
    // A missing occurrence becomes -1 in the cast and stops here.
    ASSERT_GE(position, 40);
    BstrTriplePair result;
    EdeFindCandidates(DefaultPatterns(), result, searchText, occurrence, position,
                      static_cast<int64_t>(occurrence.size()));
    EXPECT_EQ(S(result.First.First), c.name0);
    EXPECT_EQ(S(result.First.Second), c.numeral0);
    EXPECT_EQ(S(result.Second.First), c.name1);
    EXPECT_EQ(S(result.Second.Second), c.numeral1);
  }
}

// The unpadded form of the first case: 材 stands at index 1, with only one character before it, and
// the answers must stay the same.
TEST(EdeFindCandidates, WindowsAreCutAtTheStartOfAShortText) {
  const std::u16string text = U("部材１０、２０を");
  BstrTriplePair result;
  EdeFindCandidates(DefaultPatterns(), result, text, U("材１０"), 1, 3);
  EXPECT_EQ(S(result.First.Concat()), "部材１０");
  EXPECT_EQ(S(result.Second.Concat()), "部材１０、２０");
}
