// The base of an object that is only ever called late-bound and has no type information.
#pragma once

#include "framework/ComObject.h"
#include "framework/Variant.h"

namespace vexo {

class Dispatcher : public Implements<ComObject, IDispatch> {
 public:
  IDispatch* Dispatch() { return this; }

  STDMETHODIMP GetTypeInfoCount(UINT* count) override;
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** result) override;
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                      UINT*) override;

 protected:
  virtual DISPID IdOf(std::wstring_view /*name*/) { return DISPID_UNKNOWN; }

  // Nothing when there is no such member. The arguments are the caller's own, first to last, and the
  // object is held meanwhile. May throw.
  virtual std::optional<Variant> Answer(DISPID id, bool assigns, std::span<VARIANT> arguments) = 0;
};

}  // namespace vexo
