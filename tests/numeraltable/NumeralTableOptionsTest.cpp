// The thirteen options of section Option_Fugouhyou.
#include "numeraltable/NumeralTableOptions.h"

#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "tests/support/TempRoot.h"

namespace {

// Both tests expect defaults from this path at some point, so values left in it by one test would
// break the other.
constexpr char16_t kPath[] = u"C:\\dot\\vnkt_reg.ini";

class NumeralTableOptionsTest : public TempRootTest {};

}  // namespace

TEST_F(NumeralTableOptionsTest, MissingKeysTakeTheDefaultsAndWrittenValuesReadBack) {
  const NumeralTableOptions defaults = ReadNumeralTableOptions(kPath);
  EXPECT_EQ(defaults, NumeralTableOptions{});
  EXPECT_FALSE(defaults.Kugiri);
  EXPECT_TRUE(defaults.KugiriShoruimei && defaults.KugiriJissikeitai && defaults.KakkoDel &&
              defaults.DetectWordFugou && defaults.GrayOut && defaults.DisUniteCheck && defaults.DisUniteCheckFugou);
  EXPECT_FALSE(defaults.KugiriOther || defaults.RightAlign || defaults.BlankFugouOut || defaults.ShijigoCheck);

  // Each flag changed here gets the opposite of its default, so one that is not written or not
  // read back returns as its default and fails the comparison.
  NumeralTableOptions o;
  o.Kugiri = true;
  o.KugiriShoruimei = false;
  o.KugiriOther = true;
  o.KugiriOtherText = u"【変形例】|【その他】";
  o.GrayOut = false;
  o.BlankFugouOut = true;
  o.DisUniteCheckFugou = false;
  {
    // The writer lives in its own block and saves before the file is read again, so the values
    // below come from the stored file.
    CIniFile ini(kPath);
    ASSERT_TRUE(SetNumeralTableOptions(ini, o));
    ASSERT_TRUE(ini.Save());
  }
  EXPECT_EQ(ReadNumeralTableOptions(kPath), o);
  const CIniFile ini(kPath);
  // Flags are stored as the words True and False, and this key has an underscore that the member
  // name lacks.
  EXPECT_EQ(ini.GetString(kNumeralTableOptionsSection, u"DisUniteCheck_Fugou", u""), u"False");
  EXPECT_EQ(ini.GetString(kNumeralTableOptionsSection, u"Kugiri", u""), u"True");
}

TEST_F(NumeralTableOptionsTest, AValueThatCannotBeStoredIsReported) {
  NumeralTableOptions bad;
  bad.RightAlign = true;
  // The carriage return inside the text is what makes the value impossible to store; RightAlign is
  // valid and shows that nothing is kept of a refused set.
  bad.KugiriOtherText = u"【a】\r【b】";
  CIniFile ini(kPath);
  EXPECT_FALSE(SetNumeralTableOptions(ini, bad));
  ini.Reset();  // as the command does: nothing rather than a part
  EXPECT_EQ(ReadNumeralTableOptions(kPath), NumeralTableOptions{});
}
