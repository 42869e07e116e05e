// A value of any type, and its conversions by the automation rules.
#pragma once

#include "framework/Platform.h"

namespace vexo {

constexpr VARIANT_BOOL ToVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

// What a caller hands in may lie at any multiple of 4, such as a script's variable that it passes by
// reference, while a VARIANT or an 8-byte number wants 8. So it is read and written as bytes: a reference
// to it would be undefined.
template <class Value>
Value Unaligned(const Value* address) {
  static_assert(std::is_trivially_copyable_v<Value>);
  Value value;
  std::memcpy(&value, static_cast<const void*>(address), sizeof value);
  return value;
}

template <class Value>
void StoreUnaligned(Value* address, const std::type_identity_t<Value>& value) {
  static_assert(std::is_trivially_copyable_v<Value>);
  std::memcpy(static_cast<void*>(address), &value, sizeof value);
}

// Converting an object asks it for its default value, which is a call to the host.
class Variant : public VARIANT {
 public:
  Variant() : VARIANT{} {}
  Variant(bool value);
  Variant(short value);
  Variant(int value);
  Variant(long value) : Variant(static_cast<int>(value)) {}
  Variant(float value);
  Variant(double value);
  Variant(std::wstring_view text);
  Variant(const std::wstring& text) : Variant(std::wstring_view(text)) {}
  Variant(const wchar_t* text) : Variant(std::wstring_view(text)) {}
  Variant(IDispatch* object);
  Variant(const void*) = delete;  // would become a Boolean

  // A copy of a value from outside; a reference is followed to its value. Throws when it is not valid.
  // `value` itself must be aligned: a caller's own is first taken with Unaligned.
  static Variant From(const VARIANT& value);
  // What stands for an optional argument that was left out.
  static Variant Missing();

  Variant(const Variant& other) : Variant(From(other)) {}
  Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
  Variant& operator=(Variant other) noexcept;
  ~Variant() { VariantClear(this); }

  // The caller owns the result.
  VARIANT Detach() noexcept { return std::exchange<VARIANT>(*this, VARIANT{}); }

  bool IsEmpty() const { return vt == VT_EMPTY; }
  bool IsMissing() const { return vt == VT_ERROR && scode == DISP_E_PARAMNOTFOUND; }
  bool IsText() const { return vt == VT_BSTR; }
  bool IsObject() const { return vt == VT_DISPATCH || vt == VT_UNKNOWN; }
  // Empty, or the empty text.
  bool IsBlank() const { return IsEmpty() || (IsText() && SysStringLen(bstrVal) == 0); }

  // Null unless the value is an object.
  IUnknown* Object() const { return IsObject() ? punkVal : nullptr; }

  // Nothing when the value does not convert.
  std::optional<Variant> As(VARTYPE type) const;
  std::optional<std::wstring> AsText() const;
  std::optional<int> AsInt() const;
  std::optional<double> AsNumber() const;
  std::optional<bool> AsBool() const;

  // Throws the run-time error of a failed conversion.
  std::wstring ToText() const;

  // Empty equals 0 and the empty text; no number equals a text; objects are equal when they are one.
  bool Equals(const Variant& other) const;
};

}  // namespace vexo
