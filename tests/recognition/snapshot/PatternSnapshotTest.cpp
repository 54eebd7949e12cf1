#include "recognition/snapshot/PatternSnapshot.h"

#include <gtest/gtest.h>

#include "platform/com/Bstr.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing_text::U;

// Every field comes from the property of its own name, and the copy does not
// follow later changes of the object.
TEST(KernelPatternSnapshot, CopiesEachPropertyIntoItsFieldAndKeepsTheCopy) {
  KernelHarness h;
  IMPattern& mp = h.Api().MPatternObject();
#define VN_STORE_FIELD(name, index) \
  mp.put_##name(platform::Bstr(U(#name "-") + std::u16string(1, u'０' + (index) % 10)).Get());
  VN_EDE_PATTERN_FIELDS(VN_STORE_FIELD)
#undef VN_STORE_FIELD

  EdePatternSet set;
  LoadPatternsFromMPattern(h.Api(), set);
  for (std::size_t i = 0; i < EdePatternSet::kFieldCount; ++i) {
    SCOPED_TRACE(EdePatternSet::FieldName(i));
    EXPECT_EQ(set.GetField(i), U(EdePatternSet::FieldName(i)) + u"-" +
                                   std::u16string(1, static_cast<char16_t>(u'０' + i % 10)));
  }

  mp.put_GuardCommon(platform::Bstr(u"changed").Get());
  EXPECT_EQ(set.GetGuardCommon(), u"GuardCommon-６");
}
