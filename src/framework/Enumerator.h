// What a for-each loop over a collection walks.
#pragma once

#include "framework/Variant.h"

namespace vexo {

// An IEnumVARIANT over values that later changes to the collection do not touch.
ComPtr<IUnknown> MakeEnumerator(std::vector<Variant> snapshot);

}  // namespace vexo
