#include "framework/Variant.h"

#include "framework/Error.h"
#include "framework/Text.h"

namespace vexo {

Variant::Variant(bool value) : Variant() {
  vt = VT_BOOL;
  boolVal = ToVariantBool(value);
}

Variant::Variant(short value) : Variant() {
  vt = VT_I2;
  iVal = value;
}

Variant::Variant(int value) : Variant() {
  vt = VT_I4;
  lVal = value;
}

Variant::Variant(float value) : Variant() {
  vt = VT_R4;
  fltVal = value;
}

Variant::Variant(double value) : Variant() {
  vt = VT_R8;
  dblVal = value;
}

Variant::Variant(std::wstring_view text) : Variant() {
  bstrVal = NewBstr(text);
  vt = VT_BSTR;
}

Variant::Variant(IDispatch* object) : Variant() {
  vt = VT_DISPATCH;
  pdispVal = object;
  if (object) object->AddRef();
}

Variant Variant::From(const VARIANT& value) {
  if ((value.vt & VT_BYREF) && !value.byref) throw Error(errInvalidCall);
  if (value.vt == (VT_BYREF | VT_VARIANT)) {
    const VARIANT target = Unaligned(value.pvarVal);
    if (target.vt != value.vt) return From(target);
  }
  Variant copy;
  const HRESULT result = VariantCopyInd(&copy, const_cast<VARIANT*>(&value));
  if (FAILED(result)) {
    copy.Detach();
    throw Error(result == E_OUTOFMEMORY ? errOutOfMemory : errTypeMismatch);
  }
  return copy;
}

Variant Variant::Missing() {
  Variant missing;
  missing.vt = VT_ERROR;
  missing.scode = DISP_E_PARAMNOTFOUND;
  return missing;
}

// The old value is released last: that may run a host's code, which then sees the new one.
Variant& Variant::operator=(Variant other) noexcept {
  std::swap<VARIANT>(*this, other);
  return *this;
}

std::optional<Variant> Variant::As(VARTYPE type) const {
  if (IsObject() && !Object()) return std::nullopt;
  Variant converted;
  if (FAILED(VariantChangeType(&converted, const_cast<Variant*>(this), VARIANT_ALPHABOOL, type))) {
    return std::nullopt;
  }
  return converted;
}

std::optional<std::wstring> Variant::AsText() const {
  if (IsText()) return std::wstring(TextOf(bstrVal));
  const auto converted = As(VT_BSTR);
  return converted ? converted->AsText() : std::nullopt;
}

std::optional<int> Variant::AsInt() const {
  const auto converted = As(VT_I4);
  return converted ? std::optional<int>(converted->lVal) : std::nullopt;
}

std::optional<double> Variant::AsNumber() const {
  const auto converted = As(VT_R8);
  return converted ? std::optional(converted->dblVal) : std::nullopt;
}

std::optional<bool> Variant::AsBool() const {
  const auto converted = As(VT_BOOL);
  return converted ? std::optional(converted->boolVal != VARIANT_FALSE) : std::nullopt;
}

std::wstring Variant::ToText() const {
  if (auto text = AsText()) return std::move(*text);
  throw Error(vt == VT_NULL ? errInvalidUseOfNull : errTypeMismatch);
}

bool Variant::Equals(const Variant& other) const {
  if (IsObject() || other.IsObject()) return vt == other.vt && Object() == other.Object();
  if (IsBlank() && other.IsBlank()) return true;
  if (IsText() || other.IsText()) return vt == other.vt && TextOf(bstrVal) == TextOf(other.bstrVal);
  return VarCmp(const_cast<Variant*>(this), const_cast<Variant*>(&other), LOCALE_USER_DEFAULT, 0) ==
         VARCMP_EQ;
}

}  // namespace vexo
