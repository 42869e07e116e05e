#include "input/Selection.h"

#include "input/ControlEvents.h"
#include "input/DropDowns.h"
#include "input/Focus.h"
#include "render/Layout.h"

namespace vexo {
namespace {

// Keeps an item from calling back while the control itself changes it.
class Muted : Pinned {
 public:
  explicit Muted(VexoItem& item) : mItem(item), mWasEnabled(item.EventsEnabled()) {
    item.SetEventsEnabled(false);
  }
  ~Muted() { mItem.SetEventsEnabled(mWasEnabled); }

 private:
  VexoItem& mItem;
  bool mWasEnabled;
};

// A state that only one item of a run has at a time.
struct Exclusive {
  bool ItemTraits::*IsMember;
  bool (VexoItem::*IsOn)() const;
  void (VexoItem::*Set)(bool);
};

constexpr Exclusive kAccordion{&ItemTraits::IsHeaderObject, &VexoItem::Expanded, &VexoItem::SetExpanded};
constexpr Exclusive kOptionGroup{&ItemTraits::IsGroupMember, &VexoItem::Checked, &VexoItem::SetChecked};

// The other members that are on, among the siblings that follow each other round the item.
std::vector<ComPtr<VexoItem>> RivalsOf(const VexoItem& item, const Exclusive& rule) {
  std::vector<ComPtr<VexoItem>> rivals;
  const ComPtr<VexoItems> items = item.OwnerItems();
  if (!items) return rivals;
  for (const int step : {-1, 1}) {
    for (int index = item.Index() + step; VexoItem* other = items->At(index); index += step) {
      if (other->Indent() > item.Indent()) continue;
      if (other->Indent() < item.Indent() || !(other->Traits().*rule.IsMember)) break;
      if ((other->*rule.IsOn)()) rivals.emplace_back(other);
    }
  }
  return rivals;
}

void MakeExclusive(VexoItem& item, const Exclusive& rule) {
  if (!(item.Traits().*rule.IsMember) || !(item.*rule.IsOn)()) return;
  for (const ComPtr<VexoItem>& rival : RivalsOf(item, rule)) {
    if (!(item.*rule.IsOn)()) return;  // a handler has chosen another
    const Muted muted(*rival.Get());
    (rival.Get()->*rule.Set)(false);
  }
}

// Walks from `first` to `last`, and not at all when `step` leads away from it.
ComPtr<VexoItem> FirstSelectable(const VexoItems& items, int first, int last, int step) {
  for (int index = first; (last - index) * step >= 0; index += step) {
    VexoItem* item = items.At(index);
    if (item && item->IsSelectable()) return item;
  }
  return nullptr;
}

}  // namespace

ComPtr<VexoItem> Selection::SelectedItem() const { return mControl.items.At(mSelectedIndex); }

void Selection::SelectIndex(int index) {
  if (index == mSelectedIndex) return;
  const ComPtr<VexoItem> item = mControl.items.At(index);
  mSelectedIndex = item ? index : -1;
  if (item && !mSuppressClick) mControl.events.Click(*item.Get());
  mControl.layout.Refresh();
}

void Selection::SelectNextItem(int delta) {
  const VexoItems& items = mControl.items;
  if (items.Count() == 0) return;
  const int start = std::clamp<int64_t>(int64_t{mSelectedIndex} + delta, 1, items.Count());
  const int step = delta > 0 ? 1 : -1;
  ComPtr<VexoItem> item = FirstSelectable(items, start, delta > 0 ? items.Count() : 1, step);
  if (!item) item = FirstSelectable(items, start - step, mSelectedIndex, -step);
  if (item) item->SetSelected(true);
}

void Selection::ItemClick(VexoItem& item) {
  if (!item.Enabled()) return;
  const ComPtr<VexoItem> held = &item;
  ChangeOwnState(item);
  MakeExclusive(item, kAccordion);
  MakeExclusive(item, kOptionGroup);
  if (mClickByShortcut && item.Traits().HasValue && !mControl.dropDowns.DropDownOpen()) {
    mControl.focus.TakeFocus();
  }
  if (item.IsInControl()) mControl.events.Click(item);
}

void Selection::ChangeOwnState(VexoItem& item) {
  const Muted muted(item);
  if (item.Traits().IsCheckable) item.SetChecked(item.Traits().IsGroupMember || !item.Checked());
  if (item.Traits().IsHeaderObject && !item.Expanded()) ToggleItemExpanded(item);
}

void Selection::ToggleItemExpanded(VexoItem& item, bool alreadyChanged) {
  if (!item.HasChildren() && !item.Traits().IsHeaderObject) return;
  const ComPtr<VexoItem> held = &item;
  const Muted muted(item);
  ControlEvents& events = mControl.events;
  const bool expand = !item.Expanded();
  const Verdict verdict = expand ? events.BeforeExpand(item) : events.BeforeCollapse(item);
  if (verdict == Verdict::Cancel || !item.IsInControl()) return;
  if (!alreadyChanged) item.SetExpanded(expand);
  expand ? events.Expand(item) : events.Collapse(item);
}

}  // namespace vexo
