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

  int Count() const;
  // Null outside 1 to Count. Whoever calls the host with it holds it first.
  VexoItem* At(int index) const;
  // Null when nothing is found, here or in a sub-tree.
  ComPtr<VexoItem> Item(const Variant& keyOrIndex) const;
  ComPtr<VexoItem> FindByShortcut(std::wstring_view text) const;

  // Null after a failure that RaiseError did not throw for.
  ComPtr<VexoItem> AddItem(int index, std::wstring key, std::wstring caption, int type,
                           const Variant& image = Variant::Missing());
  void RemoveAll();
  void SortAll();

  int ParentIndex(int index) const;
  // The springs that are not hidden, in order. Does not walk the collection unless they changed.
  std::vector<ComPtr<VexoItem>> Springs();
};

}  // namespace vexo
