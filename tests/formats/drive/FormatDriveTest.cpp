// The format drive on a document: expansions, warnings and continuations.
#include "formats/drive/FormatDrive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "formats/drive/MinuteClock.h"
#include "foundation/store/IniFile.h"
#include "kernel/frame/Messages.h"
#include "platform/os/LocalTime.h"
#include "tests/formats/FormatTestSupport.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::StartsWith;
using testing_text::S;
using testing_text::U;

namespace {

// The caret stands in the embodiment, after what the user has just typed.
const std::u16string kApplication = testing_formats::kApplication;
const std::size_t kCaret = kApplication.find(u"【図面の簡単な説明】");

class FormatDriveTest : public testing::Test {
 protected:
  void SetUp() override {
    SYSTEMTIME t;
    t.wYear = 2024;
    t.wMonth = 6;
    t.wDay = 1;
    t.wHour = 12;
    platform::SetSystemTime(t);
    now = NowInMinutes();
    testing_formats::WriteStartingFormats(
        h,
        {{u"第<cin>の観点では、<～した>。", u"◆<cin>", u""},                   // 8
         {u"重複する<～した>。", u"請求項<cn>においては、", u""},                // 9: entry 1 wins
         {u"<～した>。", u"請求項(?:第)?<cn>の", u""},                         // 10: pattern text
         {u"<～した>。", u"(請求項)<cn>で", u""},                              // 11: "(" shifts the group
         {u"[従:前記の装置。]", u"◎<cn>", u""},                                 // 12: empty for claim 1
         {u"<～した>。", u"◇.*<cn>の", u""}},                                  // 13: open-ended
        {{u"図<fn>の<～図>。", u"<fn>においては、", u""}});                       // fig 4: never reached
    h.SetSetting(u"Option", u"SBarOut", u"0");
  }
  void TearDown() override { platform::SetSystemTime(std::nullopt); }

  // One activation's format drive with `typed` before the caret of `document`
  // (the application by default: typed into its embodiment).
  int Drive(std::u16string_view typed, std::u16string_view document = {}) {
    h.events.clear();
    h.Api().PutStatusBar(u"");
    if (document.empty()) {
      testing_formats::Prepare(h, kApplication.substr(0, kCaret) + std::u16string(typed),
                               kApplication.substr(kCaret));
    } else {
      testing_formats::Prepare(h, std::u16string(document) + std::u16string(typed));
    }
    return FormatDrive(h.Api());
  }
  std::u16string Option(const char16_t* key) {
    const CIniFile ini(h.SettingsPath());
    return ini.GetString(u"Option", key, u"(none)");
  }
  void Stored(std::u16string_view drive, std::int64_t minutesAgo) {
    h.SetSetting(u"Option", u"LastFormatDriveString", drive);
    h.SetSetting(u"Option", u"LastFormatDriveTime", U(std::to_string(now - minutesAgo)));
  }

  KernelHarness h;
  std::int64_t now = 0;
};

TEST_F(FormatDriveTest, ExpandsTheClaimThroughItsFormat) {
  // Claim formats 1 and 9 and figure format 4 all match: the claim format
  // with the lowest number wins.
  EXPECT_EQ(Drive(u"請求項3においては、"), 1);
  const auto events = h.DocumentEvents();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0], "SelectionExpand(10, 0)");
  EXPECT_EQ(events[1], "UndoRecordStart(vn入力[請求項３-フォーマット入力])");
  EXPECT_THAT(events[2], StartsWith("TypeText(請求項３においては、"));
  EXPECT_THAT(events[2], testing::EndsWith("ものである。)"));
  EXPECT_EQ(events[3], "UndoRecordEnd()");
  EXPECT_EQ(h.Status(), LoadMessage(110, u"請求項3においては、", u"【請求項３】", u"≪フォーマット1≫"));
  EXPECT_EQ(S(Option(u"LastFormatDriveString")), "請求項3においては、");
  EXPECT_EQ(Option(u"LastFormatDriveTime"), U(std::to_string(now)));
}

