#include "items/ItemOwner.h"

#include "framework/Error.h"

namespace vexo {

void RaiseError(const WeakLink<ItemOwner>& owner, int number, std::wstring_view text1,
                std::wstring_view text2) {
  if (const auto control = owner.Lock()) return control->RaiseError(number, text1, text2);
  std::wstring text = GetResString(number);
  throw text.empty() ? Error(number) : Error(number, std::move(text));
}

}  // namespace vexo
