/*
 * Finds the item and part under a point and carries the result on to the hot item, its events, the
 * mouse pointer, the caption tip and the status description. HitTestItems does this for TrackTo,
 * UpdateHotItemAt and CatchUp: it stores the hit flags first and then calls SetHotItem, whose
 * events may change the hot item again, so the outcome is checked afterwards. The controls of a
 * thread share the last hit test, which ControlAt consults first, and the source of the status
 * description.
 */
#include "input/HotTracking.h"

#include "input/CaptionTip.h"
#include "input/ControlEvents.h"
#include "input/DropDowns.h"
#include "input/Focus.h"
#include "input/Menus.h"
#include "input/ModuleState.h"
#include "input/Slots.h"
#include "render/Layout.h"
#include "render/StatusPanels.h"

namespace vexo {
namespace {

enum MousePointer { mpDefault = 0, mpIBeam = 3, mpHand = 1001, mpHandDisabled = 1002 };

// The container asks its controls from the top down, so the first to be asked about a point is on top.
struct LastHitTest {
  HWND Container = nullptr;
  Point At;
  WeakLink<Control> Topmost;
};

struct Description {
  WeakLink<Control> Source;
};

// The point is the container's; taking off the origin makes it the control's. Outside design mode,
// a control that its container has hidden covers nothing.
bool Covers(Control& control, Point point) {
  return control.layout.Bounds().Contains(point - control.site.Origin()) &&
         (control.IsDesignMode() || control.site.GetExtenderVisible());
}

bool HasHotLook(const VexoItem* item) { return item && item->HasHotLook(); }
bool HasHotAreaColor(const VexoItem* item) { return item && item->HotAreaBackColor() != kNoColor; }

void SetStatusDescription(const std::wstring& text) {
  // Setting the same text again stops here. New text is stored before the containers are notified,
  // so whoever reads it back then finds it.
  if (text == StatusDescription()) return;
  StatusDescription() = text;
  for (const HWND container : modAPI::Containers()) modAPI::NotifyControls(container, pkDescription);
}

}  // namespace

// Two areas hit an item without making it hot, so a hit can have an Item while this answers null.
// HitTestItems then answers kNoTarget rather than kNoItem.
VexoItem* HotTracking::Hit::Hot() const { return Area == haContent || Area == haItem ? nullptr : Item.Get(); }

bool HotTracking::Hit::IsOnFace() const {
  return Area == haFace || Area == haButton || (Area == haExpander && Item->Traits().IsFullRow);
}

int HotTracking::Hit::Pointer() const {
  if (Area == haEditBox) return mpIBeam;
  if (!Item || !Item->HandPointer() || !Item->Traits().IsSelectableType) return mpDefault;
  if (Item->Enabled()) return IsOnFace() ? mpHand : mpDefault;
  return Area == haContent ? mpHandDisabled : mpDefault;  // a disabled item has no face
}

ComPtr<VexoItem> HotTracking::HotItem() const {
  return mHotItem && mHotItem->IsInControl() ? mHotItem : nullptr;
}

void HotTracking::SetHotItem(VexoItem* item) {
  // Null passes even when the site is closed, so that a hot item can still be let go.
  if (item == mHotItem.Get() || (item && mControl.site.IsClosed())) return;
  const ComPtr<VexoItem> held = item;
  // Both references last until the return, so neither item can be destroyed by what the calls
  // below set off.
  const ComPtr<VexoItem> previous = std::exchange(mHotItem, held);
  mHoverSelectArmed = true;
  if (!item) {
    mControl.captionTip.HideCaptionTip();
    ClearHotItem();
    Describe(nullptr);
    return mControl.events.MouseOut();
  }

  Describe(item);
  // If a call made here has led to another hot item, the remaining steps would act on an outdated
  // one, so they are skipped.
  if (HotItem() != held) return;
  if (item->ToolTipText().empty() && mControl.focus.ContainerActive()) {
    mControl.captionTip.ShowCaptionTip(*item);
  } else {
    mControl.captionTip.HideCaptionTip();
  }
  mControl.events.MouseOver(*item);
  if (HotItem() == held) mControl.menus.HotItemChanged(*item);
}

void HotTracking::SetHotAreaIndex(int index) {
  const int previous = std::exchange(mHotAreaIndex, index);
  if (index == previous) return;
  const VexoItems& items = mControl.items;
  if (HasHotAreaColor(items.At(previous)) || HasHotAreaColor(items.At(index))) mControl.layout.Refresh();
}

int HotTracking::TrackTo(Point point) { return mHotIndex = HitTestItems(point); }

void HotTracking::UpdateHotItemAt(Point point) {
  const int index = HitTestItems(point);
  // A hit test that let go of the hot item has already set mHotIndex to kNoItem and repainted in
  // ClearHotItem. Leaving item 3 for empty space thus compares -1 with -1 and does not repaint
  // twice.
  const int previous = std::exchange(mHotIndex, index);
  if (index == previous) return;
  if (HasHotLook(mControl.items.At(previous)) || (index >= 0 && HasHotLook(mHotItem.Get()))) {
    mControl.layout.Refresh();
  }
}

void HotTracking::CatchUp(Point point) {
  const Hit hit = FindHit(point);
  if (hit.Hot() != mHotItem.Get() || hit.Area != mHitArea) UpdateHotItemAt(point);
}

void HotTracking::LeaveItems() {
  SetHotItem(nullptr);
  UpdateMousePointer(mpDefault);
}

void HotTracking::NoteHitTest(Point point) {
  const HWND container = mControl.GetContainerHwnd();
  // With an origin of (100, 50), the control's point (5, 5) is kept as (105, 55), the form in
  // which ControlAt compares it.
  const Point at = point + mControl.site.Origin();
  LastHitTest& last = PerThread<LastHitTest>();
  // A repeat of the same point leaves the record alone, so a control lower down cannot replace the
  // one above it.
  if (!container || (last.Container == container && last.At == at)) return;
  last = {container, at, &mControl};
  modAPI::SetHotControl(&mControl);
}

void HotTracking::Reset() {
  // The old item is released only on return, after the fields below have been cleared.
  const ComPtr<VexoItem> previous = std::exchange(mHotItem, nullptr);
  mHotIndex = kNoItem;
  mHotAreaIndex = 0;
  mHitArea = haNone;
  mHitFace = mHitButton = false;
  UpdateMousePointer(mpDefault);
  Describe(nullptr);
}

HotTracking::Hit HotTracking::FindHit(Point point) const {
  for (const PageItem& shown : mControl.layout.Page()) {
    if (const ItemHitArea area = shown.item->HitTest(point)) return {shown.item, area};
  }
  return {};
}

int HotTracking::HitTestItems(Point point) {
  const Hit hit = FindHit(point);
  mHitArea = hit.Area;
  mHitFace = hit.IsOnFace() && hit.Item->IsSelectable();
  // A click there closes the host's window by taking the activation, and must not open it again.
  mHitButton = hit.Area == haButton && !(hit.Item->DroppedDown() && mControl.dropDowns.GetDropDownHwnd());
  SetHotAreaIndex(hit.Item ? hit.Item->Index() : 0);
  UpdateMousePointer(hit.Pointer());
  SetHotItem(hit.Hot());

  // Event handlers may have removed the item or made another hot, and the hit then counts as none.
  // Otherwise a selectable face or a value of item 4 gives 4, an expander off the face 0, and
  // other parts -2.
  if (!hit.Item || !hit.Item->IsInControl() || hit.Hot() != mHotItem.Get()) return kNoItem;
  if (mHitFace || HitValue()) return hit.Item->Index();
  return HitExpander() && !hit.IsOnFace() ? kOnExpander : kNoTarget;
}

void HotTracking::ClearHotItem() {
  if (std::exchange(mHotIndex, kNoItem) != kNoItem) mControl.layout.Refresh();
}

void HotTracking::UpdateMousePointer(int pointer) {
  if (std::exchange(mPointer, pointer) != pointer) mControl.site.SetMousePointer(pointer);
}

// A control may hear that the pointer has left only after the next one has described its own item.
void HotTracking::Describe(const VexoItem* item) {
  WeakLink<Control>& source = PerThread<Description>().Source;
  if (!item && source.Get() != &mControl) return;
  source = item ? &mControl : nullptr;
  SetStatusDescription(item ? item->Description() : std::wstring());
}

ComPtr<Control> modAPI::ControlAt(HWND container, Point point) {
  const LastHitTest& last = PerThread<LastHitTest>();
  // The record may be out of date: its control can have left the container, moved or been hidden
  // since, so all of that is checked again.
  if (last.Container == container && last.At == point) {
    const ComPtr<Control> named = last.Topmost.Lock();
    if (named && named->GetContainerHwnd() == container && Covers(*named.Get(), point)) return named;
  }
  // Controls attach as they are first painted, which is from the bottom up.
  const auto controls = ControlsOn(container);
  const auto found = std::find_if(controls.rbegin(), controls.rend(),
                                  [&](const auto& control) { return Covers(*control.Get(), point); });
  return found != controls.rend() ? *found : nullptr;
}

}  // namespace vexo
