/*
 * Describes a Variant for a failure message: a value by its text, an object by the first of three
 * members that has any.
 */
#include "tests/suite/Printing.h"

namespace vexo {

std::string Describe(const Variant& value) {
  if (!value.IsObject()) return host::Narrow(value.AsText().value_or(L"?"));
  if (!value.Object()) return "Nothing";
  const LateBound object(value.Object());
  for (const wchar_t* member : {L"Key", L"Caption", L"Name"}) {
    if (const auto text = object.GetText(member); text && !text->empty()) return host::Narrow(*text);
  }
  return "Object";
}

}  // namespace vexo
