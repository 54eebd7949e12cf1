// host/vnword/Automation.h - calling a kernel object by member name, as the template's macros do.
//
// The Word side binds late: it asks the object's IDispatch for each member's
// dispid by name (cached) and invokes it with VARIANT arguments. This keeps
// vnword independent of the C++ declarations of the kernel's interfaces.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"

/// Owns one VARIANT and clears it on destruction. Move-only: the VARIANT may
/// own a BSTR or a reference, which must be freed once.
class OwnedVariant {
 public:
  OwnedVariant() { VariantInit(&v_); }
  OwnedVariant(OwnedVariant&& other) noexcept : v_(other.v_) { VariantInit(&other.v_); }
  OwnedVariant& operator=(OwnedVariant&&) = delete;
  OwnedVariant(const OwnedVariant&) = delete;
  OwnedVariant& operator=(const OwnedVariant&) = delete;
  ~OwnedVariant() { VariantClear(&v_); }

  /// VT_BSTR with a copy of text; throws std::bad_alloc when memory runs out.
  [[nodiscard]] static OwnedVariant Text(std::u16string_view text);
  [[nodiscard]] static OwnedVariant Int(std::int32_t value);
  [[nodiscard]] static OwnedVariant Bool(bool value);

  [[nodiscard]] VARIANT& Get() { return v_; }
  [[nodiscard]] const VARIANT& Get() const { return v_; }

 private:
  VARIANT v_;
};

class AutomationObject {
 public:
  AutomationObject() = default;
  explicit AutomationObject(platform::ComPtr<IDispatch> object) : object_(std::move(object)) {}

  [[nodiscard]] IDispatch* Object() const { return object_.Get(); }

  /// Property put of one value. The member's HRESULT, or DISP_E_UNKNOWNNAME.
  HRESULT Put(std::u16string_view name, OwnedVariant value);
  /// Property get into out (cleared first).
  HRESULT Get(std::u16string_view name, OwnedVariant& out);
  /// Method call with args in declared order; the return value goes to out
  /// when it is given.
  HRESULT Call(std::u16string_view name, std::vector<OwnedVariant> args,
               OwnedVariant* out = nullptr);

  /// Property get of a text (VT_BSTR; a VT_EMPTY result is the empty text).
  HRESULT GetText(std::u16string_view name, std::u16string& out);
  /// Property get of an object (VT_DISPATCH).
  HRESULT GetObject(std::u16string_view name, AutomationObject& out);

 private:
  HRESULT Id(std::u16string_view name, DISPID& id);
  HRESULT Invoke(std::u16string_view name, WORD kind, std::vector<OwnedVariant>& args,
                 bool namedPut, VARIANT* out);

  platform::ComPtr<IDispatch> object_;
  std::map<std::u16string, DISPID, std::less<>> ids_;
};
