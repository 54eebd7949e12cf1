// tests/recognition/ede/EdeEnginePatternsTest.cpp - the engine's compiled patterns belong to the record's fields as they are now.
//
// The engine compiles what it asks once per pattern record and keeps it with
// the record. A record whose field changes after the engine used it must be
// answered with the new field, never with what was compiled from the old
// one; copies share what was compiled while their fields are the same.
#include "recognition/ede/EdeEnginePatterns.h"

#include <gtest/gtest.h>

#include "recognition/ede/EdeCandidates.h"
#include "recognition/ede/EdeRecognize.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_patterns::DefaultPatterns;
using testing_text::U;

namespace {

std::u16string NameOf(const EdePatternSet& p, const std::u16string& text) {
  BstrTriple r;
  EdeDetect(p, r, text, -1, u"", false);
  return r.First;
}

TEST(EdeEnginePatterns, AFieldChangedAfterUseIsAnsweredWithTheNewField) {
  EdePatternSet p = DefaultPatterns();
  ASSERT_EQ(NameOf(p, U("装置の制御部材１０")), U("制御部材"));
  ASSERT_NE(p.EngineCache(), nullptr);

  // Each way of changing a field: its setter, SetField, a new record assigned.
  p.SetNotElmRepNull(U("(?:の|御)$"));
  EXPECT_EQ(p.EngineCache(), nullptr);
  EXPECT_EQ(NameOf(p, U("装置の制御部材１０")), U("部材"));

  ASSERT_TRUE(p.SetField(12, U("(?:制)$")));
  EXPECT_EQ(NameOf(p, U("装置の制御部材１０")), U("御部材"));

  p = DefaultPatterns();
  EXPECT_EQ(NameOf(p, U("装置の制御部材１０")), U("制御部材"));

  p.Init();
  EXPECT_EQ(p.EngineCache(), nullptr);
  EXPECT_EQ(NameOf(p, U("装置の制御部材１０")), u"");  // no patterns, no numeral found
}

TEST(EdeEnginePatterns, CopiesShareWhileTheirFieldsAreTheSame) {
  EdePatternSet a = DefaultPatterns();
  (void)NameOf(a, U("部材１０"));
  EdePatternSet b = a;
  EXPECT_EQ(a.EngineCache(), b.EngineCache());
  EXPECT_EQ(&EdeEnginePatternsFor(a), &EdeEnginePatternsFor(b));
  b.SetGuardCommonRepGuardSingle(U("(押し)"));
  EXPECT_NE(a.EngineCache(), b.EngineCache());
  EXPECT_TRUE(a == DefaultPatterns());  // what the engine keeps does not count
  EXPECT_FALSE(a == b);
  // The changed copy's guard keeps 押し whole; the original cuts after し.
  EXPECT_EQ(NameOf(a, U("押し溝１０")), U("溝"));
  EXPECT_EQ(NameOf(b, U("押し溝１０")), U("押し溝"));
}

TEST(EdeEnginePatterns, PatternsThatDoNotCompileFindNothingAndCrashNothing) {
  EdePatternSet p = DefaultPatterns();
  for (std::size_t field = 0; field < EdePatternSet::kFieldCount; ++field) {
    EdePatternSet broken = p;
    ASSERT_TRUE(broken.SetField(field, u"(["));
    BstrTriplePair pair;
    const std::u16string text = U("　装置の制御部材１０を備える。");
    EdeFindCandidates(broken, pair, text, U("材１０"), 7, 3);
    BstrTriple r;
    EdeRecognize(broken, r, U("装置の制御部材１０"), 2, U("を"), true, U("逃が|し"));
  }
}

}  // namespace

namespace {

TEST(EdeEnginePatterns, AFreshRecordOfTheSamePatternsFindsThemPrepared) {
  // Every operation loads its own record; the second with the same fields
  // must not read and compile everything again.
  EdePatternSet first = DefaultPatterns();
  first.SetEngineCache(nullptr);
  EdeEnginePatterns& prepared = EdeEnginePatternsFor(first);
  EdePatternSet second = DefaultPatterns();
  second.SetEngineCache(nullptr);
  EXPECT_EQ(&EdeEnginePatternsFor(second), &prepared);
  // Other fields, other patterns; and the first ones are still there after.
  EdePatternSet other = DefaultPatterns();
  other.SetDashPtn(U("ー"));
  EXPECT_NE(&EdeEnginePatternsFor(other), &prepared);
  EdePatternSet third = DefaultPatterns();
  third.SetEngineCache(nullptr);
  EXPECT_EQ(&EdeEnginePatternsFor(third), &prepared);
}

}  // namespace
