// tests/host/VnwordSessionTest.cpp - the call sequence against a stand-in kernel object.
//
// The stand-in answers the members vnword uses by name, keeps its texts in
// maps and runs a test-given body for VarnokeKernel, which can fire events
// through a real connection point as the kernel does.
#include "host/vnword/VnwordSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "platform/com/ConnectionPoint.h"
#include "platform/os/Utf8.h"

namespace {

// The value is arbitrary. What matters is that GetGUID, FindConnectionPoint and the connection
// point all use the same one.
const IID kEvents{0x1234, 0x5, 0x6, {1, 2, 3, 4, 5, 6, 7, 8}};

// IDispatch by member name over a map of texts and numbers; methods go to
// onCall. Lives on the stack: reference counts are not used to free it.
class Bag : public IDispatch {
 public:
  // A property read looks in objects first, then in number, then in text, so a name present in two
  // maps answers from the earlier one.
  std::map<std::u16string, std::u16string> text;
  std::map<std::u16string, std::int32_t> number;
  std::map<std::u16string, IDispatch*> objects;
  // Runs inside Invoke after the call is logged, so a test can look at the state the kernel would
  // meet, set results or fire events before the caller gets control back.
  std::function<void(const std::u16string&, DISPPARAMS*)> onCall;
  std::vector<std::u16string> log;  // puts and calls in order

  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (riid == IID_IUnknown || riid == IID_IDispatch) {
      *ppv = static_cast<IDispatch*>(this);
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT GetTypeInfoCount(UINT* n) override {
    *n = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  // Ids are handed out from 1 in the order in which names are first asked for. An unknown name
  // gets a new id instead of an error, so a misspelt member does not fail here; it shows up in the
  // log or as an empty text.
  HRESULT GetIDsOfNames(REFIID, LPCOLESTR* names, UINT, LCID, DISPID* ids) override {
    const std::u16string name(names[0]);
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == name) {
        ids[0] = static_cast<DISPID>(i + 1);
        return S_OK;
      }
    }
    names_.push_back(name);
    ids[0] = static_cast<DISPID>(names_.size());
    return S_OK;
  }
  // The kind is compared as a whole value, so a request that combines the method and property-get
  // flags is treated as a method call. Property reads are not logged.
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* p, VARIANT* r, EXCEPINFO*,
                 UINT*) override {
    const std::u16string& name = names_.at(static_cast<std::size_t>(id - 1));
    if (kind == DISPATCH_PROPERTYPUT) {
      const VARIANT& v = p->rgvarg[0];
      log.push_back(name);
      if (v.vt == VT_BSTR) {
        text[name] = platform::BstrToString(v.bstrVal);
      } else {
        // Whatever is neither a text nor VT_I4 is read through iVal, which suits the 16-bit kinds;
        // a VT_BOOL true is stored as -1.
        number[name] = v.vt == VT_I4 ? v.lVal : v.iVal;
      }
      return S_OK;
    }
    if (kind == DISPATCH_PROPERTYGET) {
      if (auto o = objects.find(name); o != objects.end()) {
        r->vt = VT_DISPATCH;
        r->pdispVal = o->second;
      } else if (auto n = number.find(name); n != number.end()) {
        r->vt = VT_I4;
        r->lVal = n->second;
      } else {
        r->vt = VT_BSTR;
        // A name that was never set reads as an empty text. The BSTR is a fresh one, which the
        // caller has to free.
        r->bstrVal = platform::MakeBstr(text[name]);
      }
      return S_OK;
    }
    log.push_back(name);
    if (onCall) onCall(name, p);
    return S_OK;
  }

 private:
  std::vector<std::u16string> names_;
};

// Adds to the bag what a client needs to receive events: it can learn the event interface from
// GetGUID, pass that id to FindConnectionPoint and register its sink there. QueryInterface answers
// for the two added interfaces and leaves the rest to Bag.
class FakeVarnoke : public Bag, public IProvideClassInfo2, public IConnectionPointContainer {
 public:
  FakeVarnoke() : point(static_cast<IDispatch&>(*this), *this, kEvents) {}
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (riid == IID_IProvideClassInfo2) {
      *ppv = static_cast<IProvideClassInfo2*>(this);
      return S_OK;
    }
    if (riid == IID_IConnectionPointContainer) {
      *ppv = static_cast<IConnectionPointContainer*>(this);
      return S_OK;
    }
    return Bag::QueryInterface(riid, ppv);
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT GetClassInfo(ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetGUID(DWORD, GUID* g) override {
    *g = kEvents;
    return S_OK;
  }
  HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** cp) override {
    if (!(riid == kEvents)) return E_NOINTERFACE;
    *cp = &point;
    return S_OK;
  }

  // Fires one event with arguments already in DISPPARAMS order.
  void Fire(DISPID id, std::vector<VARIANT> rgvarg) {
    // DISPPARAMS holds the arguments last first, so SelectionExpand(3, 0) is passed as 0, 3.
    DISPPARAMS p{rgvarg.empty() ? nullptr : rgvarg.data(), nullptr,
                 static_cast<UINT>(rgvarg.size()), 0};
    for (std::size_t i = 0; i < point.SlotCount(); ++i) {
      // Slots without a sink are skipped. Each sink runs to its end before Fire returns, so the
      // event's effect can be checked on the next line.
      if (IDispatch* sink = point.Slot(i)) {
        sink->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &p, nullptr, nullptr,
                     nullptr);
      }
    }
  }

  platform::ConnectionPoint point;
};

VARIANT I4(std::int32_t v) {
  VARIANT x;
  VariantInit(&x);
  x.vt = VT_I4;
  x.lVal = v;
  return x;
}

