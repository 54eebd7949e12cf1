/*
 * Holds the texts that describe the document and its selection for the length of a command,
 * readable and writable through COM. The four document texts lose their U+0007 characters as they
 * are stored, while the document name is kept as given. The same filter must apply to all four:
 * other code uses the length of SelEndLeft as an index into WholeText, and the two would drift
 * apart if one kept characters the other had dropped.
 */
#include "comserver/com/CCondition.h"

#include <algorithm>

#include "comserver/com/ComText.h"

namespace {

// Shared by the four document texts and works directly on the member passed in.
HRESULT PutWithoutBell(std::u16string& field, BSTR value) {
  return platform::Guarded([&] {
    // Into the field's own buffer: a document's text is put before every
    // call, and a fresh 2 MB buffer costs more than the copy itself. assign
    // leaves the field as it was when it throws.
    if (value == nullptr) {
      // A null BSTR is the usual COM form of an empty string.
      field.clear();
    } else {
      // The length comes from the BSTR itself, so a U+0000 inside the text does not cut it short.
      field.assign(std::u16string_view(value, SysStringLen(value)));
    }
    // remove moves the kept characters forward in one pass and erase cuts off the rest, without a
    // second buffer. A stored text of "a", U+0007, "b", U+0007 shrinks from 4 units to "ab".
    field.erase(std::remove(field.begin(), field.end(), u'\u0007'), field.end());
    return S_OK;
  });
}

using C = ICondition;
// Each text has a get and a put entry under one id, told apart by the flag.
constexpr platform::DispatchEntry<ICondition> kTable[] = {
    {1, u"SelEndRight", DISPATCH_PROPERTYGET, &platform::CallGetBstr<C, &C::get_SelEndRight>},
    {1, u"SelEndRight", DISPATCH_PROPERTYPUT, &platform::CallPutBstr<C, &C::put_SelEndRight>},
    {2, u"SelEndLeft", DISPATCH_PROPERTYGET, &platform::CallGetBstr<C, &C::get_SelEndLeft>},
    {2, u"SelEndLeft", DISPATCH_PROPERTYPUT, &platform::CallPutBstr<C, &C::put_SelEndLeft>},
    {3, u"WholeText", DISPATCH_PROPERTYGET, &platform::CallGetBstr<C, &C::get_WholeText>},
    {3, u"WholeText", DISPATCH_PROPERTYPUT, &platform::CallPutBstr<C, &C::put_WholeText>},
    {4, u"DocumentName", DISPATCH_PROPERTYGET, &platform::CallGetBstr<C, &C::get_DocumentName>},
    {4, u"DocumentName", DISPATCH_PROPERTYPUT, &platform::CallPutBstr<C, &C::put_DocumentName>},
    {5, u"SelText", DISPATCH_PROPERTYGET, &platform::CallGetBstr<C, &C::get_SelText>},
    {5, u"SelText", DISPATCH_PROPERTYPUT, &platform::CallPutBstr<C, &C::put_SelText>},
};

}  // namespace

std::span<const platform::DispatchEntry<ICondition>> ConditionDispatchTable() { return kTable; }

void* CCondition::GetInterface(REFIID riid) {
  // An id outside these three yields nullptr. The cast picks the ICondition part of the object,
  // which void* could not recover later.
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_ICondition)
    return static_cast<ICondition*>(this);
  return nullptr;
}

// The getters hand out the stored, already filtered text, so a value read back can be shorter than
// the one put.
HRESULT CCondition::get_SelEndRight(BSTR* v) { return platform::Guarded([&] { return CopyOut(SelEndRight_, v); }); }
HRESULT CCondition::put_SelEndRight(BSTR v) { return PutWithoutBell(SelEndRight_, v); }
HRESULT CCondition::get_SelEndLeft(BSTR* v) { return platform::Guarded([&] { return CopyOut(SelEndLeft_, v); }); }
HRESULT CCondition::put_SelEndLeft(BSTR v) { return PutWithoutBell(SelEndLeft_, v); }
HRESULT CCondition::get_WholeText(BSTR* v) { return platform::Guarded([&] { return CopyOut(WholeText_, v); }); }
HRESULT CCondition::put_WholeText(BSTR v) { return PutWithoutBell(WholeText_, v); }
HRESULT CCondition::get_SelText(BSTR* v) { return platform::Guarded([&] { return CopyOut(SelText_, v); }); }
HRESULT CCondition::put_SelText(BSTR v) { return PutWithoutBell(SelText_, v); }
HRESULT CCondition::get_DocumentName(BSTR* v) {
  return platform::Guarded([&] { return CopyOut(DocumentName_, v); });
}
// Bypasses PutWithoutBell, so a U+0007 in a name would stay.
HRESULT CCondition::put_DocumentName(BSTR v) {
  return platform::Guarded([&] {
    DocumentName_ = platform::BstrToString(v);
    return S_OK;
  });
}
