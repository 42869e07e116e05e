#include "framework/Signatures.h"

#include <list>

#include "framework/Module.h"
#include "framework/TypeInfo.h"

namespace vexo::dispatch {
namespace {

struct Interface {
  IID Id;
  std::unordered_multimap<DISPID, Signature> Members;
};

struct KnownInterfaces {
  std::list<Interface> All;
};

// `pointers` counts the levels of indirection met so far.
Parameter Resolve(ITypeInfo& info, const TYPEDESC& type, int pointers = 0) {
  if (type.vt == VT_PTR) return Resolve(info, *type.lptdesc, pointers + 1);
  if (type.vt == VT_UNKNOWN) return {VT_UNKNOWN, IID_IUnknown, pointers > 0};
  if (type.vt == VT_INT || type.vt == VT_UINT) return {VT_UI4, IID_NULL, pointers > 0};
  if (type.vt != VT_USERDEFINED) return {type.vt, IID_IDispatch, pointers > 0};

  ComPtr<ITypeInfo> named;
  if (FAILED(info.GetRefTypeInfo(type.hreftype, &named))) return {};
  const auto attributes = AttributesOf(*named.Get());
  if (!attributes) return {};
  if (attributes->typekind == TKIND_ALIAS) return Resolve(*named.Get(), attributes->tdescAlias, pointers);
  if (attributes->typekind == TKIND_ENUM) return {VT_I4, IID_NULL, pointers > 0};
  // A font or a picture is only ever called late-bound, so any object will do for one.
  return {VT_DISPATCH, attributes->wTypeFlags & TYPEFLAG_FDUAL ? attributes->guid : IID_IDispatch,
          pointers > 1};
}

Signature SignatureOf(ITypeInfo& info, const FUNCDESC& function) {
  Signature signature{function.invkind, static_cast<ULONG_PTR>(function.oVft)};
  for (const ELEMDESC& element : std::span(function.lprgelemdescParam, function.cParams)) {
    Parameter parameter = Resolve(info, element.tdesc);
    parameter.Optional = element.paramdesc.wParamFlags & (PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT);
    if (element.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) {
      signature.Result = parameter.Type;
    } else {
      signature.Parameters.push_back(parameter);
    }
  }
  return signature;
}

Interface Describe(REFIID dual) {
  constexpr UINT kTableSide = -1;
  Interface described{dual, {}};
  const ComPtr<ITypeInfo> dispatchSide = TypeInfoOf(dual);
  HREFTYPE reference;
  ComPtr<ITypeInfo> info;
  if (dispatchSide && SUCCEEDED(dispatchSide->GetRefTypeOfImplType(kTableSide, &reference)) &&
      SUCCEEDED(dispatchSide->GetRefTypeInfo(reference, &info))) {
    for (UINT index = 0; const auto function = FunctionOf(*info.Get(), index); ++index) {
      described.Members.emplace(function->memid, SignatureOf(*info.Get(), *function));
    }
  }
  return described;
}

}  // namespace

ComPtr<ITypeInfo> TypeInfoOf(REFIID dual) {
  ComPtr<ITypeInfo> info;
  if (ITypeLib* library = ModuleTypeLibrary()) library->GetTypeInfoOfGuid(dual, &info);
  return info;
}

const Signature* FindSignature(REFIID dual, DISPID id, INVOKEKIND kind) {
  std::list<Interface>& known = PerThread<KnownInterfaces>().All;
  auto found = std::ranges::find_if(known, [&](const Interface& candidate) { return candidate.Id == dual; });
  if (found == known.end()) found = known.insert(found, Describe(dual));
  for (auto [member, end] = found->Members.equal_range(id); member != end; ++member) {
    if (member->second.Kind == kind) return &member->second;
  }
  return nullptr;
}

}  // namespace vexo::dispatch
