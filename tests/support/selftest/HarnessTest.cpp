/*
 * Checks the wording of numbered messages and when they reach the status bar. Message functions
 * are compared as plain text, while status bar calls go through a KernelHarness that records what
 * was sent in `events`. Expected status text is itself built with LoadMessage, so those tests
 * don't pin its wording.
 */
#include "tests/support/KernelHarness.h"

#include <gmock/gmock.h>

#include "kernel/frame/Messages.h"
#include "tests/support/TestText.h"

using testing_text::U;

TEST(KernelHarness, RecordsEventsAndStatus) {
  KernelHarness h;
  h.SetCaretText(u"ab", u"cd");
  EXPECT_EQ(h.Api().GetSelEndLeft(), u"ab");
  EXPECT_EQ(h.Api().GetWholeText(), u"abcd");
  h.Api().Fire_SelectionExpand(2, 0);
  // ElementsAre compares in order, so this must stay after the SelectionExpand call.
  SetStatusBar(h.Api(), LoadMessage(136));
  EXPECT_THAT(h.events, testing::ElementsAre("SelectionExpand(2, 0)",
                                             "StatusBarOut(" + testing_text::S(LoadMessage(136)) + ", 0)"));
}

struct MessageCase {
  int id;
  const char* a;
  const char* b;
  const char* expected;
};

// An id with no text, 999 here, gives an empty string even when an argument is passed.
TEST(LoadMessage, FillsPlaceholdersAndPrefixes) {
  const MessageCase cases[] = {
      {109, "x", "", "varnoke発動。検索一覧ウインドウを表示し、「x」を全文検索しました。"},
      {135, "", "", "varnokeの発動（コマンドドライブ）がキャンセルされました。"},
      {171, "表", "", "（！）検索除外領域（表）では、varnoke（通常ドライブ）を発動させることができません。"},
      // an argument that holds a later placeholder is filled in as well
      {102, "@sprm2@", "Y", "varnoke発動（通常ドライブ）。『Y』は既に入力されていたため、入力をキャンセルしました。"},
      {999, "x", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(LoadMessage(c.id, U(c.a), U(c.b)), U(c.expected));
  }
  EXPECT_EQ(DriveMessagePrefix(u""), U("varnoke発動。"));
}

TEST(TemplateMessages, NeedANumberUnderTheirKey) {
  EXPECT_EQ(TemplateSuccessMessage(U("@^~\\#|^@sprm1=a@^~\\#|^@")), u"");
  EXPECT_EQ(TemplateSuccessMessage(U("@^~\\#|^@tplsuc=172@^~\\#|^@sprm1=のみ@^~\\#|^@")),
            LoadMessage(172, U("のみ")));
  // The valid 172 sits under the success key and must not stand in for the error key's x.
  EXPECT_EQ(TemplateErrorMessage(U("@^~\\#|^@tplsuc=172@^~\\#|^@tplerr=x@^~\\#|^@")), u"");
  // 4294967397 would be 101 if cut to 32 bits.
  EXPECT_EQ(TemplateSuccessMessage(U("@^~\\#|^@tplsuc=4294967397@^~\\#|^@")), u"");
}

TEST(StatusBarOutput, FollowsSBarOut) {
  struct Row {
    const char* sbarout;  // "" leaves the key out
    bool sends107, sends108;
  } rows[] = {{"", false, true}, {"2", false, true}, {"1", true, true}, {"0", false, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.sbarout);
    KernelHarness h;
    // Tests the first character, so "0" is still stored as a setting.
    if (*r.sbarout) h.SetSetting(u"Option", u"SBarOut", U(r.sbarout));
    SetStatusBar(h.Api(), LoadMessage(107, u"x"));
    EXPECT_EQ(h.events.size(), r.sends107 ? 1u : 0u);
    // Without this, the "1" row would count 2 events after message 108.
    h.events.clear();
    SetStatusBar(h.Api(), LoadMessage(108, u"x"));
    EXPECT_EQ(h.events.size(), r.sends108 ? 1u : 0u);
    // Holds for "0" too: the status text changes even when no event is sent.
    EXPECT_EQ(h.Status(), LoadMessage(108, u"x"));
  }
}
