/*
 * Runs the popup menus of a control in a modal loop and lets the user move from one menu to the
 * next. Whoever wants another menu stores a request in mNext and ends the open popup; RunMenus
 * takes the request once Track has returned. mItem is set for as long as an item is being served,
 * the host's events included, while mPopup is set only around the modal loop itself. The message
 * filter hook sees keys and mouse before the menu does, and the container window hands on the
 * measure, draw, select and character messages.
 */
#include "input/Menus.h"

#include "framework/WindowHelpers.h"
#include "input/ControlEvents.h"
#include "input/HotTracking.h"
#include "input/ItemMenu.h"
#include "input/ModuleState.h"
#include "input/Mouse.h"
#include "input/Selection.h"
#include "input/Slots.h"
#include "input/ToolTips.h"
#include "items/ItemActions.h"
#include "render/Layout.h"

namespace vexo {
namespace {

constexpr int kOpenDelay = 1;
// The class that Windows gives to popup menu windows.
constexpr std::wstring_view kMenuWindowClass = L"#32768";

UINT OpenMenuMessage() {
  static const UINT message = RegisterWindowMessageW(L"WM_KYT_OPEN_MENU");
  return message;
}

// The address comes in a message, and is only compared.
void OpenPendingOf(LPARAM address) {
  // Both lists are copies, and the inner one holds references, so they stay valid while the menu's
  // loop runs and controls come and go.
  for (const HWND container : modAPI::Containers()) {
    for (const auto& control : modAPI::ControlsOn(container)) {
      if (reinterpret_cast<LPARAM>(control.Get()) == address) return control->menus.OpenPending();
    }
  }
}

// The control whose DropDown event shows another control's menu gets the slot back afterwards.
class MenuSlot : Pinned {
 public:
  explicit MenuSlot(Control& control) { modAPI::SetMenuControl(&control); }
  ~MenuSlot() { modAPI::SetMenuControl(mPrevious.Get()); }

