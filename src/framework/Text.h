// UTF-16 text: letter case, numbers in text, and the way to and from BSTR.
#pragma once

#include "framework/Platform.h"

namespace vexo {

std::wstring UpperCase(std::wstring_view text);
bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b);

// The hash and the equality of a table whose keys are compared without regard to case.
struct IgnoringCase {
  size_t operator()(std::wstring_view text) const;
  bool operator()(std::wstring_view a, std::wstring_view b) const { return EqualIgnoringCase(a, b); }
};

// The number that a text begins with, whatever the locale: decimal, or hexadecimal after "&H", or
// octal after "&O". Blanks are passed over; 0 when there is none.
double Val(std::wstring_view text);

// In braces, as the registry has it.
std::wstring GuidText(REFGUID guid);

// A null BSTR is the empty text.
inline std::wstring_view TextOf(BSTR text) { return {text ? text : L"", SysStringLen(text)}; }

// The caller owns the result.
BSTR NewBstr(std::wstring_view text);

}  // namespace vexo
