// The control's about box.

#include "Morrowkit.h"
#include "framework/Automation.h"
#include "framework/Handles.h"
#include "support/Classes.h"

namespace vexo::support {
namespace {

// The name and version under which the control is registered.
std::wstring ControlName() {
  CLSID clsid{};
  wchar_t* name = nullptr;
  if (SUCCEEDED(CLSIDFromProgID(L"KytVexoUI.VexoUI", &clsid)))
    OleRegGetUserType(clsid, USERCLASSTYPE_FULL, &name);
  const UniqueHandle<wchar_t*, CoTaskMemFree> owned(name);
  return name ? name : L"VexoUI";
}

class About final : public Automation<_About> {
  STDMETHODIMP AboutBox() override {
    return Do(
        [] { MessageBoxW(GetActiveWindow(), ControlName().c_str(), L"About VexoUI", MB_ICONINFORMATION); });
  }
};

}  // namespace

ComPtr<IUnknown> CreateAbout() { return Make<About>()->Identity(); }

}  // namespace vexo::support