 private:
  // Initialised before the constructor body runs, so it holds the control that had the slot before
  // this one.
  ComPtr<Control> mPrevious = modAPI::GetMenuControl();
};

bool IsOverMenu(Point point) { return modAPI::GetClassNameOf(WindowFromPoint(point)) == kMenuWindowClass; }

// Searches the sub-items depth first, at any nesting. The holder itself does not count as held.
bool Holds(const VexoItem& holder, const VexoItem& item) {
  for (int index = 1; index <= holder.SubItemCount(); ++index) {
    const VexoItem& subItem = *holder.SubItemAt(index);
    if (&subItem == &item || Holds(subItem, item)) return true;
  }
  return false;
}

// A sub-item has no place on the control: its menu hangs from the top-level item that holds it.
ComPtr<VexoItem> AnchorOf(const VexoItems& items, VexoItem& item) {
  // A top-level item skips the loop. A sub-item that no top-level item holds comes back as itself
  // too, so the result is not null.
  for (int index = 1; item.IsSubItem() && index <= items.Count(); ++index) {
    if (Holds(*items.At(index), item)) return items.At(index);
  }
  return &item;
}

ComPtr<VexoItem> NeighbouringMenu(const VexoItems& items, int from, int step) {
  const int count = items.Count();
  for (int distance = 1; distance < count; ++distance) {
    // Walks round the ring of 1-based indexes; adding count keeps the left side of % from going
    // negative. With 5 items, a step of -1 from item 1 gives (0 + 5 - 1) % 5 + 1 = 5, and a step
    // of 1 from item 5 gives 1. The distance stays below count, so the starting item is not
    // offered to itself.
    VexoItem* item = items.At((from - 1 + count + distance * step) % count + 1);
    if (item->Visibility() == viVisible && item->Enabled() && item->Traits().HasDropMenu) return item;
  }
  return nullptr;
}

Rect DropPartOf(const VexoItem& item) {
  return item.Rects().Button.IsEmpty() ? item.Rects().Face : item.Rects().Button;
}

Point CornerBeside(const Rect& content, bool vertical) {
  return vertical ? Point(content.right, content.top) : Point(content.left, content.bottom);
}

}  // namespace

void Menus::PopupMenuAt(VexoItem& item, float x, float y) {
  // Keeps the control alive through the modal loop, in which the host may let go of it.
  const ComPtr<Control> held = &mControl;
  const ControlSite& site = mControl.site;
  // The point is relative to the control's origin, in pixels; Track adds the origin on the screen.
  const Request request{&item,
                        {LimitPixels(RoundToEven(site.ConvertScaleX(x, smContainerPosition, smPixels))),
                         LimitPixels(RoundToEven(site.ConvertScaleY(y, smContainerPosition, smPixels)))}};
  // An open popup has its loop further down the stack, so the request waits in mNext for that loop
  // to end. Without a popup but with mItem set, the call comes from within an event; a call for
  // the same item is ignored there, or it would start its own menu over and over.
  if (mPopup) {
    mNext = request;
    EndPopup();
  } else if (mItem.Get() != &item) {
    RunMenus(request);
  }
}

void Menus::OpenSoon(VexoItem& item) {
  // In menu mode mNext belongs to the loop that is running, so a request from here is dropped.
  if (MenuMode()) return;
  mNext = Request{&item};
  modAPI::SetTimerSlot(mControl, tsPendingMenu, kOpenDelay);
}

// Inside the keyboard hook the menu would get the key again. A posted message, unlike the timer, comes
// before the next key and before the release of Alt, which would start the form's own menu.
void Menus::OpenByShortcut(VexoItem& item) {
  OpenSoon(item);
  if (const HWND container = mControl.GetContainerHwnd()) {
    // The timer set by OpenSoon may still fire as well. Whichever comes first takes the request
    // out of mNext, and the other finds nothing to open.
    PostMessageW(container, OpenMenuMessage(), 0, reinterpret_cast<LPARAM>(&mControl));
  }
}

void Menus::DropPartPressed(int index) {
  // Set even when the item is already known, because Painted takes a paint without this report as
  // the end of the press.
  mPressPainted = true;
  VexoItem* item = mControl.items.At(index);
  if (!item || item == mPressed.Get()) return;
  mPressed = item;
  OpenSoon(*item);
}

void Menus::Painted() {
  // While the button is held, each paint sets the flag again and mPressed stays. The first paint
  // that does not report the press forgets the item, so that the next press on it can open the
  // menu again.
  if (!std::exchange(mPressPainted, false)) mPressed = {};
}

void Menus::OpenPending() {
  // With no menu to open, a release that was held back for one is answered now.
  if (WillOpen()) return RunMenus(*mNext);
  mControl.mouse.HandleHeldRelease();
}

// One menu after another, until one ends without asking for the next.
void Menus::RunMenus(Request first) {
  const ComPtr<Control> held = &mControl;
  // The first request came by value, so it survives this. What the loop later finds in mNext was
  // stored after this point.
  mNext.reset();
  // While a popup is open on this thread, even that of another control, the request is dropped
  // rather than nested in its loop.
  if (Tracking()) return;
  mControl.AttachIfPending();
  bool extended = false;
  for (std::optional request = first; request; request = std::exchange(mNext, std::nullopt)) {
    // A switch keeps the state it finds: after an extended menu the neighbours open extended too,
    // until a request with reason Open starts afresh.
    if (request->Why != Reason::Switch) extended = request->Why == Reason::Extend;
    // The link is weak, as the item may be gone by the time the menu before it has closed.
    const auto item = request->Item.Lock();
    if (item && item->IsInControl()) ShowItemMenu(*item.Get(), *request, extended);
  }
  // A held release is still there when no popup came up; Track drops it through Mouse::Reset.
  mControl.mouse.HandleHeldRelease();
  // A loop of the host's may have taken the release of the button.
  if (!modAPI::IsKeyDown(VK_LBUTTON)) mControl.mouse.Reset();
  mControl.toolTips.Withdraw();
  mControl.layout.Refresh();
  mControl.site.InvalidateParent();
}

void Menus::ShowItemMenu(VexoItem& item, const Request& request, bool extended) {
  // A popup at a point leaves the item's button as it is. For a sub-item, the top-level item that
  // holds it is drawn as dropped down.
  const auto pressed = request.IsByItem() ? AnchorOf(mControl.items, item) : nullptr;
  if (pressed) pressed->SetDroppedDown(true);
  bool shown = false;
  ComPtr<VexoItem> chosen;
  {
    // Menu mode lasts to the end of this block. Finish runs after it, so that an action or click
    // handler can ask for a menu through OpenSoon, which ignores calls in menu mode.
    const ScopedValue menuMode(mItem, &item);
    const bool reopening = request.Why == Reason::Extend;
    // An extended menu continues the same drop-down, so the host is not asked again. The item is
    // tested after the event, whose handler may have removed it.
    if ((reopening || mControl.events.BeforeDropDown(item) == Verdict::Proceed) && item.IsInControl()) {
      const MenuSlot slot(mControl);
      // An item without sub-items has no popup of ours; the host gets the DropDown event and may
      // show a menu itself.
      shown = reopening || item.SubItemCount() > 0;
      if (shown) {
        chosen = Track(item, request, extended);
      } else {
        mControl.events.DropDown(item);
      }
    }
  }
  if (pressed) pressed->SetDroppedDown(false);
  if (shown) Finish(item, chosen.Get());
}

ComPtr<VexoItem> Menus::Track(VexoItem& item, const Request& request, bool extended) {
  mControl.images.Sync();
  ItemMenu menu(mControl, item, extended);
  const HWND container = mControl.GetContainerHwnd();
  // GetMenuItemCount gives -1 for a handle that is not valid, so this covers a failed menu as well
  // as an empty one.
  if (!container || !item.IsInControl() || GetMenuItemCount(menu.Handle()) < 1) return nullptr;

  const auto anchor = AnchorOf(mControl.items, item);
  const Point origin = modAPI::ToScreen(container, mControl.site.Origin());
  const Rect content = anchor->Rects().Content.Offset(origin);
  Point corner =
      request.IsByItem() ? CornerBeside(content, mControl.appearance.IsVertical()) : origin + request.At;
  // TPM_RETURNCMD makes the chosen id the return value instead of a WM_COMMAND. A popup that
  // replaces another appears without animation.
  UINT flags = TPM_VERTICAL | TPM_NONOTIFY | TPM_RETURNCMD |
               (request.Why == Reason::Open ? TPM_VERPOSANIMATION : TPM_NOANIMATION);
  if (item.Alignment() == alRightJustify) {
    flags |= TPM_RIGHTALIGN;
    // With TPM_RIGHTALIGN the corner names the right edge of the popup. An item from 100 with a
    // width of 40 gives 140, so both end at the same place.
    corner.x += anchor->CalcWidth();
  }
  corner = modAPI::WithinWindowReach(corner);
  TPMPARAMS keepClear{sizeof keepClear, modAPI::WithinWindowReach(content).Native()};

  Popup popup{menu, request, request.IsByItem() ? DropPartOf(*anchor.Get()).Offset(origin) : Rect()};
  const ScopedValue tracking(mPopup, &popup);
  // TPM_NONOTIFY keeps WM_ENTERMENULOOP from the container, and shortcuts must rest all the same.
  const ScopedValue inMenuLoop(modAPI::Module().InMenuLoop, true);
  const UniqueHook filter(SetWindowsHookExW(WH_MSGFILTER, MenuFilterProc, nullptr, GetCurrentThreadId()));
  // The menu's loop takes the mouse from here, so the press and any held release are dropped.
  mControl.mouse.Reset();
  mControl.toolTips.Withdraw();
  const UINT command = TrackPopupMenuEx(menu.Handle(), flags, corner.x, corner.y, container, &keepClear);
  modAPI::SetTimerSlot(mControl, tsShowAll, 0);

  // Ended by EndPopup: whatever command came back is no choice of the user's, and a request for
  // the next menu is already in mNext.
  if (popup.Ended) return nullptr;
  if (command == ItemMenu::kShowAllId) mNext = Request{&item, request.At, Reason::Extend};
  return menu.MenuItemFromId(command);
}

// To the host, the popups between which the user moves are one drop-down, which ends with the last.
void Menus::Finish(VexoItem& item, VexoItem* chosen) {
  // The item is tested again before the click, because its action may have removed it.
  if (chosen && chosen->IsInControl()) DoDefaultAction(*chosen);
  if (chosen && chosen->IsInControl()) mControl.selection.ItemClick(*chosen);
  // A pending switch or extension continues the drop-down. A request with reason Open, perhaps
  // made by the click just reported, starts a new one, so this one still ends.
  if (!mNext || mNext->Why == Reason::Open) mControl.events.AfterDropDown(item);
}

ComPtr<VexoItem> Menus::HotMenuItem() const {
  // Null once the pointer has moved off the popup, so that Mouse::Refuse no longer swallows the
  // messages and the items can react to the pointer.
  return mPopup && !mPopup->PointerLeft ? mPopup->Menu.MenuItemFromId(mPopup->Menu.Highlighted().Id)
                                        : nullptr;
}

void Menus::HotItemChanged(VexoItem& item) {
  if (!MenuMode() || item.IsSubItem() || !item.Traits().HasDropMenu) return;
  // The control is also told of moves over the items that the popup covers.
  if (!IsOverMenu(modAPI::CursorPos())) SwitchTo(item);
}

bool Menus::SwitchByKey(int keyCode) {
  if (!MenuMode() || !mItem->IsInControl()) return false;
  const bool left = keyCode == VK_LEFT;
  if (mPopup) {
    const ItemMenu::Highlight highlight = mPopup->Menu.Highlighted();
    const auto entry = mPopup->Menu.MenuItemFromId(highlight.Id);
    const bool inSubMenu = highlight.Menu && highlight.Menu != mPopup->Menu.Handle();
    // Left closes an open sub-menu and Right opens that of the highlighted entry. In other cases
    // the key moves to the neighbouring menu.
    if (left ? inSubMenu : entry && entry->SubItemCount() > 0) return false;
  }
  const int from = AnchorOf(mControl.items, *mItem.Get())->Index();
  if (const auto neighbour = NeighbouringMenu(mControl.items, from, left ? -1 : 1)) {
    mControl.hot.SetHotItem(neighbour.Get());
    SwitchTo(*neighbour.Get());  // it may have been hot already
  }
  // Also true without a neighbour, which keeps the key from the popup.
  return true;
}

void Menus::SwitchTo(VexoItem& item) {
  // The slot belongs to another control while that one shows a menu from within our DropDown
  // event; its menu is left alone.
  if (modAPI::GetMenuControl().Get() != &mControl || &item == mItem.Get() || !item.IsInControl()) return;
  mNext = Request{&item, {}, Reason::Switch};
  if (mPopup) return EndPopup();
  // The host may be showing a menu of its own for the DropDown event.
  SendMessageW(mControl.GetContainerHwnd(), WM_CANCELMODE, 0, 0);
}

void Menus::ShowAll() {
  if (mPopup && mPopup->Menu.Highlighted().Id == ItemMenu::kShowAllId) Extend();
}

void Menus::Extend() {
  // The popup is already closing, and mNext may hold the request that closed it.
  if (mPopup->Ended) return;
  mNext = Request{mPopup->Origin.Item, mPopup->Origin.At, Reason::Extend};
  EndPopup();
}

void Menus::EndPopup() {
  if (!mPopup) return;
  // The flag outlasts an EndMenu that came too early: FilterInput sees it at the next input and
  // calls EndMenu again.
  mPopup->Ended = true;
  EndMenu();
}

void Menus::ItemsRemoved() {
  const VexoItem* next = mNext ? mNext->Item.Get() : nullptr;
  // A request for an item that is still in the control survives, so its menu opens even if the
  // popup of a removed item closes below.
  if (!next || !next->IsInControl()) mNext.reset();
  if (mItem && !mItem->IsInControl()) EndPopup();
}

void Menus::Close() {
  // Without this, RunMenus would go on to the next menu after the popup has ended.
  mNext.reset();
  EndPopup();
}

Menus* Menus::Tracking() {
  const auto control = modAPI::GetMenuControl();
  // Null too while the host shows a menu for the DropDown event, as mPopup is not set then.
  return control && control->menus.mPopup ? &control->menus : nullptr;
}

// The keyboard hook may see a key only after the menu has acted on it; this one always comes first.
LRESULT CALLBACK Menus::MenuFilterProc(int code, WPARAM wParam, LPARAM message) {
  bool used = false;
  Quietly([&] {
    Menus* menus = code == MSGF_MENU ? Tracking() : nullptr;
    used = menus && menus->FilterInput(*reinterpret_cast<const MSG*>(message));
  });
  return used ? TRUE : CallNextHookEx(nullptr, code, wParam, message);
}

bool Menus::FilterInput(const MSG& message) {
  if (mPopup->Ended) {
    EndMenu();  // has no effect while the popup is still being measured or first drawn
    return false;
  }
  switch (message.message) {
    case WM_KEYDOWN:
      // A key moves the highlight again, so the highlighted entry counts as hot wherever the
      // pointer is.
      mPopup->PointerLeft = false;
      return (message.wParam == VK_LEFT || message.wParam == VK_RIGHT) && SwitchByKey(message.wParam);
    case WM_MOUSEMOVE:
      mPopup->PointerLeft = !IsOverMenu(message.pt);
      return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // Left to reach the control, this press would open the menu again.
      if (!mPopup->Opener.Touches(message.pt) || mPopup->Opener.IsEmpty() || IsOverMenu(message.pt)) break;
      // A press on the opener shows the rest of a shortened menu, and closes one that has no such
      // row.
      mPopup->Menu.HasShowAllRow() ? Extend() : EndPopup();
      return true;
  }
  return false;
}

std::optional<LRESULT> Menus::HandlePopupMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  ItemMenu& popup = mPopup->Menu;
  const auto menu = reinterpret_cast<HMENU>(lParam);
  switch (message) {
    case WM_MEASUREITEM:
      if (lParam && popup.MeasureMenuItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) return 0;
      break;
    case WM_DRAWITEM:
      if (lParam && popup.DrawMenuItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return 0;
      break;
    case WM_MENUCHAR:
      if (popup.Owns(menu)) return popup.ChooseByCharacter(menu, LOWORD(wParam));
      break;
    case WM_MENUSELECT:
      // Windows sends a null menu handle when the menu has closed.
      if (!menu) {
        mControl.hot.SetHotItem(nullptr);
      } else if (popup.Owns(menu)) {
        mControl.hot.SetHotItem(popup.MenuItemFromId(popup.Highlighted().Id).Get());
      }
      break;
  }
  // WM_MENUSELECT ends here as well, so it is passed on even after it has been used.
  return std::nullopt;
}

std::optional<LRESULT> modAPI::HandleMenuMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == OpenMenuMessage()) {
    OpenPendingOf(lParam);
    return 0;
  }
  Menus* menus = Menus::Tracking();
  return menus ? menus->HandlePopupMessage(message, wParam, lParam) : std::nullopt;
}

}  // namespace vexo
