// comserver/com/CMPatternObject.h - the MPattern object: IMPattern over CMPattern.
#pragma once

#include <span>

#include "kernel/api/VarnokeInterfaces.h"
#include "platform/com/Dispatch.h"
#include "recognition/patterns/MPattern.h"

std::span<const platform::DispatchEntry<IMPattern>> MPatternDispatchTable();

/// The COM face of the pattern set: every member forwards to the CMPattern it
/// holds. A failing store (out of memory) leaves the property unchanged.
class CMPatternObject : public platform::DispatchImpl<IMPattern, &MPatternDispatchTable>,
                        public platform::ComObjectRoot {
 public:
  void* GetInterface(REFIID riid);

#define VN_MPATTERN_MEMBERS(name, id)           \
  HRESULT get_##name(BSTR* value) override; \
  HRESULT put_##name(BSTR value) override;
  VN_MPATTERN_PROPERTIES(VN_MPATTERN_MEMBERS)
#undef VN_MPATTERN_MEMBERS
  HRESULT PatternInit() override;
  HRESULT PatternInit_EDE() override;

  /// The pattern set itself, for the kernel's own readers.
  [[nodiscard]] CMPattern& Patterns() { return patterns_; }

 private:
  CMPattern patterns_;
};
