// tests/host/EventSinkTest.cpp - decoding fires as the kernel encodes them, and carrying them out.
#include "host/vnword/EventSink.h"

#include <gtest/gtest.h>

#include "host/vnword/WordSide.h"
#include "kernel/api/VarnokeEvents.h"
#include "platform/ui/ScriptedUi.h"

namespace {

VARIANT I4(std::int32_t v) {
  VARIANT x;
  VariantInit(&x);
  x.vt = VT_I4;
  x.lVal = v;
  return x;
}
// Also used for VARIANT_BOOL, which travels as a 16-bit value with -1 for true.
VARIANT I2(std::int16_t v) {
  VARIANT x;
  VariantInit(&x);
  x.vt = VT_I2;
  x.iVal = v;
  return x;
}
// The variant only borrows the string: the Bstr it came from must stay alive while the variant is
// used, and calling VariantClear on it would free the string twice.
VARIANT Str(BSTR b) {
  VARIANT x;
  VariantInit(&x);
  x.vt = VT_BSTR;
  x.bstrVal = b;
  return x;
}

TEST(EventSink, DecodesArgumentsFromReverseOrder) {
  platform::Bstr text(u"done");
  struct Case {
    const char* name;
    DISPID dispid;
    std::vector<VARIANT> rgvarg;  // as DISPPARAMS holds them: last parameter first
    HRESULT hr;
    std::string printed;
  } cases[] = {
      {"SelectionExpand(3, 0)", 1, {I4(0), I4(3)}, S_OK, "SelectionExpand(3, 0)"},
      {"StatusBarOut's VARIANT_BOOL as VT_I2 -1", 2, {I2(-1), Str(text.Get())}, S_OK,
       "StatusBarOut(\"done\", true)"},
      {"a null BSTR is the empty text", 3, {Str(nullptr)}, S_OK, "TypeText(\"\")"},
      {"HLDelete's SelectionOnly sent as 1", 20, {Str(nullptr), I2(0), I2(1)}, S_OK,
       "HLDelete(true, false, \"\")"},
      {"no parameters, no array", 16, {}, S_OK, "SelectionHome()"},
      {"too few arguments", 1, {I4(0)}, DISP_E_BADPARAMCOUNT, ""},
      {"a text where a number belongs", 5, {Str(nullptr)}, DISP_E_TYPEMISMATCH, ""},
      {"dispid outside the interface", 63, {}, DISP_E_MEMBERNOTFOUND, ""},
  };
  // Not const, because DISPPARAMS takes a pointer to arguments that may be changed.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An event without parameters passes a null array with count 0, so the decoder must not read
    // the array before it has checked the count.
    DISPPARAMS params{c.rgvarg.empty() ? nullptr : c.rgvarg.data(), nullptr,
                      static_cast<UINT>(c.rgvarg.size()), 0};
    HostEvent event;
    // Reading from the back turns {0, 3} into SelectionExpand(3, 0). For a boolean, both -1 and 1
    // decode to true.
    EXPECT_EQ(EventSink::Decode(c.dispid, &params, event), c.hr);
    if (c.hr == S_OK) {
      EXPECT_EQ(FormatEvent(event), c.printed);
    }
  }
}

