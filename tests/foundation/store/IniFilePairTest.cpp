// Long values whose piece boundary falls inside a surrogate pair: found by
// fuzzing the settings store (a value read from a settings file, stored long,
// came back with U+FFFD in place of a character outside the BMP).
#include "foundation/store/IniFile.h"

#include <gtest/gtest.h>

#include "StoreTestSupport.h"

namespace {

using store_test::U;

const std::u16string kIni = u"C:\\dot\\vnkt_reg.ini";
const std::string kBom = "\xEF\xBB\xBF";

class CIniFilePairTest : public store_test::TempDrive {};

TEST_F(CIniFilePairTest, LongValueKeepsAPairThatCrossesAPieceBoundary) {
  // The fuzzer's input, cut down: a value with a pair at units 63 and 64.
  Put(kIni, kBom + "Format\\Claim=" + std::string(63, 'a') + "\xF0\x9F\x98\x80" + "b");
  const std::u16string pairAt63 = std::u16string(63, u'a') + u"\U0001F600" + u"b";
  const std::u16string pairAt1279 = std::u16string(1279, u'c') + u"\U0001F600" + u"d";
  const struct {
    const char* name;
    std::u16string value;
    bool four;
    std::u16string readBack;
  } cases[] = {
      {"two-digit pieces", pairAt63, false, pairAt63},
      {"four-digit pieces", pairAt63, true, pairAt63},
      // The 20th piece would end inside the pair: the pair is dropped whole.
      {"pair at the limit", pairAt1279, false, std::u16string(1279, u'c')},
  };
  {
    CIniFile ini(kIni);
    ASSERT_EQ(ini.GetString(u"Format", u"Claim", u""), pairAt63);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      CIniFile ini(kIni);
      ASSERT_TRUE(c.four ? ini.SetLongString4(u"s", u"k", c.value) : ini.SetLongString(u"s", u"k", c.value));
    }
    CIniFile again(kIni);
    const std::u16string back = c.four ? again.GetLongString4(u"s", u"k", u"d") : again.GetLongString(u"s", u"k", u"d");
    EXPECT_TRUE(back == c.readBack) << "read back " << back.size() << " units";
    EXPECT_EQ(back.find(u'\uFFFD'), std::u16string::npos);
  }
}

}  // namespace