TEST_F(FormatDriveTest, WhichFormatAndWhatIsTyped) {
  struct Case {
    const char16_t* typed;
    std::vector<std::string> events;
    std::u16string status;
  } cases[] = {
      {u"図３は、",
       {"SelectionExpand(4, 0)", "UndoRecordStart(vn入力[図３-フォーマット入力])",
        "TypeText(図３は、制御の流れを説明したフローチャートである。)", "UndoRecordEnd()"},
       LoadMessage(110, u"図３は、", u"【図３】", u"≪フォーマット2≫")},
      {u"◆2",
       {"SelectionExpand(2, 0)", "UndoRecordStart(vn入力[請求項２-フォーマット入力])",
        "TypeText(第２の観点では、容器に蓋をする。)", "UndoRecordEnd()"},
       LoadMessage(110, u"◆2", u"2番目の独立請求項（【請求項５】）", u"≪フォーマット8≫")},
      {u"請求項第2の",
       {"SelectionExpand(6, 0)", "UndoRecordStart(vn入力[請求項２-フォーマット入力])",
        "TypeText(前記蓋は透明である。)", "UndoRecordEnd()"},
       LoadMessage(110, u"請求項第2の", u"【請求項２】", u"≪フォーマット10≫")},
      // No block: the selection goes back to the caret.
      {u"請求項１２においては、", {"SelectionExpand(11, 0)", "SelectionExpand(0, 0)"},
       LoadMessage(111, u"請求項１２においては、", u"【請求項１２】")},
      {u"図9は、", {"SelectionExpand(4, 0)", "SelectionExpand(0, 0)"}, LoadMessage(111, u"図9は、", u"【図９】")},
      {u"◆3", {"SelectionExpand(2, 0)", "SelectionExpand(0, 0)"}, LoadMessage(144, u"◆3", u"3")},
      // An ASCII "(" before the placeholder makes group 1 another text.
      {u"請求項2で", {"SelectionExpand(5, 0)", "SelectionExpand(0, 0)"},
       LoadMessage(111, u"請求項2で", u"【請求項請求項】")},
      // An expansion that comes out empty: nothing typed, nothing said.
      {u"◎1", {"SelectionExpand(2, 0)"}, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.typed));
    EXPECT_EQ(Drive(c.typed), 1);
    EXPECT_THAT(h.DocumentEvents(), ElementsAreArray(c.events));
    EXPECT_EQ(S(h.Status()), S(c.status));
  }
  EXPECT_EQ(Option(u"LastFormatDriveString"), u"請求項第2の");
}

TEST_F(FormatDriveTest, NoDriveStringAtTheCaret) {
  testing_formats::WriteStartingFormats(h);
  for (const char16_t* typed : {u"請求項05においては、", u"請求項3において", u"請求項3においては、。", u"●", u""}) {
    SCOPED_TRACE(S(typed));
    EXPECT_EQ(Drive(typed), 0);
    EXPECT_THAT(h.DocumentEvents(), IsEmpty());
    EXPECT_EQ(h.Status(), u"");
  }
}

