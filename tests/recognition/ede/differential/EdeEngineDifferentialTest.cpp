// tests/recognition/ede/differential/EdeEngineDifferentialTest.cpp - the element-name engine against the engine as it stood before, on every numeral occurrence of a generated application.
//
// The generated 200,000-character application (full-width numerals, and a
// smaller one with ASCII numerals), every occurrence of the numeral-group
// pattern, each asked in the shapes the callers use (the first two for every
// occurrence, the others for every third):
//   candidates   EdeFindCandidates on the search text padded with 40 blanks,
//                as the drives and the numeral tools ask it;
//   table        the numeral table's window with the numeral's length given
//                and the text after it;
//   line         the paragraph up to the numeral's end with its length, and
//                up to its start with none, cut pattern with numerals (the
//                drives' line);
//   two lines    the same behind the paragraph before, joined by a line feed
//                ("$" then holds inside the text);
//   guard words  the text in front of the numeral + "１" with extra guard
//                words (the title's shape).
// With the built-in patterns and with user EDE words of other shapes (a
// word that ends with an escape, a class, an optional part, a repeated group,
// and one the prefilters do not read), on every seventh occurrence. Every
// result must equal the frozen engine's result.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/gen/PatentDocGenerator.h"
#include "foundation/regex/Regex.h"
#include "recognition/ede/EdeCandidates.h"
#include "recognition/ede/EdePatternLoading.h"
#include "recognition/ede/EdeRecognize.h"
#include "recognition/patterns/MPattern.h"
#include "tests/recognition/ede/differential/ReferenceEde.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_text::S;

