/*
 * Holds the result texts, the menu text and a drive type number for clients that reach them
 * through IResult. Dispatch calls go through kTable to the members; text setters replace a field
 * by way of Store, the Add methods append to one, and text getters hand out a copy through
 * CopyOut. The two reset methods clear different fields, so neither one alone empties the object.
 */
#include "comserver/com/CResult.h"

#include "comserver/com/ComText.h"
#include "comserver/com/MenuStringFormat.h"

namespace {

// The new text is fully built before it is assigned, so if the conversion throws, the field keeps
// its old value.
HRESULT Store(std::u16string& field, BSTR value) {
  return platform::Guarded([&] {
    field = platform::BstrToString(value);
    return S_OK;
  });
}

// The argument count is checked before any argument is read. Index 0 is the first declared
// parameter, so the indexes here follow the signature of MenuStringAdd.
HRESULT InvokeMenuStringAdd(IResult& self, const platform::DispatchArgs& a, VARIANT*) {
  a.Expect(9);
  return self.MenuStringAdd(a.Int(0), a.Int(1), a.Bool(2), a.Bstr(3), a.Bstr(4), a.Bstr(5),
                            a.Bool(6), a.Bool(7), a.Bool(8));
}
HRESULT InvokeStatusBarAdd(IResult& self, const platform::DispatchArgs& a, VARIANT*) {
  a.Expect(1);
  return self.StatusBarAdd(a.Bstr(0));
}

using R = IResult;
using platform::CallGetBstr;
using platform::CallPutBstr;
// A property that can be written has two rows with one id, while MenuString and MenuStringSplit
// have a get row only. Clients may bind to these ids, so they must stay as they are.
constexpr platform::DispatchEntry<IResult> kTable[] = {
    {1, u"DebugLog", DISPATCH_PROPERTYGET, &CallGetBstr<R, &R::get_DebugLog>},
    {1, u"DebugLog", DISPATCH_PROPERTYPUT, &CallPutBstr<R, &R::put_DebugLog>},
    {2, u"ResultReset", DISPATCH_METHOD, &platform::CallMethod0<R, &R::ResultReset>},
    {3, u"StatusBar", DISPATCH_PROPERTYGET, &CallGetBstr<R, &R::get_StatusBar>},
    {3, u"StatusBar", DISPATCH_PROPERTYPUT, &CallPutBstr<R, &R::put_StatusBar>},
    {4, u"StatusBarAdd", DISPATCH_METHOD, &InvokeStatusBarAdd},
    {5, u"RecognizedStr", DISPATCH_PROPERTYGET, &CallGetBstr<R, &R::get_RecognizedStr>},
    {5, u"RecognizedStr", DISPATCH_PROPERTYPUT, &CallPutBstr<R, &R::put_RecognizedStr>},
    {8, u"DriveType", DISPATCH_PROPERTYGET, &platform::CallGetInt<R, &R::get_DriveType>},
    {8, u"DriveType", DISPATCH_PROPERTYPUT, &platform::CallPutInt<R, &R::put_DriveType>},
    {9, u"MenuString", DISPATCH_PROPERTYGET, &CallGetBstr<R, &R::get_MenuString>},
    {10, u"MenuStringAdd", DISPATCH_METHOD, &InvokeMenuStringAdd},
    {11, u"MenuStringReset", DISPATCH_METHOD, &platform::CallMethod0<R, &R::MenuStringReset>},
    {12, u"MenuStringSplit", DISPATCH_PROPERTYGET, &CallGetBstr<R, &R::get_MenuStringSplit>},
};

}  // namespace

std::span<const platform::DispatchEntry<IResult>> ResultDispatchTable() { return kTable; }

void* CResult::GetInterface(REFIID riid) {
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IResult)
    return static_cast<IResult*>(this);
  return nullptr;
}

HRESULT CResult::get_DebugLog(BSTR* v) { return platform::Guarded([&] { return CopyOut(DebugLog_, v); }); }
HRESULT CResult::put_DebugLog(BSTR v) { return Store(DebugLog_, v); }
// StatusBar_, MenuString_ and DriveType_ survive this reset.
HRESULT CResult::ResultReset() {
  RecognizedStr_.clear();
  DebugLog_.clear();
  return S_OK;
}
HRESULT CResult::get_StatusBar(BSTR* v) { return platform::Guarded([&] { return CopyOut(StatusBar_, v); }); }
HRESULT CResult::put_StatusBar(BSTR v) { return Store(StatusBar_, v); }
// Appends with no separator: "ab" followed by "cd" gives "abcd".
HRESULT CResult::StatusBarAdd(BSTR add) {
  return platform::Guarded([&] {
    StatusBar_ += platform::BstrToString(add);
    return S_OK;
  });
}
HRESULT CResult::get_RecognizedStr(BSTR* v) {
  return platform::Guarded([&] { return CopyOut(RecognizedStr_, v); });
}
HRESULT CResult::put_RecognizedStr(BSTR v) { return Store(RecognizedStr_, v); }
HRESULT CResult::get_DriveType(std::int32_t* v) {
  // The number is written directly instead of through CopyOut, so the null check has to stand
  // here.
  if (v == nullptr) return E_POINTER;
  *v = static_cast<std::int32_t>(DriveType_);
  return S_OK;
}
HRESULT CResult::put_DriveType(std::int32_t v) {
  DriveType_ = v;
  return S_OK;
}
HRESULT CResult::get_MenuString(BSTR* v) { return platform::Guarded([&] { return CopyOut(MenuString_, v); }); }
HRESULT CResult::MenuStringAdd(std::int32_t menuId, std::int32_t dependMenuId, VARIANT_BOOL popUp,
                               BSTR caption, BSTR toDo, BSTR parameter, VARIANT_BOOL enabled,
                               VARIANT_BOOL beginGroup, VARIANT_BOOL checked) {
  return platform::Guarded([&] {
    // All three texts are converted before MenuString_ is touched, so a failing conversion adds no
    // partial item.
    const std::u16string c = platform::BstrToString(caption);
    const std::u16string t = platform::BstrToString(toDo);
    const std::u16string p = platform::BstrToString(parameter);
    AppendMenuStringItem(MenuString_, {menuId, dependMenuId, popUp, c, t, p, enabled, beginGroup, checked});
    return S_OK;
  });
}
HRESULT CResult::MenuStringReset() {
  MenuString_.clear();
  return S_OK;
}
// Returns a constant, whatever MenuString_ holds.
HRESULT CResult::get_MenuStringSplit(BSTR* v) {
  return platform::Guarded([&] { return CopyOut(std::u16string(kMenuStringSplit), v); });
}
