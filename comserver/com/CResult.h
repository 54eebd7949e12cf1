// comserver/com/CResult.h - the Result object: the output of a call.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "kernel/api/VarnokeInterfaces.h"
#include "platform/com/Dispatch.h"

// Declared ahead of the class because its address is a template argument of the DispatchImpl base
// below. The definition must keep this exact signature.
std::span<const platform::DispatchEntry<IResult>> ResultDispatchTable();

/// Implements IResult (see there). Start values: all texts empty, DriveType 0.
class CResult : public platform::DispatchImpl<IResult, &ResultDispatchTable>,
                public platform::ComObjectRoot {
 public:
  // The result is untyped, so it must already point to the base subobject that belongs to riid;
  // the caller can only reinterpret it.
  void* GetInterface(REFIID riid);

  HRESULT get_DebugLog(BSTR* value) override;
  HRESULT put_DebugLog(BSTR value) override;
  HRESULT ResultReset() override;
  HRESULT get_StatusBar(BSTR* value) override;
  HRESULT put_StatusBar(BSTR value) override;
  HRESULT StatusBarAdd(BSTR addString) override;
  HRESULT get_RecognizedStr(BSTR* value) override;
  HRESULT put_RecognizedStr(BSTR value) override;
  HRESULT get_DriveType(std::int32_t* value) override;
  HRESULT put_DriveType(std::int32_t value) override;
  HRESULT get_MenuString(BSTR* value) override;
  // MenuString has no put method, unlike DebugLog, StatusBar and RecognizedStr, so a caller of the
  // interface cannot replace that text directly.
  HRESULT MenuStringAdd(std::int32_t menuId, std::int32_t dependMenuId, VARIANT_BOOL popUp,
                        BSTR caption, BSTR toDo, BSTR parameter, VARIANT_BOOL enabled,
                        VARIANT_BOOL beginGroup, VARIANT_BOOL checked) override;
  HRESULT MenuStringReset() override;
  HRESULT get_MenuStringSplit(BSTR* value) override;

 private:
  std::u16string RecognizedStr_, DebugLog_, StatusBar_, MenuString_;
  // Wider than the 32-bit value both accessors carry, so whatever put_DriveType receives fits.
  std::int64_t DriveType_ = 0;
};
