#include "framework/Dispatcher.h"

#include "framework/Error.h"

namespace vexo {

STDMETHODIMP Dispatcher::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

STDMETHODIMP Dispatcher::GetTypeInfo(UINT, LCID, ITypeInfo** result) {
  if (result) *result = nullptr;
  return DISP_E_BADINDEX;
}

STDMETHODIMP Dispatcher::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids || count == 0) return E_INVALIDARG;
  return ComResult([&] {
    std::fill_n(ids, count, DISPID_UNKNOWN);
    ids[0] = IdOf(names[0]);
    return ids[count - 1] == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
  });
}

STDMETHODIMP Dispatcher::Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                                EXCEPINFO*, UINT*) {
  const ComPtr<IUnknown> held = Identity();
  return ComResult([&] {
    std::vector<VARIANT> arguments;
    for (UINT i = parameters ? parameters->cArgs : 0; i > 0; --i) {
      arguments.push_back(Unaligned(parameters->rgvarg + i - 1));
    }
    auto answer = Answer(id, kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF), arguments);
    if (answer && result) StoreUnaligned(result, answer->Detach());
    return answer ? S_OK : DISP_E_MEMBERNOTFOUND;
  });
}

}  // namespace vexo
