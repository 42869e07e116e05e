// Items in the order of their captions. Hosts see where equal captions end up, so both searches are fixed.
#pragma once

#include "items/VexoItems.h"

namespace vexo {

// By character code.
void SortByCaption(std::span<VexoItem*> items);

// Where a new caption goes among sorted items, without regard to case; 0 for the end.
int SortedIndex(const VexoItems& items, const std::wstring& caption);

}  // namespace vexo
