#include "framework/TypeInfo.h"

#include "framework/Handles.h"
#include "framework/Text.h"

namespace vexo {
namespace {

auto VariableOf(ITypeInfo& info, UINT index) {
  VARDESC* variable = nullptr;
  info.GetVarDesc(index, &variable);
  return Borrowed<VARDESC, &ITypeInfo::ReleaseVarDesc>(info, variable);
}

}  // namespace

std::wstring NameOf(ITypeInfo& info, MEMBERID member) {
  BSTR name = nullptr;
  info.GetDocumentation(member, &name, nullptr, nullptr, nullptr);
  return std::wstring(TextOf(UniqueBstr(name).get()));
}

std::vector<Constant> ConstantsOf(ITypeInfo& enumeration) {
  std::vector<Constant> constants;
  while (const auto member = VariableOf(enumeration, constants.size())) {
    constants.push_back({NameOf(enumeration, member->memid), member->lpvarValue->lVal});
  }
  return constants;
}

}  // namespace vexo