TEST_F(FormatDriveTest, TypedStringEndsAtTheCaretWithinReach) {
  const std::u16string far(kDriveStringReach, u'あ');
  struct Case {
    const char* why;
    std::u16string typed;
    std::string selected;  // the first event: the typed string selected ("" for no match)
  } cases[] = {
      {"within reach", u"◇あいう2の", "SelectionExpand(6, 0)"},
      // A match reaching further back would select and replace that much of
      // the document.
      {"beyond reach", u"◇" + far + u"2の", ""},
      {"the leftmost start within reach", u"◇◇" + far.substr(3) + u"2の",
       "SelectionExpand(" + std::to_string(kDriveStringReach) + ", 0)"},
      // "$" also matches before a line feed; only a match at the caret counts.
      {"before a line feed", u"請求項2においては、\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Drive(c.typed), c.selected.empty() ? 0 : 1);
    const auto events = h.DocumentEvents();
    EXPECT_EQ(events.empty() ? "" : events.front(), c.selected);
  }
}

TEST_F(FormatDriveTest, ADriveStringThatCanTellNoNumberNeverMatches) {
  // Former fault: the placeholder inside a character class leaves no group,
  // and every activation after a digit or N threw from the format drive.
  testing_formats::WriteStartingFormats(h, {{u"<～した>。", u"[<cn>]", u""}, {u"<～した>。", u"☆☆<cn>", u""}});
  for (const char16_t* typed : {u"部品2", u"部品１２", u"部品N", u"部品ｎ"}) {
    SCOPED_TRACE(S(typed));
    EXPECT_EQ(Drive(typed), 0);
    EXPECT_THAT(h.DocumentEvents(), IsEmpty());
    EXPECT_EQ(h.Status(), u"");
  }
  // A later format with a number group still matches.
  EXPECT_EQ(Drive(u"☆☆9"), 1);
  EXPECT_THAT(h.DocumentEvents(), ElementsAre("SelectionExpand(3, 0)", "SelectionExpand(0, 0)"));
}

TEST_F(FormatDriveTest, BlocksThatCannotBeQuoted) {
  // Claim 1 has only its heading.
  EXPECT_EQ(Drive(u"請求項1においては、", u"【請求項１】\r【請求項２】\r請求項１の装置。\r"), 1);
  EXPECT_THAT(h.DocumentEvents(), ElementsAre("SelectionExpand(10, 0)", "SelectionExpand(0, 0)"));
  EXPECT_EQ(h.Status(), LoadMessage(156, u"請求項1においては、", u"【請求項１】"));
  // Former fault: a repeated claim number leaves no claim an ordinal, and the
  // drive said the independent claim was missing; the reason is the
  // repetition, and the typed string stays selected.
  EXPECT_EQ(Drive(u"◆1", u"【請求項１】\rＡ。\r【請求項１】\rＢ。\r"), 1);
  EXPECT_THAT(h.DocumentEvents(), ElementsAre("SelectionExpand(2, 0)"));
  EXPECT_EQ(h.Status(), LoadMessage(151, u"◆1", u"【請求項１】"));
  EXPECT_EQ(Option(u"LastFormatDriveString"), u"(none)");
}

TEST_F(FormatDriveTest, ContinuationWithinTenMinutes) {
  struct Case {
    const char* why;
    const char16_t *stored, *typed;
    std::int64_t minutesAgo;
    std::vector<std::string> events;
  } cases[] = {
      {"full width kept", u"●１２", u"●Ｎ", 5, {"SelectionExpand(2, 0)", "TypeText(●１３)"}},
      {"half width", u"●9", u"●n", 5, {"SelectionExpand(2, 0)", "TypeText(●10)"}},
      {"no trailing number", u"請求項3においては、", u"請求項Ｎにおいては、", 5,
       {"SelectionExpand(10, 0)", "TypeText(請求項3においては、)"}},
      {"exactly ten minutes", u"●１２", u"●N", 10, {"SelectionExpand(2, 0)", "TypeText(●１３)"}},
      {"eleven minutes", u"●１２", u"●N", 11, {}},
      {"a clock set back", u"●１２", u"●N", -30, {"SelectionExpand(2, 0)", "TypeText(●１３)"}},
      {"the 64-bit limit", u"●9223372036854775807", u"●N", 1,
       {"SelectionExpand(2, 0)", "TypeText(●9223372036854775807)"}},
      {"nothing stored", u"", u"●N", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Stored(c.stored, c.minutesAgo);
    EXPECT_EQ(Drive(c.typed), 1);
    EXPECT_THAT(h.DocumentEvents(), ElementsAreArray(c.events));
    EXPECT_EQ(h.Status(), u"");
    EXPECT_EQ(S(Option(u"LastFormatDriveString")), S(c.stored));  // a continuation stores nothing
  }
  h.SetSetting(u"Option", u"LastFormatDriveTime", u"-9223372036854775808");
  EXPECT_EQ(Drive(u"●N"), 1);
  EXPECT_THAT(h.DocumentEvents(), IsEmpty());
}

TEST_F(FormatDriveTest, NeverContinuedWithoutAnEarlierExpansion) {
  EXPECT_EQ(Drive(u"●N"), 1);
  EXPECT_THAT(h.DocumentEvents(), IsEmpty());
}

}  // namespace
