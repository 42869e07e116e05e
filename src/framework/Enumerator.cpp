#include "framework/Enumerator.h"

#include "framework/ListEnumerator.h"

namespace vexo {
namespace {

VARIANT CopyOf(const Variant& value) { return Variant(value).Detach(); }

}  // namespace

ComPtr<IUnknown> MakeEnumerator(std::vector<Variant> snapshot) {
  return Make<ListEnumerator<IEnumVARIANT, VARIANT, Variant, CopyOf>>(std::move(snapshot))->Identity();
}

}  // namespace vexo