namespace {

struct Occurrence {
  std::int64_t at = 0;      // where the numeral begins in the search text
  std::int64_t length = 0;  // its length
};

struct Document {
  std::u16string searchText;  // the application with 40 blanks at either end
  std::vector<Occurrence> occurrences;
};

Document Generate(std::size_t chars, bool fullWidth) {
  vnbench::PatentDocOptions options;
  options.TargetChars = chars;
  options.FullWidthNumerals = fullWidth;
  Document d;
  const std::u16string pad(40, u' ');
  d.searchText = pad + vnbench::GeneratePatentApplication(options).Text + pad;
  CRegex re;
  const std::int64_t count = re.ExecuteGlobal(testing_patterns::DefaultPatterns().GetFugouGMatchPtn(), d.searchText);
  for (std::int64_t i = 0; i < count; ++i) d.occurrences.push_back({re.MatchFirstIndex(i), re.MatchLength(i)});
  return d;
}

const Document& Application200k() {
  static const Document d = Generate(200'000, true);
  return d;
}

EdePatternSet WithUserWords(const std::u16string& guard, const std::u16string& notElm,
                            const std::u16string& notElmAfter, const std::u16string& notFugouButElm) {
  CMPattern pattern;
  ApplyEdePrm(pattern, u"", guard, notElm, notElmAfter, notFugouButElm);
  pattern.PatternInit();
  EdePatternSet s;
  LoadPatternsFromMPattern(pattern, s);
  return s;
}

std::u16string Slice(const std::u16string& text, std::int64_t from, std::int64_t to) {
  from = std::clamp<std::int64_t>(from, 0, static_cast<std::int64_t>(text.size()));
  to = std::clamp<std::int64_t>(to, from, static_cast<std::int64_t>(text.size()));
  return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

// Where the paragraph holding `at` begins (behind the last "\r" in front of it).
std::int64_t ParagraphStart(const std::u16string& text, std::int64_t at) {
  const std::size_t r = at > 0 ? text.rfind(u'\r', static_cast<std::size_t>(at - 1)) : std::u16string::npos;
  return r == std::u16string::npos ? 0 : static_cast<std::int64_t>(r) + 1;
}

std::string Show(const BstrTriple& t) {
  std::string out = "[";
  for (const std::u16string* part : {&t.First, &t.Second, &t.Third}) out.append(S(*part)).append("|");
  out.back() = ']';
  return out;
}

// Runs both engines on the same calls, reports each difference, and counts
// the names found (so that a run that finds nothing fails).
class Comparison {
 public:
  explicit Comparison(const EdePatternSet& patterns) : patterns_(patterns) {}

  void Recognize(const char* shape, const std::u16string& text, std::int64_t n, const std::u16string& following,
                 bool flag, const std::u16string& guardWords) {
    BstrTriple now, before;
    EdeRecognize(patterns_, now, text, n, following, flag, guardWords);
    reference_ede::EdeRecognize(patterns_, before, text, n, following, flag, guardWords);
    ++calls_;
    names_ += now.First.empty() ? 0 : 1;
    if (now.First != before.First || now.Second != before.Second || now.Third != before.Third) {
      ADD_FAILURE() << shape << " | " << S(text) << " | n=" << n << " | " << S(following) << " | flag=" << flag
                    << " | " << S(guardWords) << "\n  now " << Show(now) << "\n  before " << Show(before);
      ++differences_;
    }
  }

  void Candidates(const std::u16string& searchText, const Occurrence& o) {
    // The occurrence as the drives take it: the character in front and the numeral.
    const std::int64_t position = o.at - 1;
    const std::u16string occurrence = Slice(searchText, position, o.at + o.length);
    BstrTriplePair now, before;
    EdeFindCandidates(patterns_, now, searchText, occurrence, position, o.length + 1);
    reference_ede::EdeFindCandidates(patterns_, before, searchText, occurrence, position, o.length + 1);
    ++calls_;
    names_ += now.First.First.empty() ? 0 : 1;
    const auto same = [](const BstrTriple& a, const BstrTriple& b) {
      return a.First == b.First && a.Second == b.Second && a.Third == b.Third;
    };
    if (!same(now.First, before.First) || !same(now.Second, before.Second)) {
      ADD_FAILURE() << "candidates at " << position << " | " << S(occurrence) << "\n  now " << Show(now.First)
                    << Show(now.Second) << "\n  before " << Show(before.First) << Show(before.Second);
      ++differences_;
    }
  }

  // The candidates' and the table's shapes; with `lines` the others too.
  void AllShapes(const std::u16string& t, const Occurrence& o, bool lines) {
    Candidates(t, o);
    const std::int64_t end = o.at + o.length;
    const std::u16string after = Slice(t, end, end + 35);
    Recognize("table", Slice(t, o.at - 25, end), o.length, after, false, u"");
    if (!lines) return;
    const std::int64_t paragraph = ParagraphStart(t, o.at);
    Recognize("line", Slice(t, paragraph, end), o.length, u"", true, u"");
    Recognize("line, no numeral", Slice(t, paragraph, o.at), 0, u"", true, u"");
    if (paragraph > 0) {
      const std::int64_t previous = ParagraphStart(t, paragraph - 1);
      const std::u16string twoLines = Slice(t, previous, paragraph - 1) + u"\n" + Slice(t, paragraph, end);
      Recognize("two lines", twoLines, o.length, after, true, u"");
      Recognize("two lines, found", twoLines, -1, after, false, u"");
    }
    Recognize("guard words", Slice(t, o.at - 21, o.at) + u"１", 1, u"", false,
              u"請求項|に[お於]ける|(?:ため|)?の");
  }

  [[nodiscard]] std::int64_t Differences() const { return differences_; }
  [[nodiscard]] std::int64_t Calls() const { return calls_; }
  [[nodiscard]] std::int64_t Names() const { return names_; }

 private:
  const EdePatternSet& patterns_;
  std::int64_t calls_ = 0, names_ = 0, differences_ = 0;
};

TEST(EdeEngineDifferential, EveryOccurrenceOfTheGeneratedApplicationAsBefore) {
  const Document& d = Application200k();
  ASSERT_GT(d.occurrences.size(), 10'000u);
  Comparison c(testing_patterns::DefaultPatterns());
  for (std::size_t i = 0; i < d.occurrences.size(); ++i) {
    c.AllShapes(d.searchText, d.occurrences[i], i % 3 == 0);
    if (c.Differences() > 20) break;  // the first ones tell the story
  }
  EXPECT_EQ(c.Differences(), 0);
  EXPECT_GT(c.Names(), c.Calls() / 3);  // the engine did find names
}

TEST(EdeEngineDifferential, AsciiNumeralsAsBefore) {
  const Document d = Generate(40'000, false);
  ASSERT_GT(d.occurrences.size(), 1'000u);
  Comparison c(testing_patterns::DefaultPatterns());
  for (std::size_t i = 0; i < d.occurrences.size(); ++i) {
    c.AllShapes(d.searchText, d.occurrences[i], i % 3 == 0);
    if (c.Differences() > 20) break;
  }
  EXPECT_EQ(c.Differences(), 0);
  EXPECT_GT(c.Names(), c.Calls() / 3);
}

TEST(EdeEngineDifferential, UserWordsOfOtherShapesAsBefore) {
  // Each set changes what the cut, the quantity and the guard patterns end
  // with; the last one holds a word whose end no prefilter reads.
  const std::vector<EdePatternSet> sets = {
      WithUserWords(u"支持|\\d部", u"備え|\\d{2}|[ア-ン]?です|(?:手段|装置)+|ＸＹ\\.", u"ｍｍ|[ｇｋ]+", u"ＭＰＵ"),
      WithUserWords(u"", u"構成[さし]|部材{1,2}|(?:本体)*部", u"", u""),
      WithUserWords(u"", u"\\p{Han}材|(?=と)", u"", u""),
  };
  const Document& d = Application200k();
  for (std::size_t s = 0; s < sets.size(); ++s) {
    SCOPED_TRACE("set " + std::to_string(s));
    Comparison c(sets[s]);
    for (std::size_t i = s; i < d.occurrences.size(); i += 7) {
      c.AllShapes(d.searchText, d.occurrences[i], true);
      if (c.Differences() > 20) break;
    }
    EXPECT_EQ(c.Differences(), 0);
    EXPECT_GT(c.Names(), c.Calls() / 4);
  }
}

}  // namespace
