#include "framework/LateBound.h"

#include "framework/ComObject.h"
#include "framework/Error.h"
#include "framework/Handles.h"
#include "framework/Text.h"

namespace vexo {
namespace {

// Takes over the texts of the exception.
LateBound::Failure FailureOf(HRESULT outcome, EXCEPINFO& exception) {
  if (outcome == DISP_E_EXCEPTION) {
    if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
    outcome = exception.scode ? exception.scode : ResultOfError(exception.wCode);
  }
  const auto take = [](BSTR text) { return std::wstring(TextOf(UniqueBstr(text).get())); };
  return {outcome, take(exception.bstrSource), take(exception.bstrDescription), take(exception.bstrHelpFile),
          static_cast<int>(exception.dwHelpContext)};
}

}  // namespace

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

std::optional<Variant> LateBound::Invoke(Member member, WORD kind, Arguments arguments,
                                         Failure* failure) const {
  const ComPtr<IDispatch> object = mObject;  // the call may end whatever holds this
  HRESULT outcome = object ? S_OK : ResultOfError(errNoObject);
  if (auto* name = const_cast<wchar_t*>(member.Name); name && object) {
    outcome = object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &member.Id);
  }
  Variant result;
  EXCEPINFO exception{};
  if (SUCCEEDED(outcome)) {
    const bool assigns = kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    std::ranges::reverse(arguments);
    DISPID assigned = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{arguments.data(), assigns ? &assigned : nullptr, arguments.size(), assigns};
    outcome = object->Invoke(member.Id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters,
                             assigns ? nullptr : &result, &exception, nullptr);
  }
  Failure reason = FailureOf(outcome, exception);
  if (SUCCEEDED(outcome)) return result;
  if (failure) *failure = std::move(reason);
  return std::nullopt;
}

}  // namespace vexo