// Builds one menu record: name=value fields, each closed by a carriage return. Several records are
// joined with the separator seen in the pick test below.
std::u16string MenuItem(int id, std::u16string caption, std::u16string toDo,
                        std::u16string param) {
  return u"MenuID=" + platform::Utf8ToUtf16(std::to_string(id)) +
         u"\rDependMenuID=0\rPopUp=0\rCaption=" + caption + u"\rToDo=" + toDo +
         u"\rParameter=" + param + u"\rEnabled=1\rBeginGroup=0\rChecked=0\r";
}

struct SessionFixture : testing::Test {
  SessionFixture() {
    kernel.objects[u"Condition"] = &condition;
    kernel.objects[u"Result"] = &result;
    // Imitates the one Result method the tests depend on: MenuStringReset empties the menu text.
    // Tests may replace the kernel's onCall, but this body has to stay.
    result.onCall = [this](const std::u16string& member, DISPPARAMS*) {
      if (member == u"MenuStringReset") result.text[u"MenuString"].clear();
    };
    word.documents.emplace_back(u"doc.txt", u"前文\r本体の");
    // The caret stands at offset 5, between 体 and の, with the carriage return counted as one
    // character.
    word.Active().Select(5, 5);
    session.PrintEvents(true);
    std::string error;
    EXPECT_TRUE(session.Connect(platform::ComPtr<IDispatch>(static_cast<IDispatch*>(&kernel)),
                                error))
        << error;
  }
  Bag condition;
  Bag result;
  FakeVarnoke kernel;
  WordSide word;
  std::ostringstream out;
  // Declared last, so it is destroyed first, while the kernel, the document side and the stream it
  // works with still exist.
  VnwordSession session{word, out};
};

TEST_F(SessionFixture, FillsTheConditionOnceAndClearsTheResultBeforeTheCall) {
  // Leftovers of an earlier call are planted here; the body below checks that both are gone by the
  // time the kernel is called.
  result.text[u"MenuString"] = u"stale";
  result.number[u"DriveType"] = 2;
  std::u16string leftSeenInCall;
  kernel.onCall = [&](const std::u16string&, DISPPARAMS*) {
    EXPECT_TRUE(result.text[u"MenuString"].empty()) << "MenuStringReset not called first";
    EXPECT_EQ(result.number[u"DriveType"], 0);
    // SelectionExpand(3, 0) selects the three characters before the caret at once.
    kernel.Fire(1, {I4(0), I4(3)});
    // The caret was at 5, so three characters to the left put the start at 2, and the selection
    // takes in the carriage return. The check sits inside the call because the kernel relies on
    // the change being made at once.
    EXPECT_EQ(word.Active().SelStart(), 2u);
    result.text[u"StatusBar"] = u"varnoke発動";
  };
  std::string error;
  ASSERT_TRUE(session.Drive(101, error)) << error;
  // The two parts meet at the caret. The right part and the whole text end in a carriage return
  // that the stored document lacks, as a Word document ends in a paragraph mark.
  EXPECT_EQ(condition.text[u"SelEndLeft"], u"前文\r本体");
  EXPECT_EQ(condition.text[u"SelEndRight"], u"の\r");
  EXPECT_EQ(condition.text[u"WholeText"], u"前文\r本体の\r");
  EXPECT_EQ(condition.text[u"DocumentName"], u"doc.txt");
  // The log takes every put, so a text written twice in one call would raise the count above five.
  EXPECT_EQ(condition.log.size(), 5u) << "each text is put once per call";
  EXPECT_EQ(out.str(), "event: SelectionExpand(3, 0)\nstatus: varnoke発動\n");
}

TEST_F(SessionFixture, PickSendsTheParameterBackUnchanged) {
  // The parameter contains separators and fields of its own; comparing it whole shows that the
  // session hands it back without taking it apart.
  const std::u16string param = u"@||@Code=2001@||@InputText1=本体１２@||@";
  kernel.onCall = [&](const std::u16string& member, DISPPARAMS* p) {
    if (member == u"VarnokeKernel") {
      result.text[u"MenuString"] =
          MenuItem(1, u"本体１２  (&J)", u"HandleAfterSelect", param) + u"\\~+:+|\\" +
          MenuItem(2, u"Other", u"VBA_Other", u"x");
    } else if (member == u"Varnoke_HandleAfterSelect") {
      EXPECT_EQ(platform::BstrToString(p->rgvarg[0].bstrVal), param);
    }
  };
  std::string error;
  ASSERT_TRUE(session.Drive(101, error)) << error;
  EXPECT_NE(out.str().find("menu: 1. 本体１２  (&J)\nmenu: 2. Other\n"), std::string::npos)
      << out.str();
  // The caption is 本体１２  (&J), so a pick may leave out the access key.
  ASSERT_TRUE(session.Pick(u"本体１２", error)) << error;
  EXPECT_EQ(kernel.log.back(), u"Varnoke_HandleAfterSelect");
  EXPECT_FALSE(session.Pick(u"本体１２", error)) << "the pick's own call published no menu";
}

TEST_F(SessionFixture, FollowsOnlyANewNextCommand) {
  int handed = 0;
  kernel.onCall = [&](const std::u16string& member, DISPPARAMS*) {
    // Both drives set the same text. The first is handed on and counted; at the second the value
    // equals the one already followed, so the count stays at 1.
    if (member == u"VarnokeKernel") kernel.text[u"NextCommand"] = u"@||@Code=2006@||@MsgOut=True@||@";
    if (member == u"Varnoke_HandleAfterSelect") ++handed;
  };
  std::string error;
  ASSERT_TRUE(session.Drive(103, error)) << error;
  ASSERT_TRUE(session.Drive(103, error)) << error;
  EXPECT_EQ(handed, 1) << "the kernel never clears NextCommand; the same value is no new request";
}

}  // namespace
