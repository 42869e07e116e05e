// Late-bound calls that read like a script, and that throw the run-time errors a script would get:
//   Object item = control[L"VexoItems"].Call(L"Add", 0, L"key", L"Caption", ToolCheck);
//   item.Set(L"Bold", true);
#pragma once

#include <stdexcept>

#include "framework/LateBound.h"

namespace vexo::host {

// The error numbers that come from the host, not from the object called.
enum HostErrorNumber {
  errNotAnArray = 343,
  errObjectRequired = 424,
  errCannotCreate = 429,
  errNoSuchMember = 438,
  errArgumentNotOptional = 449,
  errArgumentCount = 450,
};

// UTF-8, for what is printed.
std::string Narrow(std::wstring_view text);

struct RunTimeError : std::runtime_error, LateBound::Failure {
  RunTimeError(std::wstring_view member, const Failure& failure);
  RunTimeError(std::wstring_view member, int number);

  // The result itself where it stands for no error number.
  int Number;
};

// Also takes colours, enumerations, pointers to interfaces and Objects.
template <class T>
Variant ToVariant(const T& value) {
  if constexpr (std::is_enum_v<T> || (std::is_unsigned_v<T> && !std::is_same_v<T, bool>)) {
    return static_cast<int>(value);
  } else if constexpr (std::is_null_pointer_v<T>) {
    return static_cast<IDispatch*>(nullptr);
  } else if constexpr (requires { value.Dispatch(); }) {
    return value.Dispatch();
  } else if constexpr (requires { value->Dispatch(); }) {
    return value ? value->Dispatch() : nullptr;
  } else if constexpr (requires { value.Get(); }) {
    return LateBound(value.Get()).Dispatch();
  } else {
    return value;
  }
}

class Object {
 public:
  using Member = LateBound::Member;

  Object() = default;
  explicit Object(IUnknown* object) : mObject(object) {}
  // So that the result of a call can be kept as an Object.
  Object(const Variant& value);
  static Object Create(const wchar_t* progId);

  explicit operator bool() const { return static_cast<bool>(mObject); }
  IDispatch* Dispatch() const { return mObject.Dispatch(); }
  friend bool operator==(const Object& a, const Object& b);

  // Reads a property or calls a method.
  Variant Call(Member member, const auto&... arguments) const {
    return Invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {ToVariant(arguments)...});
  }
  Variant Get(Member member) const { return Call(member); }
  int Int(Member member, const auto&... arguments) const {
    return As(VT_I4, Call(member, arguments...)).lVal;
  }
  double Number(Member member) const { return As(VT_R8, Call(member)).dblVal; }
  bool Bool(Member member, const auto&... arguments) const {
    return As(VT_BOOL, Call(member, arguments...)).boolVal;
  }
  std::wstring Text(Member member) const { return As(VT_BSTR, Call(member)).ToText(); }
  COLORREF Color(Member member) const { return Int(member); }
  Object operator[](const wchar_t* member) const { return Call(member); }

  // For collections.
  int Count() const { return Int(L"Count"); }
  Object Item(const auto& keyOrIndex) const { return Call(L"Item", keyOrIndex); }
  std::vector<Object> Each() const;

  // Assigns an object by reference and anything else by value.
  Object Set(Member member, const auto& value) const {
    const Variant assigned = ToVariant(value);
    return Assign(member, assigned.IsObject() ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT, assigned);
  }
  // Assigns by value, even an object.
  Object Let(Member member, const auto& value) const {
    return Assign(member, DISPATCH_PROPERTYPUT, ToVariant(value));
  }

 private:
  static Variant As(VARTYPE type, const Variant& value);
  Variant Invoke(Member member, WORD kind, LateBound::Arguments arguments) const;
  Object Assign(Member member, WORD kind, const Variant& value) const;

  LateBound mObject;
};

}  // namespace vexo::host
