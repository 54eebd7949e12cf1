/*
 * Follows the recognition patterns from their defaults to the record the engine reads. ApplyEdePrm
 * puts user words, stored or default, into a CMPattern at a marker, SpliceEdePrm does the text
 * replacement, and LoadPatternsFromMPattern copies the properties into an EdePatternSet. The
 * marker is used up by the first splice, so other words need PatternInit_EDE before the next one.
 */
#include "recognition/ede/EdePatternLoading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/store/IniFile.h"
#include "platform/os/FileSystem.h"
#include "tests/support/TempRoot.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

TEST(LoadPatternsFromMPattern, CopiesEachPropertyIntoTheFieldOfItsName) {
  CMPattern pattern;
  pattern.PatternInit();
  EdePatternSet set;
  // A field the loader forgets would keep this text and fail the comparison below.
  for (size_t i = 0; i < EdePatternSet::kFieldCount; ++i) set.SetField(i, u"stale");
  LoadPatternsFromMPattern(pattern, set);
// Expanded once for each entry of the field list, so a field added there is checked here without
// further work.
#define VN_CHECK_FIELD(name, index) EXPECT_EQ(S(set.Get##name()), S(pattern.get_##name())) << #name;
  VN_EDE_PATTERN_FIELDS(VN_CHECK_FIELD)
#undef VN_CHECK_FIELD
  // Similar names, different properties.
  EXPECT_NE(S(set.GetDaiPtn()), S(set.GetDaiGMatchPtn()));
  EXPECT_NE(S(set.GetNotElmRepFugouCharMatchPtn()), S(set.GetNotElmRepNull()));
}

TEST(LoadPatternsFromMPattern, RecordIsASnapshot) {
  CMPattern pattern;
  pattern.PatternInit();
  EdePatternSet set;
  LoadPatternsFromMPattern(pattern, set);
  const std::u16string before = set.GetDaiPtn();
  pattern.put_DaiPtn(u"changed");
  EXPECT_EQ(S(set.GetDaiPtn()), S(before));
  LoadPatternsFromMPattern(pattern, set);
  EXPECT_EQ(S(set.GetDaiPtn()), "changed");
}

TEST(SpliceEdePrm, BarsAndExtras) {
  struct Case {
    const char* value;
    const char* extra;
    bool guard;
    // Begins with its own bar, because the marker directly follows the last built-in word. With
    // guard set, 溝|| becomes |溝; without it 結果| keeps its bar and so leaves an empty alternative
    // at the end. Empty value and extra leave nothing, not even a bar.
    const char* spliced;  // what replaces the marker
  };
  const Case cases[] = {
      {"ＬＳＩ|ＩＣ", "", false, "|ＬＳＩ|ＩＣ"},
      {"溝|", "", true, "|溝"},        // only Guard loses trailing bars
      {"溝||", "", true, "|溝"},
      {"結果|", "", false, "|結果|"},
      {"|溝", "", true, "|溝"},        // no second bar
      {"溝", "A", true, "|溝|A"},
      {"溝", "|A", true, "|溝|A"},
      {"", "", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " + " + c.extra);
    EXPECT_EQ(S(SpliceEdePrm(U("(?:a@~@^@)"), U(c.value), U(c.extra), c.guard)),
              std::string("(?:a") + c.spliced + ")");
  }
  // Without a marker the pattern comes back unchanged, and value and extra are dropped.
  EXPECT_EQ(S(SpliceEdePrm(u"(?:a)", u"x", u"y", false)), "(?:a)");
}

TEST(ApplyEdePrm, DefaultsReplaceTheMarkerOnce) {
  CMPattern pattern;
  // With no directory given the default words are used, and the extra words follow them. The extra
  // here brings its own leading bar, which is not doubled.
  ApplyEdePrm(pattern, u"", u"|(?:参照)?(?:符号|数字|記号|番号)", u"", u"", u"");
  EXPECT_TRUE(pattern.get_GuardCommon().ends_with(
      U("|逃がし|凹み|ならい|(?:参照)?(?:符号|数字|記号|番号))+)")));
  EXPECT_TRUE(pattern.get_NotElm().ends_with(U("FIGS?\\.|結果|結局)$")));
  EXPECT_TRUE(pattern.get_NotElmAfter().ends_with(U("ｒａｄ|メートル|メガ|ピクセル)")));
  EXPECT_TRUE(pattern.get_NotFugouButElm().ends_with(U("ＲＡＭ|ＬＳＩ|ＩＣ)")));

  // The marker is consumed: a second splice changes nothing.
  const std::u16string guard = pattern.get_GuardCommon();
  ApplyEdePrm(pattern, u"", u"X", u"Y", u"Z", u"W");
  EXPECT_EQ(S(pattern.get_GuardCommon()), S(guard));
  // PatternInit_EDE brings the marker back.
  pattern.PatternInit_EDE();
  EXPECT_NE(pattern.get_GuardCommon().find(kEdeSpliceMarker), std::u16string::npos);
}

TEST(ApplyEdePrm, ReadsStoredValuesAndNeverWrites) {
  const TempRoot root("ede-prm");
  ASSERT_TRUE(root.Ready());
  const std::u16string dot = u"C:\\dot";
  {
    CIniFile ini(dot + u"\\vnkt_reg.ini");
    ASSERT_TRUE(ini.SetLongString(u"EdePrm", u"Guard", U("溝|")));
    ASSERT_TRUE(ini.SetLongString(u"EdePrm", u"NotElm", U("結果|")));
    ASSERT_TRUE(ini.SetLongString(u"EdePrm", u"NotElmAfter", u""));  // reads as the default
    ASSERT_TRUE(ini.Save());
  }
  // Taken after the save, so that a write by ApplyEdePrm would show as a changed time.
  const auto stamp = std::filesystem::last_write_time(platform::HostPath(dot + u"\\vnkt_reg.ini"));

  CMPattern pattern;
  ApplyEdePrm(pattern, dot, u"", u"", u"", u"");
  EXPECT_TRUE(pattern.get_GuardCommon().ends_with(U("|溝)+)")));
  EXPECT_TRUE(pattern.get_NotElm().ends_with(U("|結果|)$")));
  EXPECT_TRUE(pattern.get_NotElmAfter().ends_with(U("|メートル|メガ|ピクセル)")));
  // This key was not stored above, so its default words appear.
  EXPECT_TRUE(pattern.get_NotFugouButElm().ends_with(U("|ＬＳＩ|ＩＣ)")));
  EXPECT_EQ(std::filesystem::last_write_time(platform::HostPath(dot + u"\\vnkt_reg.ini")), stamp);
}
