// An item's place among its siblings and in the flat tree, and its sub-items.
#include "items/VexoItems.h"

namespace vexo {
namespace {

constexpr int kMaxIndent = 50;

}  // namespace

int VexoItem::Index() const {
  // An item in no collection has index 0, which At answers with null, so callers can test for 0
  // alone.
  const VexoItems* items = mOwnerItems.Get();
  return items ? items->mItems.PositionOf(*this) : 0;
}

void VexoItem::SetIndex(int index) {
  const int old = Index();
  if (index == old) return;
  const auto items = OwnerItems();
  // An unattached item has index 0 and may have no collection, so that test comes first and keeps
  // items from being used when null.
  if (old == 0 || !items->At(index)) return RaiseError(mOwner, errInvalidValue);
  items->MoveItem(old, index);
  // UpdateHasChildren settles an index and the one before it, so a move from 2 to 5 corrects 1, 2,
  // 4 and 5, the places whose next neighbour may have changed.
  items->UpdateHasChildren(old);
  items->UpdateHasChildren(index);
  items->ApplyCollapse();
  Refresh();
}

void VexoItem::SetIndent(int indent) {
  indent = std::min(indent, kMaxIndent);
  if (std::exchange(mIndent, indent) == indent) return;
  if (const auto items = OwnerItems()) {
    items->IndentChanged(*this);
    items->ApplyCollapse();
  }
  Refresh();
}

void VexoItem::SetExpanded(bool expanded) {
  if (expanded == mExpanded) return;
  // Called while mExpanded still holds the old value.
  if (mEventsEnabled && IsInControl()) ParentControl()->ToggleItemExpanded(*this, true);
  mExpanded = expanded;
  const auto items = OwnerItems();
  if (items && IsInCollection()) items->MarkCollapseStale(Index(), Index());
  if (mTraits->IsHeaderObject) {
    if (items) items->mSpringsStale = true;
    Reshaped();
    if (!expanded) Metrics().Orientation == orVertical ? SetFixedHeight(0) : SetFixedWidth(0);
  }
  if (items) items->ApplyCollapse();
  LayOutAgain();
}

ComPtr<VexoItem> VexoItem::ParentItem() const {
  const VexoItems* items = mOwnerItems.Get();
  return items ? items->At(items->ParentIndex(Index())) : nullptr;
}

void VexoItem::SetParentItem(VexoItem* parent) {
  if (!parent) return RaiseError(mOwner, errInvalidValue);
  const auto oldParent = ParentItem();
  mIndent = parent->mIndent + 1;
  const auto items = OwnerItems();
  if (!items) return;
  if (const int from = Index(); from != 0) {
    // The parent may be of another collection, and its index beyond ours.
    const int after = parent->Index();
    // Taking the item out shifts a later parent up by one. From 6 to a parent at 2 the target is
    // 3; from 2 to a parent at 5 it is 5, as the parent drops to 4. Either way the item lands
    // right behind its parent.
    items->MoveItem(from, std::min(after < from ? after + 1 : after, items->Count()));
  }
  items->IndentChanged(*this);
  if (oldParent) {
    items->UpdateHasChildren(oldParent->Index());
    items->ApplyCollapse();
  }
  Refresh();
}

ComPtr<VexoItems> VexoItem::SubItems() {
  if (!mSubItems) mSubItems = VexoItems::CreateSubItems(*this);
  return mSubItems;
}

int VexoItem::SubItemCount() const { return mSubItems ? mSubItems->Count() : 0; }

VexoItem* VexoItem::SubItemAt(int index) const { return mSubItems ? mSubItems->At(index) : nullptr; }

}  // namespace vexo
