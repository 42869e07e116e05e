// Items as records in a property bag, under two-letter codes.
#pragma once

#include "items/VexoItems.h"

namespace vexo {

// Gives `target` all properties and sub-items of `source`, which may be itself or one of its sub-items.
bool CopyItem(VexoItem& source, VexoItem& target);
// Replaces the items of `target` by copies of those of `source`.
void CopyItems(VexoItems& source, VexoItems& target);

}  // namespace vexo
