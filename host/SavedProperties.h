// The property bag in which a form keeps what one of its controls has saved.
#pragma once

#include <map>

#include "framework/ComObject.h"
#include "framework/Variant.h"

namespace vexo::host {

class SavedProperties : public Implements<ComObject, IPropertyBag> {
 public:
  std::map<std::wstring, Variant> Values;

  STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override;
  STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override;
};

}  // namespace vexo::host
