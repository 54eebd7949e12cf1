// The kernel object, its sub-objects, the Condition and Result objects and the menu string.
#include "comserver/com/ConditionReaders.h"
#include "comserver/com/MenuStringFormat.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/ObjectRoot.h"
#include "tests/comserver/KernelFixture.h"
#include "tests/support/TempRoot.h"
#include "tests/support/TestText.h"

using platform::Bstr;
using platform::ComPtr;
using testing_text::U;

namespace {

// Checks the kernel object from two sides at once: through its COM interfaces, as a client calls
// them, and through Impl, which gives the CVarnoke behind the same pointer. A value put on one
// side can so be read on the other, for the sub-objects share the kernel's state: text put through
// ICondition comes back from the kernel's own getters. Tests based on the fixture get their kernel
// from CreateVarnoke, which needs the classes to be registered first. The MenuString and
// ConditionReaders tests need no kernel and run small tables through free functions.
class KernelObject : public KernelFixture {};

// A class object whose every creation fails, standing for a sub-object that
// cannot be created.
class FailingFactory : public IClassFactory, public platform::ComObjectRoot {
 public:
  // The cast matters because the class has two bases: the void pointer must be the address of the
  // IClassFactory part, as the caller will use it as that interface. Other ids get null.
  void* GetInterface(REFIID riid) {
    return riid == IID_IUnknown || riid == IID_IClassFactory ? static_cast<IClassFactory*>(this) : nullptr;
  }
  HRESULT CreateInstance(IUnknown*, REFIID, void** ppv) override {
    *ppv = nullptr;
    // The kernel test expects this very code from CoCreateInstance, which shows that a
    // sub-object's failure is passed up unchanged.
    return E_OUTOFMEMORY;
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
};

TEST_F(KernelObject, PropertiesHandOutTheSameObjects) {
  auto v = CreateVarnoke();
  ComPtr<ICondition> c1, c2;
  ASSERT_EQ(v->get_Condition(c1.Out()), S_OK);
  ASSERT_EQ(v->get_Condition(c2.Out()), S_OK);
  // Both pointers have the same interface type, so equal addresses mean one object and not two
  // equal copies.
  EXPECT_EQ(c1.Get(), c2.Get());
  ComPtr<IMPattern> m;
  ComPtr<IResult> r;
  ComPtr<ICmdAnalysis> a;
  EXPECT_EQ(v->get_MPattern(m.Out()), S_OK);
  EXPECT_EQ(v->get_Result(r.Out()), S_OK);
  EXPECT_EQ(v->get_CmdAnalysis(a.Out()), S_OK);
  EXPECT_TRUE(m && r && a);
  Bstr g;
  ASSERT_EQ(m->get_GuardCommon(g.Out()), S_OK);
  EXPECT_NE(g.Str().find(u"@~@^@"), std::u16string::npos);  // a real pattern set behind it
}

TEST_F(KernelObject, NotCreatedWhenASubObjectFails) {
  // Read before this test makes anything, so that the comparison at the end shows whether the
  // failed creation left an object behind.
  const long before = platform::ModuleLockCount();
  // The in-process lookup takes the first registration: start afresh with a
  // CmdAnalysis class (the last sub-object) that cannot create anything.
  TearDown();
  for (const auto& c : ServerClasses()) {
    // The registered function makes the class object, and that step works; it is the factory's own
    // CreateInstance that fails later, while the kernel is being put together.
    if (*c.clsid == CLSID_CmdAnalysis) Register(*c.clsid, &platform::ComObject<FailingFactory>::CreateInstance);
    else Register(*c.clsid, c.createFactory);
  }
  ComPtr<IVarnoke> v;
  EXPECT_EQ(CoCreateInstance(CLSID_Varnoke, nullptr, CLSCTX_INPROC_SERVER, IID_IVarnoke,
                             reinterpret_cast<void**>(v.Out())),
            E_OUTOFMEMORY);
  EXPECT_FALSE(v);
  EXPECT_EQ(platform::ModuleLockCount(), before);  // the three made first are gone again
}

TEST_F(KernelObject, VersionAndStartValues) {
  auto v = CreateVarnoke();
  Bstr version, next;
  ASSERT_EQ(v->get_Version(version.Out()), S_OK);
  EXPECT_EQ(version.Str(), u"Version 1.0 Build 1 (64bit)");
  ASSERT_EQ(v->get_NextCommand(next.Out()), S_OK);
  EXPECT_EQ(next.Str(), u"");
  EXPECT_EQ(Impl(v).State().ChoiceSeparator, u"^@^-*+/^@^");
  // Starts at 1, a value the getter is not expected to give, so an out parameter left unwritten
  // would be noticed. 0x1234 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), and would be lost
  // if the property reduced its value to a truth value.
  VARIANT_BOOL f = 1;
  ASSERT_EQ(v->put_IsFugouhyou(0x1234), S_OK);
  ASSERT_EQ(v->get_IsFugouhyou(&f), S_OK);
  EXPECT_EQ(f, 0x1234);  // stored unchanged
  ASSERT_EQ(v->put_WordVersion(-1), S_OK);
  EXPECT_EQ(Impl(v).State().WordVersion, -1);
  Bstr any(u"x");
  EXPECT_EQ(v->CreatePctE(any.Get()), S_OK);
}

// The host may give the platform another file-system root at any time (the
// tests do for every harness); the version text must not depend on the root
// that was current when the first kernel object was made.
TEST_F(KernelObject, VersionKeepsTheProductVersionUnderAnyFileSystemRoot) {
  for (const char* tag : {"version-a", "version-b"}) {
    SCOPED_TRACE(tag);
    // Lives for one pass only, so the second kernel is made under another root than the first. A
    // single pass could not show a text that depends on the earlier root.
    TempRoot root(tag);
    auto v = CreateVarnoke();
    Bstr version;
    ASSERT_EQ(v->get_Version(version.Out()), S_OK);
    EXPECT_EQ(version.Str(), u"Version 1.0 Build 1 (64bit)");
  }
}

TEST_F(KernelObject, ConditionPutsDropBellExceptDocumentName) {
  auto v = CreateVarnoke();
  ComPtr<ICondition> c;
  ASSERT_EQ(v->get_Condition(c.Out()), S_OK);
  Bstr in(u"ab\u0007c");
  c->put_SelEndLeft(in.Get());
  c->put_SelEndRight(in.Get());
  c->put_WholeText(in.Get());
  c->put_SelText(in.Get());
  c->put_DocumentName(in.Get());
  CVarnoke& k = Impl(v);
  EXPECT_EQ(k.GetSelEndLeft(), u"abc");
  EXPECT_EQ(k.GetSelEndRight(), u"abc");
  EXPECT_EQ(k.GetWholeText(), u"abc");
  EXPECT_EQ(k.GetSelText(), u"abc");
  EXPECT_EQ(k.GetDocumentName(), u"ab\u0007c");
  // A null BSTR counts as an empty string in COM, so this put must clear the text and not leave
  // "abc" standing.
  c->put_SelEndLeft(nullptr);
  EXPECT_EQ(k.GetSelEndLeft(), u"");
  // A shorter text put after a longer one leaves nothing of the longer one,
  // in the reader's reference as through the property.
  const std::u16string& whole = k.GetWholeText();
  Bstr longer(u"\u0007xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u0007");
  c->put_WholeText(longer.Get());
  Bstr shorter(u"d\u0007e");
  c->put_WholeText(shorter.Get());
  // The reference was bound before both puts, so this also requires a put to change the kernel's
  // string in place. The second text, d, bell, e, must read as "de" with no x after it.
  EXPECT_EQ(whole, u"de");
  Bstr read;
  ASSERT_EQ(c->get_WholeText(read.Out()), S_OK);
  EXPECT_EQ(read.Str(), u"de");
}

TEST_F(KernelObject, ResultResetKeepsStatusMenuAndDriveType) {
  auto v = CreateVarnoke();
  CVarnoke& k = Impl(v);
  k.PutStatusBar(u"s");
  k.StatusBarAdd(u"t");
  k.PutRecognizedStr(u"r");
  k.PutDriveType(-5);
  k.MenuStringAdd(1, 0, 0, u"c", u"t", u"p", -1, 0, 0);
  // Of the values set above, only the recognised string is emptied. The status bar keeps "s" with
  // the added "t", and the menu keeps its item.
  ASSERT_EQ(k.ResultObject().ResultReset(), S_OK);
  EXPECT_EQ(k.StatusBar(), u"st");
  EXPECT_EQ(k.RecognizedStr(), u"");
  EXPECT_EQ(k.DriveType(), -5);
  EXPECT_FALSE(k.MenuString().empty());
  Bstr split;
  ASSERT_EQ(k.ResultObject().get_MenuStringSplit(split.Out()), S_OK);
  // The same seven characters that AppendMenuStringItem writes between two items, so a client can
  // split the menu string with them.
  EXPECT_EQ(split.Str(), u"\\~+:+|\\");
}

TEST(MenuString, SerialisesItems) {
  // Serves twice: as the expected text of the first case and as the menu already present in the
  // second. Each field ends in a CR, the last one included.
  const std::u16string one =
      u"MenuID=1\rDependMenuID=0\rPopUp=0\rCaption=A(&A)\rToDo=HandleAfterSelect\r"
      u"Parameter=@||@Code=1008@||@\rEnabled=1\rBeginGroup=0\rChecked=0\r";
  struct Case {
    const char* what;
    MenuStringItem item;
    std::u16string before, expected;
  };
  // Flags come out as 1 only for -1, the COM true value: -1 gives PopUp=1, while 1 gives PopUp=0,
  // as 0 does. In the texts a CR becomes a space, and the backslash that begins a separator
  // becomes U+FF3C, so neither can end a field or an item early.
  const Case cases[] = {
      {"first item", {1, 0, 0, u"A(&A)", u"HandleAfterSelect", u"@||@Code=1008@||@", -1, 0, 0}, u"", one},
      {"second item after the separator",
       {2, 1, -1, u"B", u"VNHdl_X", u"", 0, -1, -1},
       one,
       one + u"\\~+:+|\\MenuID=2\rDependMenuID=1\rPopUp=1\rCaption=B\rToDo=VNHdl_X\rParameter=\r"
             u"Enabled=0\rBeginGroup=1\rChecked=1\r"},
      {"flag 1 is not true",
       {3, 0, 1, u"C", u"", u"", 1, 1, 1},
       u"",
       u"MenuID=3\rDependMenuID=0\rPopUp=0\rCaption=C\rToDo=\rParameter=\rEnabled=0\rBeginGroup=0\rChecked=0\r"},
      // Former fault: a CR or the separator in a text forged extra fields or items.
      {"document text cannot forge lines or items",
       {4, 0, 0, u"x\rToDo=VBA_Evil", u"t", u"a\\~+:+|\\MenuID=9", -1, 0, 0},
       u"",
       u"MenuID=4\rDependMenuID=0\rPopUp=0\rCaption=x ToDo=VBA_Evil\rToDo=t\r"
       u"Parameter=a\uFF3C~+:+|\\MenuID=9\rEnabled=1\rBeginGroup=0\rChecked=0\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::u16string menu = c.before;
    // Appends in place. The separator is written only when the menu already holds text, so a
    // single item has none before or after it.
    AppendMenuStringItem(menu, c.item);
    EXPECT_EQ(menu, c.expected);
  }
}

TEST(ConditionReaders, FieldHeading) {
  struct Case {
    const char* selEndLeft;
    bool paragraphOnly;
    const char* expected;
  };
  // The rows fix how far back the search goes. Without paragraphOnly it may cross one CR into the
  // paragraph before, but two CRs in a row or a form feed stop it; with paragraphOnly a single CR
  // does. Of two headings the one nearer the caret wins, and an opening bracket that is never
  // closed makes no heading.
  const Case cases[] = {
      {"【請求項１】\r本発明は", false, "【請求項１】"},
      {"【請求項１】\r本発明は", true, ""},
      {"【請求項１】\r\r本発明は", false, ""},
      {"【請求項１】本発明は", true, "【請求項１】"},
      {"【請求項１】\f本発明は", false, ""},
      {"【請求項１】\r【請求項２】ａ", false, "【請求項２】"},
      {"【請求項", false, ""},
      {"本文だけ", false, ""},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selEndLeft);
    EXPECT_EQ(FieldHeadingBeforeCaret(U(c.selEndLeft), c.paragraphOnly), U(c.expected));
  }
}

TEST(ConditionReaders, WorkFolderAndHelpPath) {
  EXPECT_EQ(WorkFolderOf(u"", u"D:\\tpl\\x"), u"D:\\");
  EXPECT_EQ(WorkFolderOf(u"", u""), u"");
  EXPECT_EQ(WorkFolderOf(u"C:\\doc", u"D:\\tpl"), u"C:\\doc");
  // The backslash is added even to an empty folder.
  EXPECT_EQ(HelpFilePathOf(u""), u"\\vnktHelp.chm");
}

TEST_F(KernelObject, InvokeGoesThroughTheDispidTable) {
  auto v = CreateVarnoke();
  ComPtr<IResult> r;
  ASSERT_EQ(v->get_Result(r.Out()), S_OK);
  VARIANT arg;
  VariantInit(&arg);
  arg.vt = VT_I4;
  arg.lVal = 3;
  // Automation wants the new value of a property put passed as a named argument with this id,
  // hence one argument and one named argument in params.
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS params{&arg, &put, 1, 1};
  EXPECT_EQ(r->Invoke(8, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr), S_OK);
  VARIANT out;
  VariantInit(&out);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  EXPECT_EQ(r->Invoke(8, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &out, nullptr, nullptr), S_OK);
  EXPECT_EQ(out.vt, VT_I4);
  EXPECT_EQ(out.lVal, 3);
  // Reuses the put's parameters on purpose: a get that takes no arguments must refuse the extra
  // one.
  EXPECT_EQ(r->Invoke(8, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &params, &out, nullptr, nullptr),
            DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(r->Invoke(99, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, &out, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  // All in lower case, since names are looked up without regard to case.
  LPCOLESTR name = u"menustringreset";
  DISPID id = 0;
  EXPECT_EQ(r->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
  EXPECT_EQ(id, 11);
}

}  // namespace
