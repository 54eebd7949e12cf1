// tests/foundation/regex/PatternShapeTest.cpp - the pattern shapes that make prefix and suffix tests linear, and the two tests they use.
#include "foundation/regex/PatternShape.h"

#include <gtest/gtest.h>

#include "foundation/regex/Regex.h"
#include "tests/support/TestText.h"

using testing_text::U;

namespace {

TEST(PatternShape, LineEndAnchored) {
  struct Case {
    const char* pattern;
    bool shape;
    bool looksAhead;
  } cases[] = {
      {"(?:[、。]|請求項)$", true, false},
      {"あ$", true, false},
      {"(?:あ(?=い)|う)$", true, true},
      {"(?:あ|い\\z)$", true, true},
      {"(?<!x)(?:あ|(?<n>い))$", true, false},
      {"[$]", false, false},            // "$" inside a class
      {"あ\\$", false, false},          // escaped
      {"あ$|い$", false, false},        // top-level "|": a match may end elsewhere
      {"(?:あ$)", false, false},        // "$" not at the top level
      {"(?x) あ $", false, false},      // an option group the scan does not follow
      {"(?#c)あ$", false, false},       // a comment
      {"\\c)あ$", false, false},        // a control escape
      {"(?:あ$", false, false},         // unbalanced
      {"[]a]$", false, false},          // a class that begins with "]"
      {"\\g<0>$", false, false},        // a subexpression call
      {"", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    const auto shape = LineEndAnchoredShape(U(c.pattern));
    ASSERT_EQ(shape.has_value(), c.shape);
    if (shape) {
      EXPECT_EQ(shape->looksAhead, c.looksAhead);
    }
  }
}

TEST(PatternShape, LineStartClassRun) {
  struct Case {
    const char* pattern;
    const char* charClass;  // nullptr: no shape
    const char* rest;
  } cases[] = {
      {"^[０-９．]+(?:個|つ(?!まり)|ｒａｄ)", "[０-９．]", "(?:個|つ(?!まり)|ｒａｄ)"},
      {"^[0-9]+?個", "[0-9]", "個"},
      {"^[[:digit:]a[^b]\\]]+x", "[[:digit:]a[^b]\\]]", "x"},
      {"^[0-9]+", "[0-9]", ""},
      {"^[0-9]++個", nullptr, nullptr},        // possessive: gives nothing back
      {"^[0-9]+*個", nullptr, nullptr},        // a quantifier on the quantifier
      {"^[0-9]+{2}個", nullptr, nullptr},
      {"^[0-9]*個", nullptr, nullptr},
      {"^[0-9]+個|枚", nullptr, nullptr},      // top-level "|"
      {"^[0-9]+(?<=1)個", nullptr, nullptr},   // the rest looks behind itself
      {"^[0-9]+\\G個", nullptr, nullptr},
      {"[0-9]+個", nullptr, nullptr},          // not at a line start
      {"^[0-9+個", nullptr, nullptr},          // unterminated class
      {"^[0-9]+(?i:個)", nullptr, nullptr},    // an option group
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    const auto shape = LineStartClassRunShape(U(c.pattern));
    ASSERT_EQ(shape.has_value(), c.charClass != nullptr);
    if (!shape) continue;
    EXPECT_EQ(shape->charClass, U(c.charClass));
    EXPECT_EQ(shape->rest, U(c.rest));
  }
}

TEST(CRegexPrefixAndAnchored, SameAnswersAsOnCopies) {
  const std::u16string text = u"部材１０と請求項\n２";
  CRegex re;
  for (const char* pattern : {"(?:[と]|請求項)$", "１０", "^部材", "(?<=材)１", "\\z", "(", "$"}) {
    for (std::int64_t length = 0; length <= static_cast<std::int64_t>(text.size()) + 1; ++length) {
      SCOPED_TRACE(std::string(pattern) + " " + std::to_string(length));
      const std::u16string copy = text.substr(0, static_cast<std::size_t>(std::min<std::int64_t>(length, text.size())));
      EXPECT_EQ(re.TestPrefix(U(pattern), text, length), re.Test(U(pattern), copy));
    }
  }
  // Anchored matches see the text in front of where they begin.
  struct Case {
    const char* pattern;
    std::int64_t at;
    std::int64_t length;
  } cases[] = {
      {"１０", 2, 2}, {"１０", 1, -1}, {"(?<=材)１", 2, 1}, {"(?<=材)１", 3, -1},
      {"^２", 9, 1},  {"^２", 8, -1},  {"x*", 4, 0},          {"(", 0, -1},
      {"と", 99, -1}, {"と", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " at " + std::to_string(c.at));
    EXPECT_EQ(re.MatchLengthAt(U(c.pattern), text, c.at), c.length);
  }
}

}  // namespace

namespace {

// The bound, and that no match of the pattern on a few texts is longer.
TEST(PatternShape, BoundedLength) {
  struct Case {
    const char* pattern;
    int maxUnits;  // -1: no bound read
    bool topLevelBar;
  } cases[] = {
      {"ＣＰＵ", 3, false},
      {"(Ｉ／Ｆ|ＬＣＤ|ＲＯＭ@~@^@)", 7, false},  // "^" is an anchor
      {"(?:[-−\\r\\n]|[さら]れ[たて]?|[みっ][だたて])", 5, false},
      {"a|bcd", 3, true},
      {"[^０-９]", 2, false},
      {"\\d\\.\\x{41}\\u3042\\p{Han}", 10, false},
      {"(?=abc)x(?<!yz)", 1, false},
      {"^a$\\z", 1, false},
      {"\\Ga", -1, false},     // "\G" holds wherever a match is tried
      {"(?:ab){2,3}c?", 7, false},
      {"(?:ab){,2}", 4, false},
      {"x{2}", 2, false},
      {"(?:ab){2,1}", 4, false},  // read as a possessive "{1,2}"
      {"(ＣＰＵ|[Ａ-Ｚ]{1,0}ボード)", 5, false},
      {"a{,}", 4, false},        // no interval: "{", ",", "}" stand for themselves
      {"\U00020BB7.", 4, false},
      {"a*", -1, false},
      {"a+?", -1, false},
      {"a{2,}", -1, false},
      {"a?+", -1, false},        // possessive
      {"(a)\\1", -1, false},     // back-reference
      {"\\k<n>", -1, false},
      {"\\R", -1, false},
      {"(?i)ab", -1, false},     // options
      {"(ab", -1, false},        // unbalanced
      {"ab)", -1, false},
      {"[ab", -1, false},
      {"ab\\", -1, false},
      // Braces that hold no single code point's digits: the library reads
      // "\x" and then literals, which can be longer than one character.
      {"\\x{]0}?", -1, false},
      {"\\x{41 42}", -1, false},
      {"\\o{101}", 2, false},
      {"\\o{8}", -1, false},
  };
  const std::u16string texts[] = {U("ＣＰＵとＩ／Ｆ、ＲＯＭ@~@^@"), u"ababababcabcx\n\U00020BB7xyz",
                                  U("１a２bされたみた")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    const auto shape = BoundedLengthShape(U(c.pattern));
    ASSERT_EQ(shape.has_value(), c.maxUnits >= 0);
    if (!shape) continue;
    EXPECT_EQ(shape->maxUnits, static_cast<std::size_t>(c.maxUnits));
    EXPECT_EQ(shape->topLevelBar, c.topLevelBar);
    for (const std::u16string& t : texts) {
      CRegex re;
      const int64_t n = re.ExecuteGlobal(U(c.pattern), t);
      for (int64_t i = 0; i < n; ++i) EXPECT_LE(re.MatchLength(i), c.maxUnits);
    }
  }
}

}  // namespace

namespace {

// Which units a pattern may step over, read conservatively.
TEST(PatternShape, MayConsume) {
  struct Case {
    const char* pattern;
    char16_t unit;
    bool may;
  } cases[] = {
      {"第([０-９0-9]+|[〇一二三四五六七八九十]+)", u'\r', false},
      {"第([０-９0-9]+|[〇一二三四五六七八九十]+)", u'の', false},
      {"第([０-９0-9]+|[〇一二三四五六七八九十]+)", u'５', true},
      {"第([０-９0-9]+|[〇一二三四五六七八九十]+)", u'第', true},
      {"(?:制御部１０)(?![０-９])|制御", u'【', false},
      {"a(?=b\\r)", u'\r', true},            // a look-ahead steps too
      {"(?<=\\r)a", u'\r', true},
      {"[-−\\r\\n\\t]", u'\r', true},         // a class member
      {"[-−\\r\\n\\t]", u'【', false},
      {"[^第０-９]", u'\r', true},            // a negated class holds what it leaves out
      {"[^\\r\\n]", u'\r', false},
      {"[^\\r\\n]", u'a', true},
      {"[\\x{3000}-\\x{301F}]", u'【', true},  // a range of code escapes
      {"[\\x{3000}-\\x{300F}]", u'【', false},
      {"\\u3010", u'【', true},
      {"\\x0d", u'\r', true},
      {"\\x0a", u'\r', false},
      {"\\015", u'\r', true},
      {".", u'\r', true},                    // "." holds all but a line feed
      {".", u'\n', false},
      {"\\s", u'【', true},                   // shorthand classes: not read
      {"[\\w]", u'【', true},
      {"\\p{Han}", u'【', true},
      {"(a)\\1", u'【', true},                // back-references: not read
      {"\\R", u'【', true},
      {"\\K", u'【', true},
      {"\\g<0>", u'【', true},
      {"(?i)a", u'【', true},                 // options: not followed
      {"[a[b]]", u'【', true},                // nested classes: not read
      {"[a&&b]", u'【', true},
      {"[]a]", u'【', true},
      {"[a-c-e]", u'【', true},
      {"(a", u'【', true},                    // unbalanced
      {"a{2,3}", u'【', false},              // an interval is no character
      {"a{2,3}", u'2', true},                // (its own text counted, to be safe)
      {"a{,}", u'{', true},                  // no interval: a literal
      {"\\A\\z\\Z\\b\\B\\G^$", u'【', false},  // anchors step over nothing
      {"\\【", u'【', true},                   // an escaped character stands for itself
      {"x", u'\xD800', true},                // a surrogate: never a barrier
      {"", u'【', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " unit " + std::to_string(static_cast<int>(c.unit)));
    EXPECT_EQ(PatternMayConsume(U(c.pattern), c.unit), c.may);
  }
}

// What the answer rests on: an anchored match that begins in front of a unit
// the pattern cannot step over gives the same answer whatever follows it.
TEST(PatternShape, TextBehindAUnitNotSteppedOverChangesNoAnswer) {
  const std::u16string text = u"前記第１の部材\r第２０の部材１０【０００１】第三";
  const char* patterns[] = {"第([０-９0-9]+|[〇一二三四五六七八九十]+)", "(?:部材１０)(?![０-９])|部材",
                            "部材(?![０-９])", "[^\\r【]+", "第.(?=の)"};
  CRegex re;
  for (const char* pattern : patterns) {
    for (std::size_t b = 0; b < text.size(); ++b) {
      if (PatternMayConsume(U(pattern), text[b])) continue;
      for (std::size_t cut = b + 1; cut <= text.size(); ++cut) {
        const std::u16string shorter = text.substr(0, cut);
        for (std::size_t at = 0; at <= b; ++at) {
          SCOPED_TRACE(std::string(pattern) + " at " + std::to_string(at) + " cut " + std::to_string(cut));
          EXPECT_EQ(re.MatchLengthAt(U(pattern), shorter, static_cast<std::int64_t>(at)),
                    re.MatchLengthAt(U(pattern), text, static_cast<std::int64_t>(at)));
        }
      }
    }
  }
}

}  // namespace
