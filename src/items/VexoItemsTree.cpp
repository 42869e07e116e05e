// The flat tree of a collection: parents, children, and what collapsed items hide.
#include "items/VexoItems.h"

namespace vexo {

int VexoItems::ParentIndex(int index) const {
  const VexoItem* item = At(index);
  if (!item || item->Indent() <= mLeastIndent) return 0;
  int parent = index - 1;
  while (parent >= 1 && At(parent)->Indent() >= item->Indent()) --parent;
  return parent;
}

void VexoItems::IndentChanged(VexoItem& item) {
  mLeastIndent = std::min(mLeastIndent, item.Indent());
  const int index = item.Index();
  if (index == 0) return;
  item.Reshaped();
  UpdateHasChildren(index);
  MarkCollapseStale(index, index);
}

void VexoItems::UpdateHasChildren(int index) {
  VexoItem* item = At(index);
  if (!item) return;
  if (VexoItem* previous = At(index - 1)) previous->mHasChildren = previous->Indent() < item->Indent();
  const VexoItem* next = At(index + 1);
  item->mHasChildren = next && item->Indent() < next->Indent();
}

void VexoItems::MarkCollapseStale(int first, int last) {
  mSettledAtFront = std::min(mSettledAtFront, first - 1);
  mSettledAtBack = std::clamp(Count() - last, 0, mSettledAtBack);
}

// Takes up the last pass where the stale stretch begins, and stops after it once the two agree again.
void VexoItems::ApplyCollapse() {
  const int first = std::exchange(mSettledAtFront, Count()) + 1;
  const int last = Count() - std::exchange(mSettledAtBack, Count());
  ItemOwner* owner = OwnerOfTopLevel();
  std::optional<int> collapsedAt = first > 1 ? At(first - 1)->mCollapsedAt : std::nullopt;
  for (int index = first; index <= Count(); ++index) {
    VexoItem& item = *At(index);
    const bool hidden = collapsedAt && item.Indent() > *collapsedAt;
    if (!hidden) collapsedAt = item.Expanded() ? std::nullopt : std::optional(item.Indent());
    if (std::exchange(item.mHiddenByParent, hidden) != hidden && owner) owner->ItemReshaped(index);
    if (std::exchange(item.mCollapsedAt, collapsedAt) == collapsedAt && index >= last) break;
  }
  RepairSelection();
}

// A selection that is no longer shown goes to its nearest ancestor that is.
void VexoItems::RepairSelection() {
  const ComPtr<ItemOwner> owner = OwnerOfTopLevel();
  if (!owner) return;
  const int selected = owner->GetSelectedIndex();
  int index = selected;
  while (At(index) && !At(index)->IsShown()) index = ParentIndex(index);
  if (index == selected || index == 0) return;
  owner->SelectIndex(index);
  owner->SetCaretIndex(index);
}

}  // namespace vexo
