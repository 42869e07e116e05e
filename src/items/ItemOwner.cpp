#include "items/ItemOwner.h"

#include "framework/Error.h"

namespace vexo {
namespace {

void ReplaceFirst(std::wstring& text, std::wstring_view placeholder, std::wstring_view replacement) {
  const size_t at = text.find(placeholder);
  if (at != std::wstring::npos && !replacement.empty()) text.replace(at, placeholder.size(), replacement);
}

}  // namespace

std::wstring ErrorMessage(int number, std::wstring_view text1, std::wstring_view text2) {
  std::wstring message = GetResString(number);
  if (message.empty()) message = StandardErrorText(number);
  ReplaceFirst(message, L"%1", text1);
  ReplaceFirst(message, L"%2", text2);
  return message;
}

void RaiseError(const WeakLink<ItemOwner>& owner, int number, std::wstring_view text1,
                std::wstring_view text2) {
  if (const auto control = owner.Lock()) return control->RaiseError(number, text1, text2);
  throw Error(number, ErrorMessage(number, text1, text2));
}

}  // namespace vexo
