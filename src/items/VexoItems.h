// An ordered, keyed collection of items, counted from 1: the control's own, or an item's sub-items.
// Within one collection the tree is flat: a parent is the nearest earlier item with a smaller Indent.
#pragma once

#include "items/VexoItem.h"

namespace vexo {

// Sub-items nest no deeper, so that nothing that walks them can exhaust the stack.
constexpr int kMaxNesting = 256;

// The automation interface is implemented by a derived class in ItemAutomation.cpp.
class VexoItems : public Automation<_VexoItems> {
 public:
  // The control's top-level collection.
  static ComPtr<VexoItems> Create(ItemOwner& owner);

  int Count() const { return mItems.Count(); }
  // Null outside 1 to Count. Whoever calls the host with it holds it first.
  VexoItem* At(int index) const { return mItems.At(index); }
  // Null when nothing is found, here or in a sub-tree.
  ComPtr<VexoItem> Item(const Variant& keyOrIndex) const;
  ComPtr<VexoItem> FindByShortcut(std::wstring_view text) const;

  // Null after a failure that RaiseError did not throw for.
  ComPtr<VexoItem> AddItem(int index, std::wstring key, std::wstring caption, int type,
                           const Variant& image = Variant::Missing());
  // A text is always a key here, and sub-trees are not searched.
  void RemoveItem(const Variant& keyOrIndex);
  void RemoveAll();
  // Each end is what Item takes, or missing.
  void SortBetween(const Variant& first, const Variant& last);
  void SortAll() { SortRange(1, Count()); }

  int ParentIndex(int index) const;
  // The springs that are not hidden, in order. Does not walk the collection unless they changed.
  std::vector<ComPtr<VexoItem>> Springs();

 protected:
  explicit VexoItems(ItemOwner& owner) : mOwner(&owner) {}
  explicit VexoItems(VexoItem& parent);

 private:
  friend class VexoItem;

  static ComPtr<VexoItems> CreateSubItems(VexoItem& parent);

  bool IsSubItems() const { return mLevel > 1; }
  // Null for sub-items, whose positions mean nothing to the control.
  ItemOwner* OwnerOfTopLevel() const { return IsSubItems() ? nullptr : mOwner.Get(); }
  void Refresh() const;

  VexoItem* FindByText(std::wstring_view text) const;
  VexoItem* LastWithKey(std::wstring_view key) const;

  void SetUp(VexoItem& item, const std::wstring& caption, const Variant& image);
  void Insert(int index, VexoItem& item, std::wstring key);
  void Announce(int index, VexoItem& item);
  std::vector<ComPtr<VexoItem>> TakeAll();
  void MoveItem(int from, int to);
  void SortRange(int first, int last);
  void Rearranged(int first, int last);

  void IndentChanged(VexoItem& item);
  void UpdateHasChildren(int index);
  void MarkCollapseStale(int first, int last);
  void ApplyCollapse();
  void RepairSelection();

  WeakLink<ItemOwner> mOwner;
  WeakLink<VexoItem> mParent;
  const int mLevel = 1;
  KeyedCollection<VexoItem> mItems;
  int mLastItemType = 0;

  // These two only spare a search, so a removal need not take them back.
  bool mMayHaveSubItems = false;
  int mLeastIndent = 0;

  // How many items at either end ApplyCollapse has seen as they are now.
  int mSettledAtFront = 0;
  int mSettledAtBack = 0;

  std::vector<VexoItem*> mSprings;
  bool mSpringsStale = false;
};

}  // namespace vexo
