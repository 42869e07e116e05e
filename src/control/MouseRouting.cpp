#include "control/MouseRouting.h"

#include "framework/ControlSite.h"
#include "framework/WindowHelpers.h"
#include "input/HostedControls.h"
#include "input/HotTracking.h"
#include "input/ModuleState.h"
#include "input/Mouse.h"
#include "input/Slots.h"
#include "render/Layout.h"

namespace vexo::modAPI {
namespace {

using Controls = std::vector<ComPtr<Control>>;

struct Spot {
  HWND Window = nullptr;
  std::optional<Point> Position;

  friend bool operator==(const Spot&, const Spot&) = default;
};

struct MouseTrack {
  Spot LastMove;
  Spot LastMenuIdle;
};

// 0 for a message of no button.
short ButtonOf(UINT message) {
  if (message >= WM_LBUTTONDOWN && message <= WM_LBUTTONDBLCLK) return bmLeft;
  if (message >= WM_RBUTTONDOWN && message <= WM_RBUTTONDBLCLK) return bmRight;
  if (message >= WM_MBUTTONDOWN && message <= WM_MBUTTONDBLCLK) return bmMiddle;
  return 0;
}

bool LiesOn(const ComPtr<Control>& control, HWND window) {
  return control && control->GetContainerHwnd() == window;
}

// The control whose answer counts.
ComPtr<Control> FirstReceiver(HWND window, const Controls& controls, std::optional<Point> position) {
  if (const ComPtr<Control> menu = GetMenuControl(); LiesOn(menu, window)) return menu;
  for (const ComPtr<Control>& control : controls) {
    if (control->mouse.HasCapture()) return control;
  }
  if (GetCapture() == window) return nullptr;  // the container must see the end of its own drag
  if (const ComPtr<Control> under = position ? ControlAt(window, *position) : nullptr) {
    SetHotControl(under.Get());
  }
  const ComPtr<Control> hot = GetHotControl();
  return LiesOn(hot, window) ? hot : nullptr;
}

bool LetsThrough(const ComPtr<Control>& first) {
  return first == GetHotControl() && first != GetMenuControl() && !first->mouse.HasCapture() &&
         first->appearance.BackStyle == bkTransparent;
}

// The controls on other windows that must know that the mouse is at work elsewhere: for a click all
// those of the form, since it ends their presses and drop-downs.
Controls Bystanders(const Spot& spot, UINT message) {
  if (!spot.Position) return {};
  Controls controls = ButtonOf(message) ? ControlsWithin(GetAncestor(spot.Window, GA_ROOT)) : Controls();
  const ComPtr<Control> hot = GetHotControl();
  if (hot && controls.empty()) controls.push_back(hot);
  std::erase_if(controls, [&](const auto& control) { return LiesOn(control, spot.Window); });
  return controls;
}

bool IsUnderPointer(Control& control, HWND window) {
  const HWND container = control.GetContainerHwnd();
  if (!control.layout.PtInDrawArea(GetCursorClientPos(container))) return false;
  if (window == container) return true;
  for (; window && window != container; window = GetAncestor(window, GA_PARENT)) {
    if (control.hosted.IsOwnWindow(window)) return true;
  }
  return false;
}

}  // namespace

bool DispatchMouseMessage(HWND window, UINT message, std::optional<Point> position) {
  const Spot spot{window, position};
  Spot& lastMove = PerThread<MouseTrack>().LastMove;
  if (message == WM_MOUSEMOVE && spot == lastMove) return false;
  if (message == WM_MOUSEMOVE || message == WM_MOUSEHOVER) {
    lastMove = spot;
  } else if (position || window == lastMove.Window) {
    lastMove = {};
  }

  const MouseMessage here{message, ButtonOf(message) ? ButtonOf(message) : HeldButtons(), HeldShiftKeys(),
                          position};
  const MouseMessage elsewhere{here.Id, here.Button, here.Shift, std::nullopt};
  const Controls controls = ControlsOn(window);
  const Controls bystanders = Bystanders(spot, message);
  const ComPtr<Control> first = FirstReceiver(window, controls, position);

  const bool handled = first && first->mouse.HandleMouseMessage(here);
  const MouseMessage& forOthers = !first || LetsThrough(first) ? here : elsewhere;
  for (const ComPtr<Control>& control : controls) {
    if (control != first) control->mouse.HandleMouseMessage(forOthers);
  }
  for (const ComPtr<Control>& control : bystanders) control->mouse.HandleMouseMessage(elsewhere);
  return handled;
}

bool ClaimsClick(HWND window, Point position) {
  if (LiesOn(GetMenuControl(), window)) return true;
  const Controls controls = ControlsOn(window);
  const bool pressed = std::ranges::any_of(controls, [](const ComPtr<Control>& control) {
    return control->mouse.HasCapture() || control->mouse.LeftButtonDown();
  });
  return pressed || ControlAt(window, position);
}

void TrackMenuIdleMouse() {
  const ComPtr<Control> owner = GetMenuControl();
  const HWND window = owner ? owner->GetContainerHwnd() : nullptr;
  if (!window) return;
  owner->mouse.EndPress();
  const Spot spot{window, GetCursorClientPos(window)};
  if (std::exchange(PerThread<MouseTrack>().LastMenuIdle, spot) != spot) {
    DispatchMouseMessage(window, WM_MOUSEMOVE, spot.Position);
  }
}

bool HandleSetCursor(WPARAM wParam, LPARAM lParam) {
  const ComPtr<Control> hot = GetHotControl();
  if (!hot) return false;
  if (IsUnderPointer(*hot.Get(), reinterpret_cast<HWND>(wParam)))
    return hot->site.KeepMousePointer(wParam, lParam);
  PerThread<MouseTrack>().LastMove = {};
  hot->mouse.HandleMouseMessage({WM_MOUSELEAVE, 0, 0, std::nullopt});
  return false;
}

}  // namespace vexo::modAPI
