// Late-bound calls go to the same methods as early-bound ones. ITypeInfo::Invoke is not used for it:
// it takes colours as unsigned, and refuses many arguments that scripts pass by reference or by value.

#include "framework/Automation.h"

#include "framework/Signatures.h"

namespace vexo::dispatch {
namespace {

constexpr WORD kAssigning = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;

bool IsWellFormed(const DISPPARAMS& given) {
  return given.cNamedArgs <= given.cArgs && (given.cArgs == 0 || given.rgvarg) &&
         (given.cNamedArgs == 0 || given.rgdispidNamedArgs);
}

// The caller's argument, last first.
VARIANT ArgumentOf(const DISPPARAMS& given, UINT index) { return Unaligned(given.rgvarg + index); }

bool HoldsObject(const VARIANT& value) {
  const bool refers = value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal;
  const VARTYPE type = (refers ? Unaligned(value.pvarVal).vt : value.vt) & ~VT_BYREF;
  return type == VT_DISPATCH || type == VT_UNKNOWN;
}

// A caller may leave it open whether it assigns by reference, and whether it calls or reads.
const Signature* ChooseMember(REFIID dual, DISPID id, WORD kind, const DISPPARAMS& given) {
  const auto find = [&](bool wanted, INVOKEKIND as) {
    return wanted ? FindSignature(dual, id, as) : nullptr;
  };
  if (kind & kAssigning) {
    const Signature* let = find(kind & DISPATCH_PROPERTYPUT, INVOKE_PROPERTYPUT);
    const Signature* set = find(kind & DISPATCH_PROPERTYPUTREF, INVOKE_PROPERTYPUTREF);
    return set && (!let || (given.cArgs > 0 && HoldsObject(ArgumentOf(given, 0)))) ? set : let;
  }
  const Signature* method = find((kind & DISPATCH_METHOD) || id == DISPID_NEWENUM, INVOKE_FUNC);
  return method ? method : find(kind & (DISPATCH_METHOD | DISPATCH_PROPERTYGET), INVOKE_PROPERTYGET);
}

HRESULT ConvertObject(Variant& value, const Parameter& parameter) {
  if (!value.IsObject()) return DISP_E_TYPEMISMATCH;
  Variant converted;
  if (value.Object() && FAILED(value.Object()->QueryInterface(parameter.Interface, &converted.byref))) {
    return DISP_E_TYPEMISMATCH;
  }
  converted.vt = parameter.Type;
  value = std::move(converted);
  return S_OK;
}

// What is left out is zero or the empty text, which are the only defaults that our members have.
HRESULT Convert(Variant& value, const Parameter& parameter) {
  if (value.IsMissing() && !parameter.Optional) return DISP_E_PARAMNOTOPTIONAL;
  if (parameter.Type == VT_VARIANT) return S_OK;
  if (parameter.Type == VT_DISPATCH || parameter.Type == VT_UNKNOWN) return ConvertObject(value, parameter);
  if (value.IsMissing()) value = Variant();
  if (value.IsObject() && !value.Object()) return DISP_E_TYPEMISMATCH;

  Variant converted;
  const auto convertTo = [&](VARTYPE type) {
    return VariantChangeType(&converted, &value, VARIANT_ALPHABOOL, type);
  };
  const bool eitherSign = parameter.Type == VT_UI4;
  HRESULT result = convertTo(eitherSign ? VARTYPE{VT_I4} : parameter.Type);
  if (eitherSign && result == DISP_E_OVERFLOW) result = convertTo(VT_UI4);
  if (FAILED(result)) return result == DISP_E_OVERFLOW ? result : DISP_E_TYPEMISMATCH;
  value = std::move(converted);
  return S_OK;
}

// One call of one member, with its own copies of the arguments.
class Call {
 public:
  explicit Call(const Signature& member)
      : mMember(member), mValues(member.Parameters.size(), Variant::Missing()) {}

  HRESULT Bind(const DISPPARAMS& given, UINT* badArgument) {
    if (given.cArgs > mValues.size()) return DISP_E_BADPARAMCOUNT;
    std::vector<bool> bound(mValues.size());
    for (UINT i = 0; i < given.cArgs; ++i) {
      const size_t place = PlaceOf(given, i);
      const HRESULT result =
          place < bound.size() && !bound[place] ? Take(place, ArgumentOf(given, i)) : DISP_E_PARAMNOTFOUND;
      if (FAILED(result)) {
        if (badArgument) *badArgument = i;
        return result;
      }
      bound[place] = true;
    }
    for (size_t place = 0; place < bound.size(); ++place) {
      if (!bound[place] && FAILED(Convert(mValues[place], mMember.Parameters[place])))
        return DISP_E_BADPARAMCOUNT;
    }
    return S_OK;
  }

