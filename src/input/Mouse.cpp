/*
 * Turns the mouse messages of the container window into hot tracking, selection, scrolling,
 * drop-downs and events for the host. Refuse first turns messages away while the control is hidden
 * or disabled, or while its menu has the input; then a release is held back if a menu is about to
 * open, and the rest goes to Answer. Answer passes on to Handle what happens over the control, or
 * just after the pointer left the scroll bar. A left press on the items fixes mMouseArea until the
 * release, so a drag stays with the items. The menus clear this state through Reset when a popup
 * opens, or have the held release answered when none does.
 */
#include "input/Mouse.h"

#include "framework/WindowHelpers.h"
#include "input/ControlEvents.h"
#include "input/DropDowns.h"
#include "input/Editor.h"
#include "input/Focus.h"
#include "input/HotTracking.h"
#include "input/InputLine.h"
#include "input/Menus.h"
#include "input/Scrolling.h"
#include "input/Selection.h"
#include "input/Slots.h"
#include "input/ToolTips.h"
#include "items/ItemActions.h"

namespace vexo {
namespace {

struct ButtonMessages {
  UINT Down;
  UINT Up;
  WPARAM Key;
};

// A split button opens its menu from its arrow only, which is its drop-down button.
bool OpensOnFace(const VexoItem& item) {
  return item.Enabled() && item.Traits().HasDropMenu && item.Rects().Button.IsEmpty();
}

// Windows sends the double-click message in place of the second press, so it counts as a press
// here.
constexpr bool IsButtonPress(UINT message) {
  return IsOneOf(message, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_MBUTTONDOWN,
                 WM_MBUTTONDBLCLK);
}

constexpr ButtonMessages SingleClickOf(UINT doubleClick) {
  if (doubleClick == WM_LBUTTONDBLCLK) return {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON};
  if (doubleClick == WM_RBUTTONDBLCLK) return {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON};
  return {WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON};
}

}  // namespace

bool Mouse::HandleMouseMessage(const MouseMessage& message) {
  // A press finds what a slower one would: the item as the last input left it, painted.
  if (IsButtonPress(message.Id) && mControl.GetContainerHwnd())
    modAPI::PaintWhatIsDue(mControl.GetContainerHwnd());
  const bool inArea = InArea(message);
  if (message.Position) mControl.toolTips.RelayMouse(message.Id, *message.Position);
  // A value is the final answer; without one the message is handled as usual.
  if (const std::optional<bool> answer = Refuse(inArea)) return *answer;
  if (!HoldsBackRelease(message)) return Answer(message, inArea);
  mHeldRelease = message;
  // A press that comes behind the release is the menu's, as after a slower click: it must be open by then.
  const ComPtr<Control> held = &mControl;
  if (modAPI::ButtonInputWaits()) mControl.menus.OpenPending();
  return inArea && !mControl.IsDesignMode();
}

void Mouse::HandleHeldRelease() {
  // Taken out before it is answered, so that a nested call cannot answer it a second time.
  const std::optional<MouseMessage> release = std::exchange(mHeldRelease, std::nullopt);
  if (!release) return;
  // Worked out again, since the control may have moved or shrunk while the release was waiting.
  const bool inArea = InArea(*release);
  if (!Refuse(inArea)) Answer(*release, inArea);
}

bool Mouse::Answer(const MouseMessage& message, bool inArea) {
  // A move with no button down means the release went elsewhere, so the press and the capture end
  // here.
  if (message.Id == WM_MOUSEMOVE && message.Button == 0) {
    EndPress();
    if (HasCapture()) LeaveBar();
  }
  if (!message.Position) {
    if (HasCapture()) return false;
    mControl.toolTips.ResetTips();
  }

  const auto quiet = mControl.selection.SuppressClick();
  // Cleared here and set again by whatever handler still finds the bar concerned. If it stays
  // clear, the pointer has left the bar, and the bar is told so below. On a move from the bar to
  // the items, Move leaves it clear and MouseLeave follows.
  const bool wasOverBar = std::exchange(mMouseOverBar, false);
  // The first message after the bar is handled even outside the control, so that a drag that began
  // on the bar can go on there.
  const bool ours = inArea || (wasOverBar && message.Position);
  if (ours) Quietly([&] { Handle(message, *message.Position - mControl.site.Origin(), wasOverBar); });
  if (!inArea) HandleOutside(message.Id);
  if (wasOverBar && !mMouseOverBar) {
    DropCapture();
    mControl.scrolling.Bar().MouseLeave();
  }
  return ours && !mControl.IsDesignMode();
}

bool Mouse::HandleMouseWheel(WPARAM wheel) {
  if (const std::optional<bool> answer = Refuse(true)) return *answer;
  // An open drop-down gets the wheel before the control's own scrolling, which also needs the
  // focus.
  if (mControl.dropDowns.DropDownOpen()) return mControl.dropDowns.ForwardWheel(wheel);
  if (mControl.focus.HasFocus()) mControl.scrolling.MouseWheelScroll(wheel);
  return true;
}

void Mouse::EndPress() {
  if (mHeldRelease && mControl.menus.WillOpen()) return;  // the button came up, for the menu
  mHeldRelease.reset();
  if (std::exchange(mLeftButtonDown, false) && mControl.hot.HotIndex() > 0) mControl.layout.Refresh();
}

void Mouse::CaptureLost() {
  // The capture has gone to another window. Clearing mCapture first keeps DropCapture from
  // releasing it there.
  if (std::exchange(mCapture, nullptr)) LeaveBar();
}

void Mouse::Reset() {
  mHeldRelease.reset();
  mLeftButtonDown = false;
  mMouseArea = Area::Outside;
  LeaveBar();
}

bool Mouse::InArea(const MouseMessage& message) const {
  return message.Position && mControl.layout.PtInDrawArea(*message.Position);
}

std::optional<bool> Mouse::Refuse(bool inArea) {
  const bool runMode = !mControl.IsDesignMode();
  // In design mode the control is shown whatever its Visible property says.
  const bool shown = (!runMode || mControl.site.GetExtenderVisible()) && mControl.GetContainerHwnd();
  if (!shown || !mControl.appearance.Enabled) {
    Reset();
    // A disabled control still covers what lies beneath it, so at run time it uses up messages in
    // its area; a hidden one lets them pass.
    const bool covers = shown && inArea;
    if (!covers && modAPI::GetHotControl().Get() == &mControl) modAPI::SetHotControl(nullptr);
    return covers && runMode;
  }
  if (mControl.menus.MenuMode()) {
    // The menu's loop may have taken the release, so the press is not carried on.
    mLeftButtonDown = false;
    const ComPtr<VexoItem> entry = mControl.menus.HotMenuItem();
    // An entry without sub-items is hot in the popup, so the message is the popup's and not that
    // of the items beneath it.
    if (entry && entry->SubItemCount() == 0) return runMode;
  }
  return std::nullopt;
}

void Mouse::Handle(const MouseMessage& message, Point point, bool wasOverBar) {
  ControlEvents& events = mControl.events;
  const MouseEvent event = EventOf(message, point);
  switch (message.Id) {
    case WM_MOUSEMOVE:
      // The control brings its own state up to date before the host hears of the message, here and
      // in the other cases.
      Move(message.Button, point);
      return events.MouseMove(event);
    case WM_LBUTTONDOWN: {
      Press(message.Button, point);
      // On the way to a menu, which no key may overtake.
      const auto before = mControl.menus.WillOpen() ? events.BeforeAction() : nullptr;
      return events.MouseDown(event);
    }
    case WM_RBUTTONDOWN:
      mControl.dropDowns.CloseDropDown();
      return events.MouseDown(event);
    case WM_MBUTTONDOWN:
      return events.MouseDown(event);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      Release(message.Button, point);
      return events.MouseUp(event);
    case WM_MBUTTONUP:
      return events.MouseUp(event);
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      return DoubleClick(message.Id, point);
    case WM_MOUSEHOVER:
      // Hovering does not move the pointer, so the flag is put back; otherwise Answer would report
      // that the pointer left the bar.
      mMouseOverBar = wasOverBar;
      return Hover(point);
  }
}

void Mouse::HandleOutside(UINT message) {
  mControl.hot.LeaveItems();
  mControl.hot.SetHotAreaIndex(0);
  const bool released = message == WM_LBUTTONUP || message == WM_RBUTTONUP;
  if (released || message == WM_LBUTTONDOWN) mLeftButtonDown = false;
  if (released) mControl.dropDowns.CloseDropDown();
  if (modAPI::GetHotControl().Get() == &mControl) modAPI::SetHotControl(nullptr);
}

MouseEvent Mouse::EventOf(const MouseMessage& message, Point point) const {
  const ControlSite& site = mControl.site;
  const float x = RoundToEven(site.ConvertScaleX(point.x, smPixels, smContainerPosition));
  const float y = RoundToEven(site.ConvertScaleY(point.y, smPixels, smContainerPosition));
  return {message.Button, message.Shift, x, y};
}

Mouse::Area Mouse::GetMouseArea(Point point) const {
  if (mControl.scrolling.Bar().PointInObject(point)) return Area::Bar;
  return mControl.layout.ItemArea().Touches(point) ? Area::Items : Area::Outside;
}

void Mouse::Move(short button, Point point) {
  // During a press the area is not worked out again, and the selection follows the pointer. With
  // any other combination of buttons nothing moves.
  if (mLeftButtonDown) {
    if (button == bmLeft) SelectItemAt(point);
    return;
  }
  mMouseArea = GetMouseArea(point);
  if (mMouseArea == Area::Items) return mControl.hot.UpdateHotItemAt(point);
  mControl.hot.LeaveItems();
  if (mMouseArea != Area::Bar || !mControl.GetContainerHwnd()) return;
  mMouseOverBar = true;
  mControl.scrolling.Bar().MouseMove(button, point);
}

void Mouse::Press(short button, Point point) {
  // Remembered before it is closed: a press on the button of an open drop-down closes it here, and
  // PressButton must not open it again.
  const ComPtr<VexoItem> justClosed = mControl.dropDowns.DropDownItem();
  mControl.dropDowns.CloseDropDown();
  // Closing the drop-down may have run host code that detached the control.
  if (!mControl.GetContainerHwnd()) return;
  mMouseArea = GetMouseArea(point);
  if (mMouseArea == Area::Items) return PressItem(point, justClosed.Get());
  if (mMouseArea != Area::Bar) return;
  mMouseOverBar = true;
  TakeCapture();
  mControl.scrolling.Bar().MouseDown(button, point);
}

void Mouse::Release(short button, Point point) {
  DropCapture();
  if (mMouseArea == Area::Bar) {
    // Keeps Answer from reporting that the pointer left the bar before the bar has seen the
    // release; a later move decides that.
    mMouseOverBar = true;
    mControl.scrolling.Bar().MouseUp(point);
  } else if (mMouseArea == Area::Items && std::exchange(mLeftButtonDown, false)) {
    ReleaseItem(button, point);
  }
  mControl.layout.Refresh();
}

void Mouse::DoubleClick(UINT message, Point point) {
  mControl.hot.CatchUp(point);  // the first click may have brought a button
  const ComPtr<VexoItem> item = mControl.hot.HotItem();
  if (!item || !item->Enabled()) return;
  if (mControl.hot.HitButton()) {
    // On a drop-down button two quick clicks count as two, so the double click is replayed as a
    // second press and release.
    const ButtonMessages click = SingleClickOf(message);
    const LPARAM position = modAPI::Packed(point + mControl.site.Origin());
    modAPI::SendInTurn(mControl.GetContainerHwnd(), click.Down, click.Key, position);
    // Asked for again, because the press just sent may have detached the control.
    if (const HWND container = mControl.GetContainerHwnd())
      modAPI::SendInTurn(container, click.Up, 0, position);
  } else if (!DoDoubleClickAction(*item.Get())) {
    mControl.events.DblClick();
  }
}

void Mouse::Hover(Point point) {
  HotTracking& hot = mControl.hot;
  const ComPtr<VexoItem> item = hot.HotItem();
  if (!item || !item->Enabled() || !item->HotTrackSelect()) return;
  if (!hot.TakeHoverSelect() || hot.HitExpander()) return;

  const auto byUser = mControl.selection.ClickByShortcut();
  // Selecting and taking the focus can run host code, which is why the container and the item are
  // tested again below.
  if (item->IsSelectable()) {
    item->SetSelected(true);
    mControl.focus.SetFocusState(true);
  }
  const HWND container = mControl.GetContainerHwnd();
  if (!container || !item->IsInControl()) return;
  if (!item->Traits().HasDropMenu) {
    mControl.selection.ItemClick(*item.Get());
  } else if (!item->DroppedDown()) {
    // A menu is opened by a posted press, so it takes the same way as after a real click. The test
    // before it keeps a hover from pressing an item that is already open.
    PostMessageW(container, WM_LBUTTONDOWN, MK_LBUTTON, modAPI::Packed(point + mControl.site.Origin()));
  }
}

bool Mouse::HoldsBackRelease(const MouseMessage& message) const {
  // Applies to the release of a left press that began on the items and has asked for a menu.
  // Answered at once, it would run the item's action and MouseUp before the menu is open.
  return message.Id == WM_LBUTTONUP && message.Position && mLeftButtonDown && mMouseArea == Area::Items &&
         mControl.menus.WillOpen();
}

void Mouse::PressItem(Point point, const VexoItem* justClosed) {
  HotTracking& hot = mControl.hot;
  hot.CatchUp(point);
  if (!mControl.GetContainerHwnd()) return;
  // Set before the branches below, since PressValue may end the press again through EndPress.
  mLeftButtonDown = true;
  if (const ComPtr<VexoItem> item = hot.HotItem()) {
    if (hot.HitValue()) return PressValue(*item.Get(), point);
    // A press on the expander toggles the item and does not select it.
    if (hot.HitExpander()) {
      if (item->Enabled()) mControl.selection.ToggleItemExpanded(*item.Get());
      return;
    }
    if (hot.HitButton()) {
      PressButton(*item.Get(), item.Get() == justClosed);
    } else if (OpensOnFace(*item.Get()) && hot.HitFace()) {
      // Not left to the paint that shows it pressed, which a quick release would come before.
      mControl.menus.DropPartPressed(item->Index());
    }
  }
  SelectItemAt(point);
}

void Mouse::PressValue(VexoItem& item, Point point) {
  mControl.selection.SetCaretIndex(item.Index());
  if (item.Traits().HasValue) mControl.selection.SelectIndex(item.Index());
  mControl.focus.TakeFocus();
  // Selecting the item and taking the focus may have removed it.
  if (!item.IsInControl()) return;
  mControl.editor.ShowEditor(item, Rect(item.Rects().Edit));
  const HWND edit = mControl.editor.GetEditHwnd();
  if (!edit) return;

  // The editor puts its caret under the pointer, and keeps the mouse until the button comes up.
  Point caret = point + mControl.site.Origin();
  MapWindowPoints(mControl.GetContainerHwnd(), edit, &caret, 1);
  SendMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, modAPI::Packed(caret));
  // If the editor has taken the capture, it will get the release as well, so the press is over for
  // the control.
  if (GetCapture() == edit) EndPress();
}

