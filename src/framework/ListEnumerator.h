// The one body of the standard IEnumXxx interfaces.
#pragma once

#include "framework/ComObject.h"
#include "framework/Error.h"

namespace vexo {

// Walks a list of Values. `Hand` gives each as an Element that the caller owns, and may throw.
template <class Interface, class Element, class Value, Element (*Hand)(const Value&)>
class ListEnumerator : public Implements<ComObject, Interface> {
 public:
  explicit ListEnumerator(std::vector<Value> values)
      : mValues(std::make_shared<const std::vector<Value>>(std::move(values))) {}

  STDMETHODIMP Next(ULONG count, Element* elements, ULONG* fetched) override {
    if (fetched) *fetched = 0;
    if (!elements) return E_POINTER;
    return ComResult([&] {
      ULONG given = 0;
      while (given < count && mNext < mValues->size()) {
        elements[given++] = Hand((*mValues)[mNext++]);
        if (fetched) *fetched = given;
      }
      return given == count ? S_OK : S_FALSE;
    });
  }

  STDMETHODIMP Skip(ULONG count) override {
    const size_t skipped = std::min<size_t>(count, mValues->size() - mNext);
    mNext += skipped;
    return skipped == count ? S_OK : S_FALSE;
  }

  STDMETHODIMP Reset() override {
    mNext = 0;
    return S_OK;
  }

  STDMETHODIMP Clone(Interface** result) override {
    if (!result) return E_POINTER;
    *result = nullptr;
    return ComResult([&] { *result = Make<ListEnumerator>(mValues, mNext).Detach(); });
  }

  ListEnumerator(std::shared_ptr<const std::vector<Value>> values, size_t next)
      : mValues(std::move(values)), mNext(next) {}

 private:
  std::shared_ptr<const std::vector<Value>> mValues;
  size_t mNext = 0;
};

}  // namespace vexo