  HRESULT Run(IDispatch* object, Variant& result) {
    std::vector<VARIANT> stack;
    std::vector<VARTYPE> types;
    const auto push = [&](Variant& value, VARTYPE type, bool byReference) {
      stack.push_back(value);
      types.push_back(byReference ? VT_BYREF | type : type);
      if (byReference) stack.back().byref = type == VT_VARIANT ? static_cast<void*>(&value) : &value.byref;
    };
    for (size_t i = 0; i < mValues.size(); ++i) {
      push(mValues[i], mMember.Parameters[i].Type, mMember.Parameters[i].ByReference);
    }
    if (mMember.Result != VT_EMPTY) push(result, mMember.Result, true);
    std::vector<VARIANT*> addresses;
    for (VARIANT& argument : stack) addresses.push_back(&argument);

    SetErrorInfo(0, nullptr);
    VARIANT outcome{};
    const HRESULT called = DispCallFunc(object, mMember.TableOffset, CC_STDCALL, VT_ERROR, types.size(),
                                        types.data(), addresses.data(), &outcome);
    if (mMember.Result != VT_VARIANT) result.vt = mMember.Result == VT_UI4 ? VARTYPE{VT_I4} : mMember.Result;
    return FAILED(called) ? called : outcome.scode;
  }

  // A number that the member changed goes back into the caller's variable, if it was passed as one.
  void WriteBack(const DISPPARAMS& given) const {
    for (UINT i = 0; i < given.cArgs; ++i) {
      const size_t place = PlaceOf(given, i);
      const Variant& value = mValues[place];
      const VARIANT argument = ArgumentOf(given, i);
      if (!mMember.Parameters[place].ByReference || mMember.Parameters[place].Type != VT_I4) continue;
      if (argument.vt == (VT_BYREF | VT_I4)) StoreUnaligned(argument.plVal, value.lVal);
      if (argument.vt == (VT_BYREF | VT_VARIANT) && Variant::From(argument).AsInt() != value.lVal) {
        VariantCopy(argument.pvarVal, const_cast<Variant*>(&value));
      }
    }
  }

 private:
  // Arguments come last first, and the named ones before the others.
  size_t PlaceOf(const DISPPARAMS& given, UINT index) const {
    if (index >= given.cNamedArgs) return given.cArgs - 1 - index;
    const DISPID name = given.rgdispidNamedArgs[index];
    return name == DISPID_PROPERTYPUT ? mValues.size() - 1 : name;
  }

  HRESULT Take(size_t place, const VARIANT& argument) {
    if (!Quietly([&] { mValues[place] = Variant::From(argument); })) return DISP_E_TYPEMISMATCH;
    return Convert(mValues[place], mMember.Parameters[place]);
  }

  const Signature& mMember;
  std::vector<Variant> mValues;
};

HRESULT ReportFailure(HRESULT code, EXCEPINFO* failure) {
  if (!failure) return code;
  *failure = {};
  failure->scode = code;
  ComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, &info) == S_OK) {
    info->GetSource(&failure->bstrSource);
    info->GetDescription(&failure->bstrDescription);
    info->GetHelpFile(&failure->bstrHelpFile);
    info->GetHelpContext(&failure->dwHelpContext);
  }
  return DISP_E_EXCEPTION;
}

}  // namespace

HRESULT GetTypeInfo(REFIID dual, UINT index, ITypeInfo** result) {
  if (!result) return E_POINTER;
  *result = index == 0 ? TypeInfoOf(dual).Detach() : nullptr;
  return *result ? S_OK : DISP_E_BADINDEX;
}

HRESULT GetIDsOfNames(REFIID dual, LPOLESTR* names, UINT count, DISPID* ids) {
  if (!names || !ids || std::count(names, names + count, nullptr) > 0) return E_POINTER;
  if (count == 0) return E_INVALIDARG;
  const ComPtr<ITypeInfo> info = TypeInfoOf(dual);
  return info ? info->GetIDsOfNames(names, count, ids) : TYPE_E_CANTLOADLIBRARY;
}

HRESULT Invoke(REFIID dual, IDispatch* object, DISPID id, WORD kind, DISPPARAMS* parameters, VARIANT* result,
               EXCEPINFO* failure, UINT* badArgument) {
  if (!parameters || !IsWellFormed(*parameters)) return E_INVALIDARG;
  const ComPtr<IDispatch> held = object;
  return ComResult([&]() -> HRESULT {
    const Signature* member = ChooseMember(dual, id, kind, *parameters);
    if (!member) return DISP_E_MEMBERNOTFOUND;

    // In control(1) and item.SubItems(1) the arguments are meant for the default member of the result.
    const bool indexed =
        member->Kind == INVOKE_PROPERTYGET && member->Parameters.empty() && parameters->cArgs > 0;
    Call call(*member);
    if (const HRESULT bound = indexed ? S_OK : call.Bind(*parameters, badArgument); FAILED(bound))
      return bound;
    Variant value;
    if (const HRESULT ran = call.Run(object, value); FAILED(ran)) return ReportFailure(ran, failure);
    if (indexed) {
      const auto collection = Query<IDispatch>(value.Object());
      if (!collection) return DISP_E_BADPARAMCOUNT;
      return collection->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT,
                                DISPATCH_METHOD | DISPATCH_PROPERTYGET, parameters, result, failure,
                                badArgument);
    }
    call.WriteBack(*parameters);
    if (result && !(kind & kAssigning)) StoreUnaligned(result, value.Detach());
    return S_OK;
  });
}

}  // namespace vexo::dispatch
