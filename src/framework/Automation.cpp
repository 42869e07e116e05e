#include "framework/Automation.h"

namespace vexo::dispatch {
namespace {

ComPtr<ITypeInfo> TypeInfoOf(REFIID dual) {
  ComPtr<ITypeInfo> info;
  if (ITypeLib* library = ModuleTypeLibrary()) library->GetTypeInfoOfGuid(dual, &info);
  return info;
}

}  // namespace

HRESULT GetTypeInfo(REFIID dual, UINT index, ITypeInfo** result) {
  if (!result) return E_POINTER;
  *result = index == 0 ? TypeInfoOf(dual).Detach() : nullptr;
  return *result ? S_OK : DISP_E_BADINDEX;
}

HRESULT GetIDsOfNames(REFIID dual, LPOLESTR* names, UINT count, DISPID* ids) {
  if (!names || !ids) return E_POINTER;
  const ComPtr<ITypeInfo> info = TypeInfoOf(dual);
  return info ? info->GetIDsOfNames(names, count, ids) : TYPE_E_CANTLOADLIBRARY;
}

HRESULT Invoke(REFIID dual, IDispatch* object, DISPID id, WORD kind, DISPPARAMS* parameters, VARIANT* result,
               EXCEPINFO* failure, UINT* badArgument) {
  if (!parameters) return E_POINTER;
  const ComPtr<ITypeInfo> info = TypeInfoOf(dual);
  if (!info) return TYPE_E_CANTLOADLIBRARY;
  return info->Invoke(object, id, kind, parameters, result, failure, badArgument);
}

}  // namespace vexo::dispatch
