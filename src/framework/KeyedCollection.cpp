#include "framework/KeyedCollection.h"

#include <charconv>

#include "framework/Numbers.h"

namespace vexo {

std::optional<int> PositionInText(std::wstring_view text) {
  // Every decimal form starts so; most keys do not, and need no number read.
  if (text.empty() || (text.front() != L'-' && (text.front() < L'0' || text.front() > L'9'))) return {};
  const double number = Val(text);
  // The fewest digits that read back as the number, never with an exponent, and zero without a sign.
  char form[400];
  const auto [end, failure] =
      std::to_chars(std::begin(form), std::end(form), number == 0 ? 0.0 : number, std::chars_format::fixed);
  if (failure != std::errc{} || !std::ranges::equal(text, std::string_view(form, end))) return {};
  return RoundToEven(number);
}

int PositionOfNumber(const Variant& number, int count) {
  const double value = number.AsNumber().value_or(0);
  const int position = RoundToEven(value);
  return value > 0 && position <= count ? position : 0;
}

}  // namespace vexo
