// The wire encoding of the events and the sink slots of the connection point.
#include <functional>

#include "tests/comserver/KernelFixture.h"
#include "tests/support/TestText.h"

namespace {

// These build the expected arguments. SeenArg compares all its fields, so the unused number or
// text must hold the same 0 or empty value that RecordingSink fills in.
SeenArg I4(std::int32_t v) { return {VT_I4, v, {}}; }
SeenArg I2(std::int32_t v) { return {VT_I2, v, {}}; }
SeenArg Text(std::u16string t) { return {VT_BSTR, 0, std::move(t)}; }

class EventProxy : public KernelFixture {};

TEST_F(EventProxy, EncodesArgumentsInReverseOrder) {
  struct Case {
    const char* what;
    std::function<void(CVarnoke&)> fire;
    DISPID dispid;
    std::vector<SeenArg> rgvarg;  // index 0 = last declared parameter
  };
  // VARIANT_BOOL is 16 bits wide and is passed on as it comes: -1 stays -1, 1 is not turned into
  // -1, and 0x10000 loses its upper half and arrives as 0.
  const Case cases[] = {
      {"SelectionExpand(3, 0)", [](CVarnoke& k) { k.Fire_SelectionExpand(3, 0); }, 1, {I4(0), I4(3)}},
      {"StatusBarOut sends VARIANT_BOOL as VT_I2 -1",
       [](CVarnoke& k) { k.Fire_StatusBarOut(u"済", -1); }, 2, {I2(-1), Text(u"済")}},
      {"StatusBarOut 1 stays 1", [](CVarnoke& k) { k.Fire_StatusBarOut(u"", 1); }, 2, {I2(1), Text(u"")}},
      {"only the low 16 bits of a boolean", [](CVarnoke& k) { k.Fire_ScreenUpdate(0x10000); }, 13, {I2(0)}},
      {"FTTypeText with RightAlign 1",
       [](CVarnoke& k) { k.Fire_FTTypeText(u"L", u"E", u"F", u"R", 7, 2, 1); },
       11,
       {I2(1), I4(2), I4(7), Text(u"R"), Text(u"F"), Text(u"E"), Text(u"L")}},
      {"HLDelete", [](CVarnoke& k) { k.Fire_HLDelete(1, -1, u"m"); }, 20, {Text(u"m"), I2(-1), I2(1)}},
      {"SaveAsPdf, the last dispid", [](CVarnoke& k) { k.Fire_SaveAsPdf(u"a.pdf"); }, 62, {Text(u"a.pdf")}},
  };
  RecordingSink sink;  // outlives the kernel object that holds it
  auto v = CreateVarnoke();
  Advise(v, sink);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The sink serves all the cases, so earlier calls are dropped to make calls[0] the event just
    // fired.
    sink.calls.clear();
    c.fire(Impl(v));
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].dispid, c.dispid);
    EXPECT_EQ(sink.calls[0].flags, DISPATCH_METHOD);
    EXPECT_EQ(sink.calls[0].cArgs, c.rgvarg.size());
    EXPECT_EQ(sink.calls[0].rgvarg, c.rgvarg);
  }
}

TEST_F(EventProxy, EventWithoutParametersSendsNoArray) {
  RecordingSink sink;  // outlives the kernel object that holds it
  auto v = CreateVarnoke();
  Advise(v, sink);
  Impl(v).Fire_SelectionHome();
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].dispid, 16);
  EXPECT_EQ(sink.calls[0].cArgs, 0u);
  EXPECT_TRUE(sink.calls[0].argsNull);
}

TEST_F(EventProxy, SkipsTheSlotOfAnUnadvisedSink) {
  // Both sinks live on the stack and are declared before v, so they are still there when the
  // kernel object lets go of them. Their Release only counts and deletes nothing.
  RecordingSink first, second;
  auto v = CreateVarnoke();
  const DWORD cookie = Advise(v, first);
  Advise(v, second);
  // This frees the slot in front of the second sink, so the fire has to step over a gap and not
  // stop at it.
  Unadvise(v, cookie);
  Impl(v).Fire_TypeText(u"x");
  EXPECT_TRUE(first.calls.empty());
  ASSERT_EQ(second.calls.size(), 1u);
  // One reference is the count a RecordingSink starts with, the other is held by the connection
  // point.
  EXPECT_EQ(second.refs, 2u);  // the fire's own reference is given back
}

