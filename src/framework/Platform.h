// The Windows and standard headers that every file builds on; precompiled.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <ocidl.h>
#include <olectl.h>
#include <wrl/client.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#undef DrawText  // modAPI has one of its own

namespace Microsoft::WRL {

// MinGW has no such operator, and without it any two set pointers would compare equal.
template <class T, class U>
bool operator==(const ComPtr<T>& a, const ComPtr<U>& b) {
  return a.Get() == b.Get();
}

}  // namespace Microsoft::WRL

namespace vexo {

using Microsoft::WRL::ComPtr;

// Base of the classes that are known by their address.
class Pinned {
 public:
  Pinned(const Pinned&) = delete;
  Pinned& operator=(const Pinned&) = delete;

 protected:
  Pinned() = default;
  ~Pinned() = default;
};

// Gives a variable a value for the length of a scope.
template <class T>
class ScopedValue : Pinned {
 public:
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : mVariable(variable), mOld(std::exchange(variable, std::move(value))) {}
  ~ScopedValue() { mVariable = std::move(mOld); }

 private:
  T& mVariable;
  T mOld;
};

}  // namespace vexo
