// One event of a control, for as long as its handlers run.
#pragma once

#include "host/Object.h"

namespace vexo::host {

struct Event {
  std::wstring Name;
  std::span<VARIANT> Arguments;

  Variant operator[](size_t position) const { return Variant::From(Arguments[position]); }
  // The first argument, where that is an object.
  Object Item() const { return (*this)[0]; }

  // Changes an argument that is passed by reference.
  void Set(size_t position, const auto& value) const { Assign(Arguments[position], ToVariant(value)); }
  // For the events whose last argument is Cancel.
  void Cancel() const { Set(Arguments.size() - 1, true); }

 private:
  void Assign(VARIANT& argument, const Variant& value) const;
};

// The name that the control's type information gives an event; its number where there is none.
std::wstring EventName(IUnknown* control, DISPID event);

}  // namespace vexo::host
