#include "framework/LateBound.h"

#include "framework/ComObject.h"
#include "framework/Handles.h"

namespace vexo {

LateBound::LateBound(IUnknown* object) : mObject(Query<IDispatch>(object)) {}

LateBound LateBound::Create(const wchar_t* progId) {
  CLSID clsid;
  ComPtr<IUnknown> object;
  if (SUCCEEDED(CLSIDFromProgID(progId, &clsid))) {
    CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IUnknown, &object);
  }
  return LateBound(object.Get());
}

std::optional<Variant> LateBound::Get(Member member, Arguments arguments) const {
  return Invoke(member, DISPATCH_PROPERTYGET | DISPATCH_METHOD, std::move(arguments));
}

std::optional<int> LateBound::GetInt(Member member) const {
  const auto value = Get(member);
  if (value && value->vt == VT_UI4) return static_cast<int>(value->ulVal);  // a handle or a colour
  return value ? value->AsInt() : std::nullopt;
}

std::optional<double> LateBound::GetNumber(Member member) const {
  const auto value = Get(member);
  return value ? value->AsNumber() : std::nullopt;
}

std::optional<bool> LateBound::GetBool(Member member) const {
  const auto value = Get(member);
  return value ? value->AsBool() : std::nullopt;
}

std::optional<std::wstring> LateBound::GetText(Member member) const {
  const auto value = Get(member);
  return value ? value->AsText() : std::nullopt;
}

LateBound LateBound::GetChild(Member member, Arguments arguments) const {
  const auto value = Get(member, std::move(arguments));
  return LateBound(value ? value->Object() : nullptr);
}

bool LateBound::Put(Member member, Variant value) const {
  const WORD kind = value.IsObject() ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
  return Invoke(member, kind, {std::move(value)}).has_value();
}

std::optional<Variant> LateBound::Call(Member member, Arguments arguments) const {
  return Invoke(member, DISPATCH_METHOD, std::move(arguments));
}

std::optional<Variant> LateBound::Invoke(Member member, WORD kind, Arguments arguments) const {
  const ComPtr<IDispatch> object = mObject;  // the call may end whatever holds this
  if (!object) return std::nullopt;
  auto* name = const_cast<wchar_t*>(member.Name);
  if (name && FAILED(object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &member.Id))) {
    return std::nullopt;
  }
  const bool assigns = kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
  std::ranges::reverse(arguments);
  DISPID assigned = DISPID_PROPERTYPUT;
  DISPPARAMS parameters{arguments.data(), assigns ? &assigned : nullptr, arguments.size(), assigns};
  Variant result;
  EXCEPINFO failure{};
  const HRESULT outcome = object->Invoke(member.Id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters,
                                         assigns ? nullptr : &result, &failure, nullptr);
  const UniqueBstr source(failure.bstrSource), text(failure.bstrDescription), help(failure.bstrHelpFile);
  if (FAILED(outcome)) return std::nullopt;
  return result;
}

}  // namespace vexo
