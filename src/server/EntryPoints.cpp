// The classes of KytVexoUI.ocx and the functions that it exports.

#include "KytVexoUI.h"
#include "control/VexoUI.h"
#include "framework/Error.h"
#include "framework/Server.h"

namespace vexo {

const wchar_t kProductName[] = L"VexoUI";

namespace {

const ServerClass kClasses[] = {
    {.Clsid = __uuidof(::VexoUI),
     .Description = L"Tarnel VexoUI 1.1",
     .Create = CreateVexoUI,
     .ProgId = L"KytVexoUI.VexoUI",
     .IsControl = true,
     .ToolboxBitmap = 30000},
};

}  // namespace
}  // namespace vexo

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processEnds) {
  vexo::server::OnLoaderCall(reason, processEnds != nullptr);
  return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** result) {
  return vexo::server::GetClassObject(vexo::kClasses, clsid, iid, result);
}

STDAPI DllCanUnloadNow() { return vexo::server::CanUnloadNow(); }
STDAPI DllRegisterServer() { return vexo::server::Register(vexo::kClasses); }
STDAPI DllUnregisterServer() { return vexo::server::Unregister(vexo::kClasses); }
