// fuzz/ActivationFuzz.cpp - a whole activation at the caret on any document.
//
// Fields: 0 the document, 1 the caret (a number taken modulo the document's
// length + 1), 2 which menu item to pick (its first byte). The Word side is
// played as it plays every call: a fresh kernel object created through COM
// with a sink advised, a fresh settings folder, the pattern set composed,
// the condition filled once, VarnokeKernel(101). When the call publishes a
// menu, the Word side must be able to read it, and the picked item's
// Parameter goes back through Varnoke_HandleAfterSelect unchanged. Dialogs and
// message boxes take their default button. Every call must return S_OK: the
// kernel reports failures to the user, never through the result.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "kernel/api/VarnokeEvents.h"
#include "kernel/api/VarnokeIds.h"
#include "kernel/api/VarnokeInterfaces.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRoot.h"
#include "fuzz/FuzzServer.h"
#include "host/vnword/MenuTree.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ComRuntime.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/UncountedEventSink.h"

namespace {

// The Word side's sink: reads every argument of every event, as the macros
// do, and answers none.
class ReadingSink : public UncountedEventSink {
 public:
  std::size_t events = 0;

  HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* p, VARIANT*, EXCEPINFO*, UINT*) override {
    fuzzing::Check(FindVarnokeEvent(id) != nullptr, "the kernel fires only events of its event interface");
    ++events;
    for (UINT i = 0; i < p->cArgs; ++i) {
      if (p->rgvarg[i].vt == VT_BSTR) (void)platform::BstrToString(p->rgvarg[i].bstrVal);
    }
    return S_OK;
  }
};

std::u16string Read(IResult& r, HRESULT (IResult::*get)(BSTR*)) {
  platform::Bstr b;
  (r.*get)(b.Out());
  return b.Str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const std::u16string doc = in.Text(0);
  const std::size_t caret = in.Number(1) % (doc.size() + 1);

  // A fresh settings folder: no call may depend on what an earlier input wrote.
  const std::u16string dot = fuzzing::PrivateDotFolder();
  std::error_code ec;
  std::filesystem::remove_all(platform::HostPath(dot), ec);
  platform::CreateFolders(dot);

  platform::ScriptedUi ui;
  ui.TakeDefaultWhenUnscripted(true);

  ReadingSink sink;
  const fuzzing::FuzzKernel varnoke(&sink);

  {
    platform::Bstr folder(dot);
    varnoke->put_DotFolder(folder.Get());
  }
  varnoke->put_WordVersion(2016);
  varnoke->put_DelTextHidden(-1);
  platform::ComPtr<IMPattern> pattern;
  varnoke->get_MPattern(pattern.Out());
  pattern->PatternInit_EDE();
  varnoke->PatternModifyByReg();
  pattern->PatternInit();

  platform::ComPtr<ICondition> condition;
  varnoke->get_Condition(condition.Out());
  fuzzing::Put(*condition.Get(), &ICondition::put_SelEndLeft, std::u16string_view(doc).substr(0, caret));
  fuzzing::Put(*condition.Get(), &ICondition::put_SelEndRight, std::u16string_view(doc).substr(caret));
  fuzzing::Put(*condition.Get(), &ICondition::put_SelText, u"");
  fuzzing::Put(*condition.Get(), &ICondition::put_WholeText, doc);
  fuzzing::Put(*condition.Get(), &ICondition::put_DocumentName, u"fuzz.docx");

  platform::ComPtr<IResult> result;
  varnoke->get_Result(result.Out());
  result->MenuStringReset();
  fuzzing::Check(varnoke->VarnokeKernel(101) == S_OK, "an activation returns S_OK");

  std::string error;
  const auto menu = ParseMenu(Read(*result.Get(), &IResult::get_MenuString), error);
  fuzzing::Check(menu.has_value(), "the published menu is one the Word side can read");
  if (!menu->empty()) {
    const MenuEntry& picked = (*menu)[in.Byte(2) % menu->size()];
    if (picked.toDo == u"HandleAfterSelect") {
      result->MenuStringReset();
      platform::Bstr prm(picked.parameter);
      fuzzing::Check(varnoke->Varnoke_HandleAfterSelect(prm.Get()) == S_OK,
                     "a picked menu item returns S_OK");
    }
  }
  return 0;
}
