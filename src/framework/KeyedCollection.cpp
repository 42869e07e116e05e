#include "framework/KeyedCollection.h"

#include "framework/Numbers.h"

namespace vexo {

std::optional<int> PositionInText(std::wstring_view text) {
  const std::wstring_view digits = text.substr(text.starts_with(L'-') ? 1 : 0);
  if (digits.empty() || digits.find_first_not_of(L"0123456789") != digits.npos) return std::nullopt;
  if (digits.front() == L'0' && text != L"0") return std::nullopt;
  return RoundToEven(Val(text));
}

int PositionOfNumber(const Variant& number, int count) {
  const double value = number.AsNumber().value_or(0);
  const int position = RoundToEven(value);
  return value > 0 && position <= count ? position : 0;
}

}  // namespace vexo
