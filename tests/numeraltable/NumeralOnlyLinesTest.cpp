// The numbers a text uses, the proposed range and the numeral-only lines.
#include "numeraltable/NumeralOnlyLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeraltable/FugouTableBuilder.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/numeraltable/NumeralTableTestSupport.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using numeral_testing::NoPauses;
using testing_text::S;
using testing_text::U;

namespace {

std::vector<std::int64_t> Values(const Int64List& list) {
  std::vector<std::int64_t> out;
  for (std::int64_t i = 0; i < list.Count(); ++i) out.push_back(list.At(i));
  return out;
}

Int64List ListOf(const std::vector<std::int64_t>& values) {
  Int64List list;
  for (const std::int64_t v : values) list.Push(v);
  return list;
}

/// A builder on the default patterns that has detected the pairs of `text`.
void Detect(FugouTableBuilder& b, const char* text) {
  // The patterns must be in place before DetectPairs runs, because a builder with empty patterns
  // finds no pairs and the numeral-only step would then have no numbers to start from.
  b.Patterns = testing_patterns::DefaultPatterns();
  b.DetectPairs(U(text));
}

}  // namespace

TEST(NumeralOnlyLines, ProposedRangeStaysWithinWhatTheParserTakes) {
  struct Case {
    std::int64_t high;
    const char* proposed;
  };
  // The upper end is capped at 10000, so 10001 and 1234567 both propose 1-10000. For 1 and 0 the
  // proposal is the lone number "1" and not a span such as "1-1" or "1-0".
  const Case cases[] = {{1, "1"}, {0, "1"}, {2, "1-2"}, {40, "1-40"}, {10000, "1-10000"},
                        {10001, "1-10000"}, {1234567, "1-10000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.high);
    const std::u16string proposed = ProposedNumeralOnlyRange(c.high);
    EXPECT_EQ(S(proposed), c.proposed);
    NumberRangeList parsed;
    // Whatever is proposed is fed back to the parser, since a user may accept the proposal without
    // editing it.
    EXPECT_TRUE(ParseNumberRanges(parsed, proposed));
  }
}

TEST(NumeralOnlyLines, FreeNumeralsAreTheRangesUnusedNumbersAscending) {
  struct Case {
    std::vector<std::int64_t> used;
    const char* range;
    std::vector<std::int64_t> free;
  };
  // In the third case the range 9,3,1-3,3 covers 1, 2, 3 and 9; taking away the used 2 and 9
  // leaves 1 and 3, sorted although the range names 9 first, and 3 once although it is named three
  // times.
  const Case cases[] = {
      {{1, 2, 5}, "1-6", {3, 4, 6}},
      {{1}, "1-5,8", {2, 3, 4, 5, 8}},  // the gap 6, 7 is skipped
      {{2, 9}, "9,3,1-3,3", {1, 3}},    // ascending, each once
      {{1, 2}, "1-2", {}},
      // A range whose ends lie far apart costs its two numbers, not the span.
      {{1}, "1,999999999999", {999999999999}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    NumberRangeList range;
    ASSERT_TRUE(ParseNumberRanges(range, U(c.range)));
    EXPECT_EQ(FreeNumerals(ListOf(c.used), range), c.free);
  }
}

TEST(NumeralOnlyLines, EntryOfAFreeNumeral) {
  const FugouEntry e = NumeralOnlyEntry(12);
  EXPECT_EQ(S(e.Fugou), "１２");
  EXPECT_EQ(e.Rest, e.Fugou);
  // The left context is filled so that it and the numeral make 30 characters: １２ takes 2, which
  // leaves 28 ideographic spaces. The right context is 5 spaces, as there is no text around a
  // numeral that was not found in one.
  EXPECT_EQ(e.EFLeft, std::u16string(28, u'\u3000'));
  EXPECT_EQ(e.EFRight, std::u16string(5, u'\u3000'));
  EXPECT_TRUE(e.IsSingle);
  EXPECT_FALSE(e.Disabled);
  EXPECT_EQ(e.Element, u"");
  EXPECT_EQ(e.Expression, u"");
  EXPECT_EQ(e.Position, 0);
}

// The values come out distinct, and letters behind the digits are dropped, so １０ and １０ａ together
// give one 10. A number after 図 makes no entry and therefore no value.
TEST(CollectNumeralValues, LeadingNumbersOfTheEnabledEntriesSingleNumerals) {
  NoPauses noPauses;
  struct Case {
    const char* text;
    std::vector<std::int64_t> values;
  };
  const Case cases[] = {
      // 棒２０，２２ adds nothing new; １０ａ leads with 10.
      {"部材１０と部品１０ａと板２０と軸２２と棒２０，２２", {10, 20, 22}},
      {"部材１と部品２と軸５がある。", {1, 2, 5}},
      {"図１０に示す。", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FugouTableBuilder b;
    Detect(b, c.text);
    EXPECT_EQ(Values(b.CollectNumeralValues()), c.values);
  }
}

TEST(AskNumeralOnlyRange, AddsALineForEachFreeNumberOfTheEnteredRange) {
  NoPauses noPauses;
  struct Case {
    const char* name;
    const char* text;
    const char16_t* title;
    // Each line first puts text into field 63001 and then presses a button: #1 accepts and #2
    // cancels. A bare #1 accepts the proposal as it stands.
    std::vector<std::u16string> answers;  // one line per input box
    std::u16string proposed;
    std::vector<std::string> added;
  };
  // The proposal runs from 1 to the highest used value, so 1, 2 and 5 give 1-5. Entering 1-6
  // instead leaves 3, 4 and 6 free, and each of them becomes a new line.
  const Case cases[] = {
      {"used 1, 2, 5 and the range 1-6", "部材１と部品２と軸５がある。", u"", {u"63001=1-6|#1"}, u"1-5",
       {"３", "４", "６"}},
      {"the gaps of a list are skipped", "部材１と部品２と軸５がある。", u"第１部", {u"63001=1-5,8|#1"},
       u"1-5", {"３", "４", "８"}},
      {"the only used value 1 proposes 1", "部材１がある。", u"", {u"#1"}, u"1", {}},
      {"Cancel adds nothing", "部材１と部品２と軸５がある。", u"", {u"63001=1-6|#2"}, u"1-5", {}},
      {"１０ａ uses 10", "部材１０ａと軸１２", u"", {u"63001=9-12|#1"}, u"1-12", {"９", "１１"}},
      {"a bad text is asked again", "部材１と部品２と軸５がある。", u"", {u"63001=1-6-|#1", u"63001=4|#1"},
       u"1-5", {"４"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ScriptedUi ui;
    std::u16string proposed;
    std::u16string caption;
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      std::vector<platform::DialogStep> steps = *platform::ParseAnswerLine(c.answers[i], nullptr);
      // The inspecting step is put in front of the scripted ones, so that it reads the field while
      // it still holds the proposal; after the first answer step the entered text would be there.
      if (i == 0) {
        steps.insert(steps.begin(), platform::InspectDialog([&](platform::DialogWindow& d) {
                       proposed = d.GetDlgItem(63001)->text;
                       caption = d.text;
                       EXPECT_EQ(d.GetDlgItem(63002)->text, kNumeralOnlyPrompt);
                     }));
      } else {
        // A second input box appears only after the entered text was refused, and the complaint,
        // dialog 61000, has to be closed with OK before the question is asked again.
        ui.Answer(61000, u"OK");
      }
      ui.Answer(63000, steps);
    }
    FugouTableBuilder b;
    Detect(b, c.text);
    b.SetTitle(c.title);
    b.SetHelp(u"C:\\dot\\vnktHelp.chm", 10300);
    // The counts are taken after detection and before the question, because the new entries and
    // lines are expected behind the detected ones.
    const std::int64_t detected = b.GetEntryCount();
    const std::int64_t lines = b.GetLines().Count();
    b.AskNumeralOnlyRange();
    EXPECT_TRUE(ui.Errors().empty());
    // No answer may be left over: one that is still pending would mean that an expected box was
    // never shown.
    EXPECT_EQ(ui.PendingAnswers(), 0u);
    EXPECT_EQ(proposed, c.proposed);
    // An empty title makes the dialog fall back to the caption 符号表の作成.
    EXPECT_EQ(caption, *c.title != u'\0' ? std::u16string(c.title) : u"符号表の作成");

    const std::vector<FugouEntry> entries = b.GetEntries();
    const FugouLineList after = b.GetLines();
    EXPECT_EQ(b.GetResultCount(), static_cast<std::int64_t>(c.added.size()));
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(detected) + c.added.size());
    ASSERT_EQ(after.Count(), lines + static_cast<std::int64_t>(c.added.size()));
    for (std::size_t i = 0; i < c.added.size(); ++i) {
      SCOPED_TRACE(c.added[i]);
      // The i-th added number has entry index detected + i and line index lines + i, and its line
      // refers to that one entry only. With three detected pairs, the entry of ３ has index 3, ４
      // has 4 and ６ has 5.
      const std::int64_t index = detected + static_cast<std::int64_t>(i);
      const FugouEntry& e = entries[static_cast<std::size_t>(index)];
      EXPECT_EQ(S(e.Fugou), c.added[i]);
      // Here too the left context and the numeral make 30 characters, so ３ has 29 characters in
      // front and １１ has 28.
      EXPECT_EQ(e.EFLeft.size(), 30 - e.Fugou.size());
      EXPECT_TRUE(e.IsSingle);
      const FugouLine& line = after.ItemAt(lines + static_cast<std::int64_t>(i));
      EXPECT_EQ(S(line.Fugou), c.added[i]);
      EXPECT_EQ(line.EntryIndexes, (std::vector<std::int64_t>{index}));
    }
  }
}

// The highest value, 1234567, is cut to the proposal 1-10000. The used number lies outside that
// range, so all 10000 numbers are free and the result count is exactly 10000.
TEST(AskNumeralOnlyRange, ProposalForASevenDigitNumeralIsTakenAtOnce) {
  NoPauses noPauses;
  platform::ScriptedUi ui;
  ui.Answer(63000, u"#1");
  FugouTableBuilder b;
  Detect(b, "部材１２３４５６７");
  b.AskNumeralOnlyRange();
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_EQ(ui.Shown(), (std::vector<int>{63000}));  // no complaint, no second box
  EXPECT_EQ(b.GetResultCount(), 10000);
  const FugouLineList lines = b.GetLines();
  ASSERT_EQ(lines.Count(), 10001);
  EXPECT_EQ(S(lines.ItemAt(1).Fugou), "１");
  EXPECT_EQ(S(lines.ItemAt(10000).Fugou), "１００００");
}

// No detection has run, so there are no used values. The method has to return before it opens a
// box, and no answer is scripted for one.
TEST(AskNumeralOnlyRange, NoNumberUsedMeansNoQuestion) {
  platform::ScriptedUi ui;
  FugouTableBuilder b;
  b.Patterns = testing_patterns::DefaultPatterns();
  b.AskNumeralOnlyRange();
  EXPECT_TRUE(ui.Shown().empty());
  EXPECT_EQ(b.GetResultCount(), 0);
  EXPECT_EQ(b.GetEntryCount(), 0);
}
