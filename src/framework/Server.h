// What the entry points of an in-process server do, given the table of its classes.
#pragma once

#include "framework/Platform.h"

namespace vexo {

struct ServerClass {
  CLSID Clsid;
  const wchar_t* Description;
  // May throw.
  ComPtr<IUnknown> (*Create)();
  // Without a version; null for a class that is only ever made by its CLSID.
  const wchar_t* ProgId = nullptr;
  bool IsControl = false;
  // The bitmap resource that shows a control in a toolbox; 0 for none.
  int ToolboxBitmap = 0;
};

namespace server {

// For DllMain.
void OnLoaderCall(DWORD reason, bool processEnds);

HRESULT GetClassObject(std::span<const ServerClass> classes, REFCLSID clsid, REFIID iid, void** result);
HRESULT CanUnloadNow();

// Both take in the module's type library, when it has one.
HRESULT Register(std::span<const ServerClass> classes);
HRESULT Unregister(std::span<const ServerClass> classes);

}  // namespace server
}  // namespace vexo

// Defines the functions that a server exports.
#define VEXO_ENTRY_POINTS(classes)                                             \
  extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processEnds) { \
    vexo::server::OnLoaderCall(reason, processEnds != nullptr);                \
    return TRUE;                                                               \
  }                                                                            \
  STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** result) {        \
    return vexo::server::GetClassObject(classes, clsid, iid, result);          \
  }                                                                            \
  STDAPI DllCanUnloadNow() { return vexo::server::CanUnloadNow(); }            \
  STDAPI DllRegisterServer() { return vexo::server::Register(classes); }       \
  STDAPI DllUnregisterServer() { return vexo::server::Unregister(classes); }
