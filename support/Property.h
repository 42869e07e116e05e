// One property of one object, as its type information describes it, and its values as text.
#pragma once

#include "framework/LateBound.h"
#include "framework/TypeInfo.h"

namespace vexo::support {

struct Property {
  LateBound Object;
  std::wstring Name;
  VARTYPE Type = VT_EMPTY;
  // The values that have names.
  std::vector<Constant> Constants = {};
  bool IsColor = false;
  // Goes before the name where the properties of several objects are shown together.
  std::wstring Prefix = {};

  std::wstring Label() const { return Prefix + Name; }
  Variant Value() const { return Object.Get(Name.c_str()).value_or(Variant()); }
  std::wstring Format(const Variant& value) const;
  // Nothing when the text is no value of the property's type.
  std::optional<Variant> Parse(const std::wstring& text) const;
};

// Those that can be assigned a plain value and are meant for property browsers, sorted by name.
std::vector<Property> PropertiesOf(const LateBound& object);
std::vector<Property> PropertiesOfFont(const LateBound& font);

}  // namespace vexo::support
