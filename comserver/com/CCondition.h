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

 private:
  std::u16string SelEndRight_, SelEndLeft_, WholeText_, SelText_, DocumentName_;
};
