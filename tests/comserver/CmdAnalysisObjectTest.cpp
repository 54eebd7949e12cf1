// The kernel's CmdAnalysis object through IDispatch, as the Word side's macros
// reach it: put CmdString, call AnalysisExecute, read the results by dispid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comserver/com/CCmdAnalysis.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "services/language/CommandAnalysis.h"
#include "services/language/CommandKeywords.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// One IDispatch caller over the object.
class Caller {
 public:
  // Only a reference is kept and no AddRef is made, so the object has to outlive the caller.
  explicit Caller(IDispatch& d) : d_(d) {}

  HRESULT Put(DISPID id, std::u16string_view text) {
    platform::Bstr b(text);
    VARIANT arg;
    VariantInit(&arg);
    arg.vt = VT_BSTR;
    // The VARIANT only borrows the string. b owns it and frees it after Invoke has returned, so
    // arg must not be cleared here.
    arg.bstrVal = b.Get();
    // IDispatch takes the new value of a property as a named argument with the id
    // DISPID_PROPERTYPUT, hence one argument and one name in params.
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params{&arg, &put, 1, 1};
    return d_.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr,
                     nullptr);
  }
  HRESULT Call(DISPID id) {
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    return d_.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr);
  }
  // The property as text: "I4:n", "BOOL:n" or the string.
  std::string Get(DISPID id) {
    VARIANT out;
    VariantInit(&out);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    EXPECT_EQ(d_.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &out, nullptr, nullptr),
              S_OK);
    std::string s;
    // The type goes in front of the number, so a property answering with the wrong VARTYPE fails
    // the comparison even if its value is right. VARIANT_TRUE reads as "BOOL:-1".
    if (out.vt == VT_I4) s = "I4:" + std::to_string(out.lVal);
    else if (out.vt == VT_BOOL) s = "BOOL:" + std::to_string(out.boolVal);
    else if (out.vt == VT_BSTR) s = S(platform::BstrToString(out.bstrVal));
    else s = "vt" + std::to_string(out.vt);
    // A returned BSTR belongs to the caller; it is freed here, after its text has been copied into
    // s.
    VariantClear(&out);
    return s;
  }

 private:
  IDispatch& d_;
};

}  // namespace

