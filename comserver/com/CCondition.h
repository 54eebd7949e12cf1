// comserver/com/CCondition.h - the Condition object: the texts around the selection.
#pragma once

#include <span>
#include <string>

#include "kernel/api/VarnokeInterfaces.h"
#include "platform/com/Dispatch.h"

std::span<const platform::DispatchEntry<ICondition>> ConditionDispatchTable();

/// Implements ICondition (see there). All five texts start empty; the puts of
/// SelEndRight, SelEndLeft, WholeText and SelText drop every U+0007 (Word's
/// end-of-cell mark), DocumentName keeps its text unchanged.
class CCondition : public platform::DispatchImpl<ICondition, &ConditionDispatchTable>,
                   public platform::ComObjectRoot {
 public:
  void* GetInterface(REFIID riid);

  HRESULT get_SelEndRight(BSTR* value) override;
  HRESULT put_SelEndRight(BSTR value) override;
  HRESULT get_SelEndLeft(BSTR* value) override;
  HRESULT put_SelEndLeft(BSTR value) override;
  HRESULT get_WholeText(BSTR* value) override;
  HRESULT put_WholeText(BSTR value) override;
  HRESULT get_DocumentName(BSTR* value) override;
  HRESULT put_DocumentName(BSTR value) override;
  HRESULT get_SelText(BSTR* value) override;
  HRESULT put_SelText(BSTR value) override;

  // The texts as stored, for the kernel object of this module, which reads
  // them at every place of a call and must not copy 2 MB each time.
  const std::u16string& SelEndRightText() const noexcept { return SelEndRight_; }
  const std::u16string& SelEndLeftText() const noexcept { return SelEndLeft_; }
  const std::u16string& WholeTextText() const noexcept { return WholeText_; }
  const std::u16string& SelTextText() const noexcept { return SelText_; }
  const std::u16string& DocumentNameText() const noexcept { return DocumentName_; }

 private:
  std::u16string SelEndRight_, SelEndLeft_, WholeText_, SelText_, DocumentName_;
};
