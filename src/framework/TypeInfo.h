// Reading type information, whose descriptions are only borrowed.
#pragma once

#include "framework/Platform.h"

namespace vexo {

// A description borrowed from a type; null when there is none.
template <class Description, auto Release>
auto Borrowed(ITypeInfo& info, Description* description) {
  const auto giveBack = [&info](Description* borrowed) { (info.*Release)(borrowed); };
  return std::unique_ptr<Description, decltype(giveBack)>(description, giveBack);
}

inline auto AttributesOf(ITypeInfo& info) {
  TYPEATTR* attributes = nullptr;
  info.GetTypeAttr(&attributes);
  return Borrowed<TYPEATTR, &ITypeInfo::ReleaseTypeAttr>(info, attributes);
}

inline auto FunctionOf(ITypeInfo& info, UINT index) {
  FUNCDESC* function = nullptr;
  info.GetFuncDesc(index, &function);
  return Borrowed<FUNCDESC, &ITypeInfo::ReleaseFuncDesc>(info, function);
}

struct Constant {
  std::wstring Name;
  int Value;
};

// The name of a member, or of the type itself.
std::wstring NameOf(ITypeInfo& info, MEMBERID member = MEMBERID_NIL);
std::vector<Constant> ConstantsOf(ITypeInfo& enumeration);

}  // namespace vexo
