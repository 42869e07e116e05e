#include "framework/Text.h"

#include <charconv>

namespace vexo {
namespace {

wchar_t UpperLetter(wchar_t letter) {
  if (letter >= L'a' && letter <= L'z') return letter - (L'a' - L'A');
  if (letter > 127) CharUpperBuffW(&letter, 1);
  return letter;
}

// The 32 bits are read as a signed number, so that "&H8000000F" is the colour it names.
double WholeNumberInBase(std::string_view digits, int base) {
  uint32_t bits = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), bits, base);
  return static_cast<int32_t>(bits);
}

}  // namespace

std::wstring UpperCase(std::wstring_view text) {
  std::wstring upper(text);
  std::ranges::transform(upper, upper.begin(), UpperLetter);
  return upper;
}

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return std::ranges::equal(a, b, {}, UpperLetter, UpperLetter);
}

size_t IgnoringCase::operator()(std::wstring_view text) const {
  size_t hash = 0;
  for (const wchar_t letter : text) hash = hash * 131 + UpperLetter(letter);
  return hash;
}

double Val(std::wstring_view text) {
  std::string plain;
  for (const wchar_t letter : UpperCase(text)) {
    if (letter > 127) break;
    if (letter != L' ' && letter != L'\t' && letter != L'\n') plain += static_cast<char>(letter);
  }
  std::string_view number = plain;
  if (number.starts_with("&H")) return WholeNumberInBase(number.substr(2), 16);
  if (number.starts_with("&O")) return WholeNumberInBase(number.substr(2), 8);
  if (number.starts_with('+')) number.remove_prefix(1);
  // Cut first, or "INF" and "NAN" would count as numbers.
  number = number.substr(0, number.find_first_not_of("0123456789.+-E"));
  double value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

std::wstring GuidText(REFGUID guid) {
  wchar_t text[39];
  StringFromGUID2(guid, text, std::size(text));
  return text;
}

BSTR NewBstr(std::wstring_view text) {
  const BSTR copy = SysAllocStringLen(text.data(), text.size());
  if (!copy) throw std::bad_alloc();
  return copy;
}

}  // namespace vexo
