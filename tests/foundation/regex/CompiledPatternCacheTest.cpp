// Tests of the compiled-pattern cache's keys: long patterns that differ only
// in the middle, and one pattern under two options, are compiled apart.
#include <string>

#include <gtest/gtest.h>

#include "foundation/regex/Regex.h"

namespace {

TEST(CompiledPatternCache, PatternsAlikeAtBothEndsAndOptionsAreKeptApart) {
  const std::u16string ends(200, u'x');
  const std::u16string a = ends + u"(?:a)" + ends, b = ends + u"(?:b)" + ends;
  CRegex re;
  EXPECT_TRUE(re.Test(a, ends + u"a" + ends));
  EXPECT_FALSE(re.Test(b, ends + u"a" + ends));
  EXPECT_TRUE(re.Test(b, ends + u"b" + ends));
  EXPECT_FALSE(re.Test(a, ends + u"b" + ends));
  // "." crosses a line feed only with MULTILINE.
  EXPECT_EQ(re.ExecuteGlobal(u"a.b", u"a\nb"), 0);
  EXPECT_EQ(re.ExecuteGlobalMultiline(u"a.b", u"a\nb"), 1);
  EXPECT_EQ(re.ExecuteGlobal(u"a.b", u"a\nb"), 0);
}

}  // namespace
