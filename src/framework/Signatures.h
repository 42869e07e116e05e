// What the module's type library says about the members of a dual interface, ready for calling them.
#pragma once

#include "framework/Platform.h"

namespace vexo::dispatch {

struct Parameter {
  // VT_I4 for an enumeration, VT_UI4 for a colour or a handle, VT_DISPATCH for an automation object.
  VARTYPE Type = VT_EMPTY;
  IID Interface = IID_IDispatch;
  bool ByReference = false;
  bool Optional = false;
};

struct Signature {
  INVOKEKIND Kind;
  ULONG_PTR TableOffset;
  std::vector<Parameter> Parameters = {};
  VARTYPE Result = VT_EMPTY;
};

// Null when the library has no such interface.
ComPtr<ITypeInfo> TypeInfoOf(REFIID dual);

// Null when the interface has no such member. It lasts as long as the thread.
const Signature* FindSignature(REFIID dual, DISPID id, INVOKEKIND kind);

}  // namespace vexo::dispatch
