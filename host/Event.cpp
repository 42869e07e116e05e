/*
 * Gives a control's event its name from the type information of the control's default source
 * interface, and writes a handler's results back into the arguments that the control passed by
 * reference.
 */
#include "host/Event.h"

#include "framework/ComObject.h"
#include "framework/Error.h"
#include "framework/Handles.h"

namespace vexo::host {
namespace {

ComPtr<ITypeInfo> DefaultSourceOf(IUnknown* control) {
  constexpr INT kDefaultSource = IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE;
  const auto provider = Query<IProvideClassInfo>(control);
  ComPtr<ITypeInfo> coclass, source;
  if (!provider || FAILED(provider->GetClassInfo(&coclass))) return nullptr;
  INT flags = 0;
  // The loop ends when GetImplTypeFlags fails, which it does past the last interface. Both flags
  // are tested together, because a coclass may also have a default incoming interface.
  for (UINT i = 0; !source && SUCCEEDED(coclass->GetImplTypeFlags(i, &flags)); ++i) {
    HREFTYPE reference = 0;
    if ((flags & kDefaultSource) == kDefaultSource &&
        SUCCEEDED(coclass->GetRefTypeOfImplType(i, &reference))) {
      coclass->GetRefTypeInfo(reference, &source);
    }
  }
  return source;
}

}  // namespace

void Event::Assign(VARIANT& argument, const Variant& value) const {
  const VARTYPE type = argument.vt & ~VT_BYREF;
  auto converted = type == value.vt ? value : value.As(type);
  if (!(argument.vt & VT_BYREF) || !converted) throw RunTimeError(Name, errTypeMismatch);
  switch (type) {
    case VT_BOOL:
      return std::swap(*argument.pboolVal, converted->boolVal);
    case VT_I2:
      return std::swap(*argument.piVal, converted->iVal);
    case VT_I4:
      return std::swap(*argument.plVal, converted->lVal);
    case VT_DISPATCH:
      // The swap leaves the object that the argument held in the local copy instead of overwriting
      // its pointer.
      return std::swap(*argument.ppdispVal, converted->pdispVal);
    default:
      throw RunTimeError(Name, errTypeMismatch);
  }
}

std::wstring EventName(IUnknown* control, DISPID event) {
  BSTR name = nullptr;
  if (const auto source = DefaultSourceOf(control)) {
    source->GetDocumentation(event, &name, nullptr, nullptr, nullptr);
  }
  // Frees the string after the result has been copied from it. An event 7 without a name gives
  // "7".
  const UniqueBstr owned(name);
  return name ? name : std::to_wstring(event);
}

}  // namespace vexo::host