// The kernel relies on each event being done before its fire returns.
TEST(EventSink, CarriesOutEachEventBeforeInvokeReturns) {
  WordSide word;
  word.documents.emplace_back(u"d", u"abcdef");
  word.Active().Select(4, 4);
  // The handler holds word by reference, so word is declared first and outlives the sink.
  auto sink = EventSink::Create(IID_IDispatch, [&](const HostEvent& e) {
    ApplyEvent(word, e);
    return S_OK;
  });

  // The last element is the first parameter: this is SelectionExpand(2, 0), which from the caret
  // at 4 selects 2 to 4.
  std::vector<VARIANT> expand{I4(0), I4(2)};
  DISPPARAMS p1{expand.data(), nullptr, 2, 0};
  EXPECT_EQ(sink->Invoke(1, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &p1, nullptr, nullptr,
                         nullptr),
            S_OK);
  // Checked straight after Invoke, with no message loop in between, so a handler that put the work
  // off would fail here.
  EXPECT_EQ(word.Active().SelStart(), 2u);

  // Replaces cd, the selection left by the first event, so the second one depends on the first
  // being done already.
  platform::Bstr typed(u"XY");
  std::vector<VARIANT> type{Str(typed.Get())};
  DISPPARAMS p2{type.data(), nullptr, 1, 0};
  sink->Invoke(3, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &p2, nullptr, nullptr, nullptr);
  EXPECT_EQ(word.Active().Text(), u"abXYef\r");
  EXPECT_EQ(word.Active().SelEnd(), 4u);
}

TEST(EventSink, ReportsAFireItCannotDecode) {
  DISPID badId = 0;
  auto sink = EventSink::Create(
      IID_IDispatch,
      [](const HostEvent&) {
        // Decoding must fail before the handler is reached, or it would act on an event with
        // missing arguments.
        ADD_FAILURE() << "handler called for a bad fire";
        return S_OK;
      },
      [&](DISPID id, HRESULT) { badId = id; });
  // Dispid 1 needs two arguments and gets none; the error goes back to the caller and the id goes
  // to the third callback.
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  EXPECT_EQ(sink->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
            DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(badId, 1);
}

TEST(WordSide, UndoAndScreenEventsAndRecordedOnes) {
  WordSide word;
  word.documents.emplace_back(u"d", u"abc");
  struct Case {
    const char* name;
    HostEvent event;
    EventOutcome outcome;
  } cases[] = {
      {"open a record", {52, {std::u16string(u"vnA")}}, EventOutcome::Done},
      {"screen off", {13, {0}}, EventOutcome::Done},
      {"close it", {53, {}}, EventOutcome::Done},
      {"closing with none open changes nothing", {53, {}}, EventOutcome::Done},
      {"a page-setup event is only recorded", {39, {1}}, EventOutcome::Recorded},
      {"wrong argument kind", {3, {7}}, EventOutcome::BadArgs},
      {"undeclared dispid", {99, {}}, EventOutcome::UnknownId},
  };
  // All cases act on the same WordSide in table order: the first opens the record that the third
  // closes, so the fourth finds none open. Changing the order changes the outcome.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ApplyEvent(word, c.event), c.outcome);
  }
  EXPECT_TRUE(word.openUndoRecords.empty());
  // A single entry shows that the second close added nothing.
  EXPECT_EQ(word.closedUndoRecords, std::vector<std::u16string>{u"vnA"});
  EXPECT_FALSE(word.screenUpdating);
}

TEST(WordSide, HighlightRemovalAndPastingTheClipboard) {
  platform::ScriptedUi ui;
  WordSide word;
  word.documents.emplace_back(u"d", u"abcdef");
  Document& doc = word.Active();
  doc.Select(0, 6);
  doc.HighLight(7);
  // The whole text is coloured but only unit 1 is selected, so removal from the selection and
  // removal everywhere give different results.
  doc.Select(1, 2);
  // With Confirm the Word side would ask first: only recorded here.
  EXPECT_EQ(ApplyEvent(word, {20, {0, -1, std::u16string(u"消しますか")}}), EventOutcome::Recorded);
  EXPECT_EQ(doc.Highlights().At(0), 7);
  EXPECT_EQ(ApplyEvent(word, {20, {-1, 0, std::u16string()}}), EventOutcome::Done);  // the selection
  EXPECT_EQ(doc.Highlights().At(1), 0);
  EXPECT_EQ(doc.Highlights().At(0), 7);
  EXPECT_EQ(ApplyEvent(word, {20, {0, 0, std::u16string()}}), EventOutcome::Done);  // everywhere
  EXPECT_EQ(doc.Highlights().At(0), 0);
  EXPECT_EQ(doc.Highlights().At(5), 0);

  EXPECT_EQ(ApplyEvent(word, {49, {}}), EventOutcome::Done);  // no text: nothing pasted
  EXPECT_EQ(doc.Text(), u"abcdef\r");
  // Both CR LF and a lone LF become one CR, the paragraph mark of the document. The result
  // replaces b, the selected unit, and the clipboard keeps its own line ends.
  ui.clipboardText = u"X\r\nY\nZ";
  EXPECT_EQ(ApplyEvent(word, {49, {}}), EventOutcome::Done);
  EXPECT_EQ(doc.Text(), u"aX\rY\rZcdef\r");
  EXPECT_EQ(ui.clipboardText, std::u16string(u"X\r\nY\nZ"));
}

