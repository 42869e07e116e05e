// An item's life, its links, its type and the control that it hosts.
#include "items/VexoItems.h"

namespace vexo {
namespace {

const wchar_t* DefaultCaption(PanelKind kind) {
  switch (kind) {
    case pkCaps:
      return L" CAPS ";
    case pkNum:
      return L" NUM ";
    case pkIns:
      return L" INS ";
    case pkScrl:
      return L" SCRL ";
    default:
      return nullptr;
  }
}

}  // namespace

VexoItem::RingLink::RingLink(VexoItem& item) : Item(&item), Next(&PerThread<RingLink>()) {
  Previous = std::exchange(Next->Previous, this);
  Previous->Next = this;
}

VexoItem::RingLink::~RingLink() {
  Previous->Next = Next;
  Next->Previous = Previous;
}

ComPtr<VexoItem> VexoItem::FromAddress(uintptr_t address) {
  const void* wanted = reinterpret_cast<const void*>(address);
  for (RingLink* link = PerThread<RingLink>().Next; link->Item; link = link->Next) {
    if (link->Item->Dispatch() == wanted || link->Item->Identity() == wanted) return link->Item;
  }
  return nullptr;
}

VexoItem::VexoItem(VexoItems& items) : mOwner(items.mOwner), mOwnerItems(&items), mLevel(items.mLevel) {
  if (ItemOwner* owner = mOwner.Get()) mSeenPass = owner->Passes().Last;
}

VexoItem::~VexoItem() = default;

void VexoItem::FinalRelease() {
  SetTag({});
  if (mTraits->HoldsObject) DropHostedControl(mValue);
  if (mSubItems) mSubItems->TakeAll();
}

ComPtr<VexoItems> VexoItem::OwnerItems() const { return mOwnerItems.Lock(); }

VexoItems* VexoItem::TopLevelItems() const {
  VexoItems* items = mOwnerItems.Get();
  while (items && items->IsSubItems()) {
    const VexoItem* parent = items->mParent.Get();
    items = parent ? parent->mOwnerItems.Get() : nullptr;
  }
  return items;
}

bool VexoItem::IsInControl() const { return IsInCollection() && mOwner.Get() && TopLevelItems(); }

ComPtr<ItemOwner> VexoItem::LayoutOwner() const { return TopLevelItems() ? mOwner.Get() : nullptr; }

void VexoItem::RaiseChange(std::wstring_view propertyName) {
  if (const auto owner = ParentControl()) owner->RaiseItemChange(*this, propertyName);
}

// Not for an item that is being added: its collection refreshes once it is in.
void VexoItem::Refresh() {
  if (IsInControl()) ParentControl()->Refresh();
}

void VexoItem::Reshaped() {
  if (IsTopLevel()) mOwner.Get()->ItemReshaped(Index());
}

void VexoItem::LayOutAgain() {
  Reshaped();
  if (const auto owner = LayoutOwner()) owner->RecalcAndRefresh();
}

void VexoItem::SetItemType(int type) {
  if (type == mItemType) return;
  if (mTraits->HoldsObject) DropHostedControl(mValue);
  if (mTraits->Panel != pkNone) LeavePanelKind();

  BeforeCaptionChange();
  const bool wasSpring = IsSpring();
  mItemType = type;
  mTraits = &TraitsOf(type);
  mVerticalAlignment = VerticalAlignmentOf(type);
  if (mTraits->HoldsObject) mValue.clear();
  if (type == MiscInternetURL) mStyle |= tfUnderline;
  if (VexoItems* items = mOwnerItems.Get(); items && IsSpring() != wasSpring) items->mSpringsStale = true;
  Reshaped();

  if (mTraits->Panel != pkNone) {
    if (const auto owner = LayoutOwner()) owner->SetPanelFlag(mTraits->Panel, true);
    if (const wchar_t* caption = DefaultCaption(mTraits->Panel)) SetCaption(caption);
  }
  if (IsOfFamily(mItemType, ifViewBar) || IsOneOf(mItemType, MiscInternetURL, GroupHeaderObject)) {
    mHandPointer = true;
  }
  mLook = DefaultLookOf(mItemType);
  Refresh();
}

void VexoItem::LeavePanelKind() {
  const auto owner = LayoutOwner();
  if (!owner) return;
  const bool anotherRemains = std::ranges::any_of(TopLevelItems()->mItems, [&](const VexoItem* other) {
    return other != this && other->mTraits->Panel == mTraits->Panel;
  });
  if (!anotherRemains) owner->SetPanelFlag(mTraits->Panel, false);
}

void VexoItem::ApplyTypeDefaults() {
  if (IsOneOf(mItemType, PropertyGroup, GroupToolbox)) {
    SetBold(true);
  } else if (IsOfFamily(mItemType, ifProperty)) {
    SetIndent(1);
  }
}

bool VexoItem::CanFocus() const { return IsShown() && mEnabled && mTraits->IsTabStop; }

bool VexoItem::IsSelectable() const {
  return IsShown() && mTraits->IsSelectableType && (mEnabled || mTraits->IsMenu);
}

bool VexoItem::IsPressedLook() const {
  return (mTraits->CheckedLooksPressed && mChecked) || (mTraits->ExpandedLooksPressed && mExpanded);
}

bool VexoItem::HasHotLook() const {
  return mTraits->IsHotTracked || mHotStyle != tfNone || mLook.HotForeColor != kNoColor ||
         mLook.HotBackColor != kNoColor || !mHotImage.IsBlank();
}

void VexoItem::HostControl() {
  const auto owner = ParentControl();
  mHostsControl = owner && owner->AddHostedControl(UpperCase(mValue));
}

// Only what the item hosts: another may have a claim to the same name.
void VexoItem::DropHostedControl(std::wstring name) {
  if (!std::exchange(mHostsControl, false)) return;
  if (const auto owner = ParentControl()) owner->RemoveHostedControl(name);
}

void VexoItem::ParkHostedControl() {
  const std::wstring name = mValue;
  DropHostedControl(name);
  if (const auto owner = ParentControl()) owner->HideHostedControl(name);
}

}  // namespace vexo
