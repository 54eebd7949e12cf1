/*
 * Starts Word through a chain of COM calls, each needing the result of the one before: class id,
 * object, running state, Application interface.
 */
#include "installers/shared/WordStart.h"

#include "platform/com/ComPtr.h"
#include "platform/com/ComRuntime.h"
#include "platform/com/Ole.h"
#include "platform/com/WordStandIn.h"

HRESULT StartWord(AutomationObject& application) {
  // Cleared first, so that each early return leaves the caller with an empty object.
  application = AutomationObject();
  CLSID clsid{};
  HRESULT hr = CLSIDFromProgID(u"Word.Application", &clsid);
  if (FAILED(hr)) return hr;
  platform::ComPtr<IUnknown> unknown;
  hr = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown,
                        reinterpret_cast<void**>(unknown.Out()));
  if (FAILED(hr)) return hr;
  hr = OleRun(unknown.Get());
  if (FAILED(hr)) return hr;
  platform::ComPtr<IDispatch> app;
  hr = unknown->QueryInterface(IID_WordApplication, reinterpret_cast<void**>(app.Out()));
  if (FAILED(hr)) return hr;
  // The reference moves to the caller here, after the last call that can fail.
  application = AutomationObject(std::move(app));
  return S_OK;
}