TEST_F(EventProxy, FiresNothingWithoutSink) {
  auto v = CreateVarnoke();
  // Having nobody to tell is no failure, so the result is 0.
  EXPECT_EQ(Impl(v).Fire_TypeText(u"x"), 0);
  Impl(v).SelectFromHome(true, 5, 2);  // goes on as if the document had been edited
}

// Word has undo records from 2010 on. The wrappers therefore send nothing for 2009 and both events
// for 2010, while the typing between them goes out in either case.
TEST_F(EventProxy, UndoWrappersFollowWordVersion) {
  struct Case {
    std::int32_t wordVersion;
    std::vector<DISPID> fired;
  };
  const Case cases[] = {
      {2007, {DISPID_TypeText}},
      {2009, {DISPID_TypeText}},
      {2010, {DISPID_UndoRecordStart, DISPID_TypeText, DISPID_UndoRecordEnd}},
      {2016, {DISPID_UndoRecordStart, DISPID_TypeText, DISPID_UndoRecordEnd}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wordVersion);
    RecordingSink sink;
    auto v = CreateVarnoke();
    Advise(v, sink);
    // The version has to be set before the wrappers are called, because they choose by it whether
    // to fire.
    ASSERT_EQ(v->put_WordVersion(c.wordVersion), S_OK);
    Impl(v).UndoRecordStart(u"vn入力");
    Impl(v).Fire_TypeText(u"x");
    Impl(v).UndoRecordEnd();
    std::vector<DISPID> fired;
    for (const auto& call : sink.calls) fired.push_back(call.dispid);
    EXPECT_EQ(fired, c.fired);
  }
}

// A picture the Word side could not insert must not be taken for pasted:
// the checked fire reports a failing sink, after every sink had the event.
TEST_F(EventProxy, FigInsertCheckedReportsAFailingSink) {
  struct Case {
    const char* what;
    HRESULT first, second;
    bool inserted;
  } cases[] = {
      {"both sinks carry it out", S_OK, S_OK, true},
      {"the first fails", DISP_E_EXCEPTION, S_OK, false},
      {"the last fails", S_OK, E_FAIL, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingSink first, second;
    first.answer = c.first;
    second.answer = c.second;
    auto v = CreateVarnoke();
    Advise(v, first);
    Advise(v, second);
    // The result is true only if both sinks succeed, whichever of them fails.
    EXPECT_EQ(Impl(v).FigInsertChecked(u"【図１】", u"D:\\f.png", 96, -3, 0, -1), c.inserted);
    ASSERT_EQ(first.calls.size(), 1u);
    ASSERT_EQ(second.calls.size(), 1u);
    EXPECT_EQ(first.calls[0].dispid, DISPID_FigInsert);
    // Reversed from the call above: the last two arguments travel as 16-bit booleans, while 96 and
    // -3 are 32-bit numbers.
    EXPECT_EQ(first.calls[0].rgvarg, (std::vector<SeenArg>{I2(-1), I2(0), I4(-3), I4(96), Text(u"D:\\f.png"),
                                                           Text(u"【図１】")}));
  }
  auto alone = CreateVarnoke();
  EXPECT_TRUE(Impl(alone).FigInsertChecked(u"", u"x.png", 96, 0, 0, 0));  // no Word side to fail
}

TEST_F(EventProxy, SelectFromHome) {
  RecordingSink sink;  // outlives the kernel object that holds it
  auto v = CreateVarnoke();
  Advise(v, sink);
  Impl(v).SelectFromHome(false, 9, 1);
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].dispid, DISPID_SelectionHome);
  Impl(v).SelectFromHome(true, 9, 1);
  // The calls are not cleared in between: one home from the first call, then a home and an expand
  // from the second make three.
  ASSERT_EQ(sink.calls.size(), 3u);
  // Read backwards this is SelectionExpand(0, 8): the end is 9 - 1 = 8, with the start at 0.
  EXPECT_EQ(sink.calls[2].rgvarg, (std::vector<SeenArg>{I4(8), I4(0)}));
}

TEST(VarnokeEventTable, DispidsRunFromOneToSixtyTwo) {
  // The table is ordered by dispid without gaps, so the entry at index i carries i + 1.
  for (std::size_t i = 0; i < kVarnokeEvents.size(); ++i) EXPECT_EQ(kVarnokeEvents[i].dispid, DISPID(i + 1));
  EXPECT_EQ(kVarnokeEvents.size(), 62u);
  // 63 is the first id past the end; an unknown id gives a null pointer, which callers have to
  // expect.
  EXPECT_EQ(FindVarnokeEvent(63), nullptr);
  EXPECT_EQ(FindVarnokeEvent(1)->name, "SelectionExpand");
}

}  // namespace
