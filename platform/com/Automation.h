// platform/com/Automation.h - calling an automation object by member name.
//
// A client that binds late asks the object's IDispatch for each member's
// dispid by name (cached) and invokes it with VARIANT arguments, as the
// template's macros call the kernel object and as the installers drive Word.
// This keeps the caller independent of the C++ declarations of the object's
// interfaces.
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
  /// VT_BSTR holding `front` followed by `back`, built in place (one copy of
  /// each); throws std::bad_alloc when memory runs out.
  [[nodiscard]] static OwnedVariant Text(std::u16string_view front, std::u16string_view back);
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
  /// Property get of a parameterized property (args in declared order).
  HRESULT Get(std::u16string_view name, std::vector<OwnedVariant> args, OwnedVariant& out);
  /// Method call with args in declared order; the return value goes to out
  /// when it is given.
  HRESULT Call(std::u16string_view name, std::vector<OwnedVariant> args,
               OwnedVariant* out = nullptr);

  /// Property get of a text (VT_BSTR; a VT_EMPTY result is the empty text),
  /// with the arguments of a parameterized property when there are any. On
  /// failure `out` is unchanged.
  HRESULT GetText(std::u16string_view name, std::u16string& out,
                  std::vector<OwnedVariant> args = {});
  /// Property get of an object (VT_DISPATCH).
  HRESULT GetObject(std::u16string_view name, AutomationObject& out);

 private:
  HRESULT Id(std::u16string_view name, DISPID& id);
  HRESULT Invoke(std::u16string_view name, WORD kind, std::vector<OwnedVariant>& args,
                 bool namedPut, VARIANT* out);

  platform::ComPtr<IDispatch> object_;
  std::map<std::u16string, DISPID, std::less<>> ids_;
};