TEST(CmdAnalysisObject, AnalysesByDispid) {
  KernelHarness h;
  platform::ComPtr<ICmdAnalysis> object;
  ASSERT_EQ(h.Object().get_CmdAnalysis(object.Out()), S_OK);
  Caller c(*object.Get());
  // Before any analysis.
  EXPECT_EQ(c.Get(1), "");
  EXPECT_EQ(c.Get(2), "I4:0");
  EXPECT_EQ(c.Get(6), "BOOL:0");

  // The order of the rows matters, because results carry over. A refused text only turns IsValid
  // off: after c3s, the row c3f100 still reads 3, s and -1. A valid one replaces only part of the
  // results: c3 keeps the format 7 of c4f7, and the paragraph 0012 stays until cic empties it.
  const struct {
    const char* text;
    const char* valid;  // dispid 6
    const char* code;   // 2
    const char* number; // 7
    const char* action; // 3
    const char* format; // 4
    const char* paragraph;  // 8
  } rows[] = {
      // Each row follows the one before on the same object.
      {"4029", "BOOL:-1", "I4:1502", "I4:0", "", "I4:0", ""},
      {"0012", "BOOL:-1", "I4:2601", "I4:0", "", "I4:0", "0012"},
      {"c4f7", "BOOL:-1", "I4:1", "I4:4", "f", "I4:7", "0012"},
      {"c3", "BOOL:-1", "I4:1", "I4:3", "WhatToDoUnknown", "I4:7", "0012"},
      {"c3s", "BOOL:-1", "I4:1", "I4:3", "s", "I4:-1", "0012"},
      {"c3f100", "BOOL:0", "I4:1", "I4:3", "s", "I4:-1", "0012"},
      {"C3", "BOOL:0", "I4:1", "I4:3", "s", "I4:-1", "0012"},
      {"c0", "BOOL:0", "I4:1", "I4:3", "s", "I4:-1", "0012"},
      {"c4294967299s", "BOOL:0", "I4:1", "I4:3", "s", "I4:-1", "0012"},
      {"c3\nf5", "BOOL:0", "I4:1", "I4:3", "s", "I4:-1", "0012"},
      {"ci2d", "BOOL:-1", "I4:3", "I4:2", "d", "I4:-1", "0012"},
      {"fv", "BOOL:-1", "I4:2", "I4:-1", "v", "I4:-1", "0012"},
      {"cic", "BOOL:-1", "I4:102", "I4:0", "", "I4:0", ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    ASSERT_EQ(c.Put(1, U(r.text)), S_OK);
    ASSERT_EQ(c.Call(5), S_OK);
    // The analysis converts nothing: C3 stays C3 and is refused. Lowering and narrowing are done
    // by the command drive before it hands the text over.
    EXPECT_EQ(c.Get(1), r.text);
    // For c4294967299s this is the only telling column. The number is 2^32 + 3, so cut to 32 bits
    // it would pass for c3s, whose other results are still in place.
    EXPECT_EQ(c.Get(6), r.valid);
    EXPECT_EQ(c.Get(2), r.code);
    EXPECT_EQ(c.Get(7), r.number);
    EXPECT_EQ(c.Get(3), r.action);
    EXPECT_EQ(c.Get(4), r.format);
    EXPECT_EQ(c.Get(8), r.paragraph);
  }
  // The kernel reads the same object.
  EXPECT_EQ(&h.Api().CmdAnalysisObject(), object.Get());
}

// The object answers every keyword and form as the command language does.
TEST(CmdAnalysisObject, AgreesWithTheLanguageOnEveryKeywordAndForm) {
  KernelHarness h;
  Caller c(h.Api().CmdAnalysisObject());
  std::vector<std::u16string> texts;
  for (const CommandKeyword& k : CommandKeywords()) texts.emplace_back(k.Keyword);
  // No verdicts are written down for these texts; the language function supplies them, so the test
  // finds differences between object and language only. c2147483648 is one above the largest
  // signed 32-bit number.
  for (const char* t : {"c", "c3", "c3s", "c12f2", "c3f99", "ci", "ci2d", "cif", "f5j", "fv", "ff", "0012",
                        "c0", "c03", "c3f0", "c3f100", "c3x", "C3", "N", "012", "00123", "１２３４",
                        "c2147483648", "c3\nf5", ""})
    texts.push_back(U(t));
  // One record serves all the texts, just as the one object does. Since refused texts leave
  // earlier results standing, a fresh record for each text would no longer match the object.
  CommandAnalysis expected;
  for (const std::u16string& text : texts) {
    SCOPED_TRACE(S(text));
    expected.CmdString = text;
    AnalysisExecute(expected);
    ASSERT_EQ(c.Put(1, text), S_OK);
    ASSERT_EQ(c.Call(5), S_OK);
    EXPECT_EQ(c.Get(6), expected.IsValid ? "BOOL:-1" : "BOOL:0");
    EXPECT_EQ(c.Get(2), "I4:" + std::to_string(expected.NameClaimFig));
    EXPECT_EQ(c.Get(7), "I4:" + std::to_string(expected.ClaimFigNumber));
    EXPECT_EQ(c.Get(3), S(expected.WhatToDo));
    EXPECT_EQ(c.Get(4), "I4:" + std::to_string(expected.FormatNumber));
    EXPECT_EQ(c.Get(8), S(expected.ParagraphNum));
  }
}

TEST(CmdAnalysisObject, NamesAndANullText) {
  KernelHarness h;
  ICmdAnalysis& object = h.Api().CmdAnalysisObject();
  const struct {
    const char16_t* name;
    DISPID id;
  } names[] = {{u"CmdString", 1},      {u"NameClaimFig", 2}, {u"WhatToDo", 3},
               {u"FormatNumber", 4},   {u"AnalysisExecute", 5}, {u"IsValid", 6},
               {u"ClaimFigNumber", 7}, {u"ParagraphNum", 8}};
  for (const auto& n : names) {
    LPCOLESTR name = n.name;
    DISPID id = 0;
    EXPECT_EQ(object.GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
    EXPECT_EQ(id, n.id);
  }
  platform::Bstr text(u"cc");
  // The valid "cc" goes in first so that the null has something to replace. Were the null ignored,
  // the analysis below would find "cc" and report it as valid.
  ASSERT_EQ(object.put_CmdString(text.Get()), S_OK);
  ASSERT_EQ(object.put_CmdString(nullptr), S_OK);
  ASSERT_EQ(object.AnalysisExecute(), S_OK);
  // Starting from -1 makes a getter that returns S_OK without writing its result fail the check
  // for 0.
  VARIANT_BOOL valid = -1;
  EXPECT_EQ(object.get_IsValid(&valid), S_OK);
  EXPECT_EQ(valid, 0);
  EXPECT_EQ(object.get_NameClaimFig(nullptr), E_POINTER);
}