void Mouse::PressButton(VexoItem& item, bool justClosed) {
  if (item.DroppedDown()) return mControl.dropDowns.CloseDropDown();
  if (justClosed) return;
  item.SetSelected(true);
  // Selecting the item may have removed it from the control.
  if (item.IsInControl()) mControl.dropDowns.OpenItemDropDown(item);
}

void Mouse::ReleaseItem(short button, Point point) {
  if (button == bmLeft) SelectItemAt(point);
  const ComPtr<VexoItem> item = mControl.hot.HotItem();
  // Read before the default action, which may change what is under the pointer.
  const bool onFace = mControl.hot.HitFace();
  // An item whose default action was carried out gets no ItemClick.
  if (!item || !item->Enabled() || DoDefaultAction(*item.Get())) return;
  const auto byUser = mControl.selection.ClickByShortcut();
  // The click goes to the item under the pointer now, which after a drag need not be the one that
  // was pressed.
  if (onFace && item->IsInControl()) mControl.selection.ItemClick(*item.Get());
}

void Mouse::SelectItemAt(Point point) {
  const int index = mControl.hot.TrackTo(point);
  if (index == HotTracking::kNoItem) return;
  Selection& selection = mControl.selection;
  const VexoItem* item = mControl.items.At(index);
  if (item && index != selection.GetSelectedIndex()) {
    selection.SetCaretIndex(index);
    // Items with a value are selected at once while the pointer moves; the others get just the
    // caret here.
    if (item->Traits().HasValue) return selection.SelectIndex(index);
  }
  mControl.layout.Refresh();
}

void Mouse::TakeCapture() {
  if (mControl.IsDesignMode()) return;  // the designer gets the press too
  SetCapture(mControl.GetContainerHwnd());
  mCapture = mControl.GetContainerHwnd();
}

void Mouse::DropCapture() {
  // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once: CaptureLost then finds
  // nothing to do. A capture that another window holds is left alone.
  const HWND window = std::exchange(mCapture, nullptr);
  if (window && GetCapture() == window) ReleaseCapture();
}

void Mouse::LeaveBar() {
  DropCapture();
  // The exchange makes sure that the bar hears of each leave once.
  if (std::exchange(mMouseOverBar, false)) mControl.scrolling.Bar().MouseLeave();
}

}  // namespace vexo
