// Tests of EdePatternSet: field order, value semantics, and agreement with the pattern set.
#include "recognition/patterns/EdePatternSet.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "recognition/patterns/MPattern.h"
#include "tests/support/TestText.h"

namespace {

TEST(EdePatternSet, FieldsInTheirFixedOrder) {
  const char* expected[] = {
      "FugouGMatchPtn", "NotElmAfterRepFugouCharMatchPtn", "NotFugouButElm", "FugouMatchPtn",
      "FugouCharMatchPtn", "PluralFugouAfter", "GuardCommon", "GuardCommon_RepChar",
      "GuardCommonRepGuardPluralDaiG", "GuardCommonRepGuardSingle", "NotFugouButElm_mod",
      "NotElmRepFugouCharMatchPtn", "NotElmRepNull", "NotElmOneChar", "DaiGMatchPtn", "DashPtn",
      "ShijigoStrNotClose", "ShijigoStrClose", "DaiPtn", "ShijigoFugouhyouCheck",
      "NumDigitMatchPtn", "NumDigitPtn"};
  static_assert(std::size(expected) == EdePatternSet::kFieldCount);
  for (size_t i = 0; i < EdePatternSet::kFieldCount; ++i) {
    EXPECT_STREQ(EdePatternSet::FieldName(i), expected[i]) << "field " << i;
  }
  EXPECT_STREQ(EdePatternSet::FieldName(22), "");
}

// Filling by name from the pattern set puts each property into the field of
// the same name; the named accessors and the indexed ones must agree.
TEST(EdePatternSet, EveryFieldNamesAPatternPropertyAndItsAccessors) {
  CMPattern p;
  p.PatternInit();
  EdePatternSet set;
  std::set<std::string> seen;
  for (size_t i = 0; i < EdePatternSet::kFieldCount; ++i) {
    const std::string name = EdePatternSet::FieldName(i);
    SCOPED_TRACE(name);
    EXPECT_TRUE(seen.insert(name).second) << "duplicate";
    bool found = false;
    for (int id = 0; id < 0x40 && !found; ++id) {
      const auto d = static_cast<MPatternDispid>(id);
      if (CMPattern::PropertyName(d) != testing_text::U(name)) continue;
      found = true;
      EXPECT_TRUE(set.SetField(i, p.Get(d)));
    }
    EXPECT_TRUE(found);
  }
  // Similar names, different properties.
  EXPECT_EQ(set.GetDaiPtn(), p.get_DaiPtn());
  EXPECT_EQ(set.GetDaiGMatchPtn(), p.get_DaiGMatchPtn());
  EXPECT_NE(set.GetDaiPtn(), set.GetDaiGMatchPtn());
  EXPECT_EQ(set.GetField(18), p.get_DaiPtn());
  EXPECT_EQ(set.GetField(14), p.get_DaiGMatchPtn());
  EXPECT_EQ(set.GetNotElmRepFugouCharMatchPtn(), set.GetField(11));
  EXPECT_EQ(set.GetNotElmRepNull(), set.GetField(12));
  EXPECT_EQ(set.GetNumDigitPtn(), set.GetField(21));
  EXPECT_EQ(set.GetFugouGMatchPtn(), set.GetField(0));
  EXPECT_FALSE(set.SetField(22, u"x"));
  EXPECT_EQ(set.GetField(22), u"");

  // The record is a copy: later changes of the pattern set do not reach it.
  const std::u16string before = set.GetDashPtn();
  p.put_DashPtn(u"-");
  EXPECT_EQ(set.GetDashPtn(), before);
}

TEST(EdePatternSet, ValueSemanticsAndInit) {
  const EdePatternSet empty;
  for (size_t i = 0; i < EdePatternSet::kFieldCount; ++i) EXPECT_EQ(empty.GetField(i), u"");

  EdePatternSet a;
  for (size_t i = 0; i < EdePatternSet::kFieldCount; ++i) {
    a.SetField(i, std::u16string(1, static_cast<char16_t>(u'a' + i)));
  }
  EdePatternSet b(a);
  EXPECT_EQ(a, b);
  b.SetDaiPtn(u"changed");
  EXPECT_EQ(a.GetDaiPtn(), u"s");
  EXPECT_NE(a, b);

  EdePatternSet c;
  c.Copy(a);
  EXPECT_EQ(c, a);
  const EdePatternSet& same = c;
  c = same;  // self-assignment keeps the fields
  EXPECT_EQ(c, a);
  c.Init();
  EXPECT_EQ(c, empty);
  a.InitForward();
  EXPECT_EQ(a, empty);
}

}  // namespace
