#include "framework/Server.h"

#include "framework/ComObject.h"
#include "framework/Error.h"

namespace vexo::server {
namespace {

class ClassFactory : public Implements<ComObject, IClassFactory> {
 public:
  explicit ClassFactory(const ServerClass& served) : mServed(served) {}

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return ComResult([&] { return mServed.Create()->QueryInterface(iid, result); });
  }

  STDMETHODIMP LockServer(BOOL lock) override {
    lock ? ModuleLock::Take() : ModuleLock::Drop();
    return S_OK;
  }

 private:
  ServerClass mServed;
};

}  // namespace

// When the whole process ends, the libraries that freeing would call may be gone already.
void OnLoaderCall(DWORD reason, bool processEnds) {
  if (reason == DLL_THREAD_DETACH) EndThread();
  if (reason == DLL_PROCESS_DETACH && !processEnds) EndModule();
}

HRESULT GetClassObject(std::span<const ServerClass> classes, REFCLSID clsid, REFIID iid, void** result) {
  if (!result) return E_POINTER;
  *result = nullptr;
  for (const ServerClass& served : classes) {
    if (served.Clsid != clsid) continue;
    return ComResult([&] { return Make<ClassFactory>(served)->QueryInterface(iid, result); });
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT CanUnloadNow() { return ModuleLock::IsHeld() ? S_FALSE : S_OK; }

}  // namespace vexo::server
