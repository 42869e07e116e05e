/*
 * Keeps a control's saved properties in a map in memory, where Write replaces the value under a
 * name and Read hands it out again.
 */
#include "host/SavedProperties.h"

#include "framework/Error.h"

namespace vexo::host {

STDMETHODIMP SavedProperties::Read(LPCOLESTR name, VARIANT* value, IErrorLog*) {
  if (!name || !value) return E_POINTER;
  return ComResult([&] {
    const auto found = Values.find(name);
    if (found == Values.end()) return E_INVALIDARG;
    const Variant& stored = found->second;
    // VT_EMPTY takes the value as it was stored; any other type asks for a conversion, so a stored
    // 5 wanted as VT_BSTR goes out as "5".
    auto wanted = value->vt == VT_EMPTY || value->vt == stored.vt ? stored : stored.As(value->vt);
    if (wanted) *value = wanted->Detach();
    return wanted ? S_OK : E_FAIL;
  });
}

STDMETHODIMP SavedProperties::Write(LPCOLESTR name, VARIANT* value) {
  if (!name || !value) return E_POINTER;
  return ComResult([&] { Values[name] = Variant::From(*value); });
}

}  // namespace vexo::host
