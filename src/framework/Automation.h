// The base of objects with a dual interface: IDispatch from the type library, and the conversions
// between a COM member's parameters and the C++ member that does its work.
#pragma once

#include "framework/ComObject.h"
#include "framework/Error.h"
#include "framework/Text.h"
#include "framework/Variant.h"

namespace vexo {

// The late-bound side of one dual interface of the module's type library.
namespace dispatch {

HRESULT GetTypeInfo(REFIID dual, UINT index, ITypeInfo** result);
HRESULT GetIDsOfNames(REFIID dual, LPOLESTR* names, UINT count, DISPID* ids);
HRESULT Invoke(REFIID dual, IDispatch* object, DISPID id, WORD kind, DISPPARAMS* parameters, VARIANT* result,
               EXCEPINFO* failure, UINT* badArgument);

}  // namespace dispatch

// Hands a C++ value to the caller, who then owns it.
template <class Out, class Value>
void Export(Value&& value, Out* out) {
  if constexpr (std::is_same_v<Out, BSTR>) {
    *out = NewBstr(value);
  } else if constexpr (std::is_same_v<Out, VARIANT>) {
    StoreUnaligned(out, Variant(std::forward<Value>(value)).Detach());
  } else if constexpr (std::is_same_v<std::remove_cvref_t<Value>, bool>) {
    *out = ToVariantBool(value);
  } else if constexpr (requires { value.Get(); }) {
    Export(value.Get(), out);
  } else if constexpr (std::is_pointer_v<Out>) {
    if (value) value->AddRef();
    *out = value;
  } else {
    *out = static_cast<Out>(value);
  }
}

inline bool Import(VARIANT_BOOL value) { return value != VARIANT_FALSE; }
inline int Import(int value) { return value; }  // also enumerations, for which a host may pass any number
inline int Import(LONG value) { return value; }
inline int Import(OLE_COLOR value) { return static_cast<int>(value); }
inline float Import(float value) { return value; }
inline std::wstring Import(BSTR value) { return std::wstring(TextOf(value)); }
inline Variant Import(const VARIANT& value) { return Variant::From(value); }

template <class Dual, class Base = ComObject>
class Automation : public Implements<Base, Dual, ISupportErrorInfo> {
 public:
  using Implements<Base, Dual, ISupportErrorInfo>::Implements;

  IDispatch* Dispatch() { return static_cast<Dual*>(this); }

  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    return Get(count, [] { return 1; });
  }
  STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** result) override {
    return dispatch::GetTypeInfo(__uuidof(Dual), index, result);
  }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    return dispatch::GetIDsOfNames(__uuidof(Dual), names, count, ids);
  }
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                      EXCEPINFO* failure, UINT* badArgument) override {
    return dispatch::Invoke(__uuidof(Dual), Dispatch(), id, kind, parameters, result, failure, badArgument);
  }
  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override {
    return iid == __uuidof(Dual) ? S_OK : S_FALSE;
  }

 protected:
  void* FindInterface(REFIID iid) override {
    return iid == IID_IDispatch ? Dispatch() : Implements<Base, Dual, ISupportErrorInfo>::FindInterface(iid);
  }

  // The body of a member without a result. The object is held, for a handler may release it.
  template <class Body>
  HRESULT Do(Body&& body) {
    const ComPtr<IUnknown> held = this->Identity();
    return ComResult(body);
  }

  // The body of a member with a result.
  template <class Out, class Body>
  HRESULT Get(Out* result, Body&& body) {
    if (!result) return E_POINTER;
    StoreUnaligned(result, Out{});
    return Do([&] { Export(body(), result); });
  }
};

// The two halves of a property whose work is done by Name() and SetName() of `holder`.
#define VEXO_GETTER(Type, Name, holder)                  \
  STDMETHODIMP get_##Name(Type* result) override {       \
    return Get(result, [&] { return (holder).Name(); }); \
  }
#define VEXO_PROPERTY(Type, Name, holder)                  \
  VEXO_GETTER(Type, Name, holder)                          \
  STDMETHODIMP put_##Name(Type value) override {           \
    return Do([&] { (holder).Set##Name(Import(value)); }); \
  }

}  // namespace vexo
