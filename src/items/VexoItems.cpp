/*
 * Keeps an ordered collection of items, with the searches, insertions, removals, moves and sorts
 * on it. Each change of order goes through Rearranged, which marks the affected stretch for the
 * next ApplyCollapse and, for a top-level collection only, tells the owner from where positions
 * have changed. Adding runs in the order SetUp, SortedIndex, Insert, Announce, so the item has its
 * type and caption before it gets a place. Searches by text or shortcut go down into sub-items,
 * which are collections of the same kind. mSpringsStale gathers changes until Springs rebuilds its
 * list.
 */
#include "items/VexoItems.h"

#include "items/CaptionOrder.h"

namespace vexo {

VexoItems::VexoItems(VexoItem& parent) : mOwner(parent.mOwner), mParent(&parent), mLevel(parent.mLevel + 1) {}

void VexoItems::Refresh() const {
  if (const auto owner = mOwner.Lock()) owner->Refresh();
}

ComPtr<VexoItem> VexoItems::Item(const Variant& keyOrIndex) const {
  return keyOrIndex.IsText() ? FindByText(TextOf(keyOrIndex.bstrVal))
                             : At(PositionOfNumber(keyOrIndex, Count()));
}

VexoItem* VexoItems::FindByText(std::wstring_view text) const {
  // A key or position at this level wins over a match in a sub-tree, and this level's LastWithKey
  // is tried only when both fail.
  if (VexoItem* found = mItems.FindByKeyOrPosition(text)) return found;
  if (mMayHaveSubItems) {
    for (const VexoItem* item : mItems) {
      if (VexoItem* found = item->mSubItems ? item->mSubItems->FindByText(text) : nullptr) return found;
    }
  }
  return LastWithKey(text);
}

// For a key that reads as a position, and for the empty one, which many items may share.
VexoItem* VexoItems::LastWithKey(std::wstring_view key) const {
  if (!key.empty()) return mItems.Find(key);
  int index = Count();
  while (index >= 1 && !At(index)->Key().empty()) --index;
  return At(index);
}

ComPtr<VexoItem> VexoItems::FindByShortcut(std::wstring_view text) const {
  // Most keys are pressed without Alt, and then no caption needs to be read.
  const bool mayBeAccessKey = text.starts_with(L"ALT+");
  for (VexoItem* item : mItems) {
    if (!mayBeAccessKey && item->Shortcut().empty()) continue;
    if (item->Enabled() && item->IsShown() && item->ShortcutText() == text) return item;
  }
  if (!mMayHaveSubItems) return nullptr;
  // Sub-trees come after the whole of this level. Those of a disabled item are passed over, while
  // a hidden item's are still searched.
  for (const VexoItem* item : mItems) {
    if (!item->Enabled() || !item->mSubItems) continue;
    if (auto found = item->mSubItems->FindByShortcut(text)) return found;
  }
  return nullptr;
}

ComPtr<VexoItem> VexoItems::AddItem(int index, std::wstring key, std::wstring caption, int type,
                                    const Variant& image) {
  // Handlers may run during the set-up and let go of the collection; this reference keeps it alive
  // to the end.
  const ComPtr<VexoItems> held = this;
  // Type 0 stands for the type last asked for here, so after a call with type 5 further calls with
  // 0 also use 5.
  if (type != 0) mLastItemType = type;
  const ComPtr<VexoItem> item = VexoItem::Create(*this);
  try {
    if (mLevel > kMaxNesting) throw Error(errOutOfStack);
    SetUp(*item.Get(), caption, image);
    // Only now, for a handler of the new item's Change may have altered the collection.
    if (ItemOwner* owner = mOwner.Get(); owner && owner->Sorted() && Count() > 0) {
      index = SortedIndex(*this, caption);
    }
    Insert(index, *item.Get(), std::move(key));
  } catch (const Error& error) {
    // Cuts the link to a collection that did not take the item, so that its Index is 0.
    item->mOwnerItems = {};
    RaiseError(mOwner, error.Number);
    return nullptr;
  }
  Announce(index, *item.Get());
  item->ApplyTypeDefaults();
  return item;
}

void VexoItems::SetUp(VexoItem& item, const std::wstring& caption, const Variant& image) {
  item.SetItemType(mLastItemType);
  // The new item is not inserted yet, so Count() is 0 for the first one, which is not collapsed
  // here.
  if (Count() > 0 && item.Traits().IsHeaderObject) item.SetExpanded(false);
  if (!caption.empty()) item.SetCaption(caption);
  if (!image.IsMissing()) item.SetImage(image);
  item.SetEventsEnabled(true);
}

void VexoItems::Insert(int index, VexoItem& item, std::wstring key) {
  index = mItems.Insert(index, item, std::move(key));
  mSpringsStale |= item.IsSpring();
  if (const VexoItem* parent = mParent.Get()) {
    if (VexoItems* above = parent->mOwnerItems.Get()) above->mMayHaveSubItems = true;
  }
  Rearranged(index, index);
}

void VexoItems::Announce(int index, VexoItem& item) {
  const auto owner = item.LayoutOwner();
  if (!owner) return;
  if (!IsSubItems() && index >= 1) {
    // Keeps the same item selected: with 3 selected, an insertion at 2 moves the selection to 4.
    if (const int selected = owner->GetSelectedIndex(); selected >= index) owner->SelectIndex(selected + 1);
  }
  owner->ItemAdded();
  if (item.IsInControl()) owner->SetNewItem(&item);
}

void VexoItems::RemoveItem(const Variant& keyOrIndex) {
  const ComPtr<VexoItem> item =
      keyOrIndex.IsText() ? mItems.Find(TextOf(keyOrIndex.bstrVal)) : Item(keyOrIndex);
  if (!item) return Refresh();
  const int index = item->Index();
  // Looked up before Take, after which index names another item. A parent stands earlier, so its
  // own index outlasts the removal.
  const int parent = item->Indent() > 0 ? ParentIndex(index) : 0;
  mItems.Take(index);
  item->mOwnerItems = {};
  mSpringsStale |= item->IsSpring();
  // The stretch is empty: removing 4 gives 4 to 3, and Rearranged marks only index 4, where the
  // following item now stands.
  Rearranged(index, index - 1);
  UpdateHasChildren(parent);
  if (const auto owner = mOwner.Lock()) {
    if (owner->NewItem() == item.Get()) owner->SetNewItem(nullptr);
    owner->ItemsRemoved();
    owner->Refresh();
  }
}

void VexoItems::RemoveAll() {
  std::vector<ComPtr<VexoItem>> removed = TakeAll();
  const auto owner = mOwner.Lock();
  if (owner) {
    owner->SetNewItem(nullptr);
    owner->ItemsRemoved();
  }
  while (!removed.empty()) removed.pop_back();
  if (owner) owner->Refresh();
}

std::vector<ComPtr<VexoItem>> VexoItems::TakeAll() {
  std::vector<ComPtr<VexoItem>> taken = mItems.TakeAll([](VexoItem& item) { item.mOwnerItems = {}; });
  mSpringsStale = true;
  Rearranged(1, 0);
  return taken;
}

void VexoItems::MoveItem(int from, int to) {
  // Read before the move, while from still names this item. A moved spring changes the order that
  // Springs returns.
  mSpringsStale |= At(from)->IsSpring();
  mItems.Move(from, to);
  Rearranged(std::min(from, to), std::max(from, to));
}

void VexoItems::SortBetween(const Variant& first, const Variant& last) {
  if (Count() == 0) return;
  const ComPtr<VexoItem> from = first.IsMissing() ? At(1) : Item(first);
  const ComPtr<VexoItem> to = last.IsMissing() ? At(Count()) : Item(last);
  // An end that was found among sub-items counts with its index there.
  if (!from || !to || !At(from->Index()) || !At(to->Index())) throw Error(errNoObject);
  SortRange(from->Index(), to->Index());
}

void VexoItems::SortRange(int first, int last) {
  if (first < last) {
    mSpringsStale |= !mSprings.empty();
    mItems.Reorder(first, last, SortByCaption);
    Rearranged(first, last);
  }
  if (Count() > 0) Refresh();
}

// The items from `first` to `last` are new there; the one after them has another neighbour.
void VexoItems::Rearranged(int first, int last) {
  MarkCollapseStale(first, last + 1);
  if (ItemOwner* owner = OwnerOfTopLevel()) owner->ItemsRearranged(first);
}

std::vector<ComPtr<VexoItem>> VexoItems::Springs() {
  // mSprings holds plain pointers, so removing a spring must set the flag before the next call.
  // The result holds references, which keep the springs alive for the caller.
  if (std::exchange(mSpringsStale, false)) {
    mSprings.clear();
    std::ranges::copy_if(mItems, std::back_inserter(mSprings), [](const VexoItem* item) {
      return item->IsSpring() && item->Visibility() != viHide;
    });
  }
  return {mSprings.begin(), mSprings.end()};
}

}  // namespace vexo