TEST(WordSide, AutomaticBookmarkEvents) {
  WordSide word;
  word.documents.emplace_back(u"d", u"abcdefgh");
  Document& doc = word.Active();
  doc.SetBookmark(u"mine", 1);  // the user's own bookmark is never touched
  const std::u16string prefix = u"vn_autobm_";
  // Expects Done for every event fired through it, so the steps below only check bookmarks and
  // caret.
  auto fire = [&](int dispid, std::vector<EventArg> args) {
    EXPECT_EQ(ApplyEvent(word, HostEvent{dispid, std::move(args)}), EventOutcome::Done);
  };
  doc.Select(2, 2);
  fire(DISPID_ToggleBookmarkToCurrentPos, {std::u16string(u"vn_autobm_1"), prefix});
  // With a selection the bookmark goes to its start: the jump below lands on 5, not 6.
  doc.Select(5, 6);
  fire(DISPID_ToggleBookmarkToCurrentPos, {std::u16string(u"vn_autobm_2"), prefix});
  EXPECT_EQ(doc.Bookmarks().size(), 3u);

  // Jumps go forward from the caret and wrap to the first.
  doc.Select(0, 0);
  // From 0 the nearest bookmark is mine at 1, but it lacks the prefix and is passed over. The
  // search starts behind the caret, so the next jump leaves 2 for 5, and the one after wraps to 2.
  fire(DISPID_JumpToBookmark, {prefix});
  EXPECT_EQ(doc.SelStart(), 2u);
  fire(DISPID_JumpToBookmark, {prefix});
  EXPECT_EQ(doc.SelStart(), 5u);
  fire(DISPID_JumpToBookmark, {prefix});
  EXPECT_EQ(doc.SelStart(), 2u);

  // A toggle where an automatic bookmark stands removes it.
  fire(DISPID_ToggleBookmarkToCurrentPos, {std::u16string(u"vn_autobm_3"), prefix});
  // The caret is back at 2, where vn_autobm_1 stands. That one is removed whatever name the event
  // brings, and vn_autobm_3 is not created.
  EXPECT_EQ(doc.Bookmarks().count(u"vn_autobm_1"), 0u);
  EXPECT_EQ(doc.Bookmarks().count(u"vn_autobm_3"), 0u);
  fire(DISPID_DeleteAllBookmark, {prefix});
  EXPECT_EQ(doc.Bookmarks().size(), 1u);
  EXPECT_EQ(doc.Bookmarks().count(u"mine"), 1u);
  fire(DISPID_JumpToBookmark, {prefix});  // none left: the caret stays
  EXPECT_EQ(doc.SelStart(), 2u);

  EXPECT_EQ(ApplyEvent(word, HostEvent{DISPID_CloneSaveAcceptAllRevisions,
                                       {std::u16string(u"D:\\doc\\c.docx")}}),
            EventOutcome::Recorded);
  // Recorded does not mean lost: the path is kept in a list of its own, where it can be read
  // later.
  EXPECT_EQ(word.acceptedRevisionClones, std::vector<std::u16string>{u"D:\\doc\\c.docx"});
}

}  // namespace
