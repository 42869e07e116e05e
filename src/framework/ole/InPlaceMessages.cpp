// The messages of an active control, passed on by its container or sent to its own window.

#include "framework/WindowHelpers.h"
#include "framework/ole/ControlCore.h"

namespace vexo {
namespace {

bool IsArrowKey(const MSG& message) {
  return message.message == WM_KEYDOWN && message.wParam >= VK_LEFT && message.wParam <= VK_DOWN;
}

}  // namespace

STDMETHODIMP InPlaceObject::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return mCore.Do([&] {
    const auto answer = IsActive() ? OnMessage(message, wParam, lParam) : std::nullopt;
    if (result) *result = answer.value_or(0);
    return answer ? S_OK : S_FALSE;
  });
}

std::optional<LRESULT> InPlaceObject::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS:
      mCore.Focus.Arrived();
      return 0;
    case WM_KILLFOCUS:
      mCore.Focus.MovedTo(reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
      if (OnKey(message, wParam)) return 0;
      break;
    case WM_SETCURSOR:
      if (mCore.Pointer.Keep(wParam, lParam)) return TRUE;
      break;
    case WM_MOUSEMOVE:
      // A container asks this of a windowless control, which learns from it that the mouse has come.
      mCore.View.HitTest(Area(), modAPI::PointOf(lParam));
      break;
  }
  return std::nullopt;
}

// True when a handler cleared the key.
bool InPlaceObject::OnKey(UINT message, WPARAM key) {
  auto code = static_cast<short>(key);
  if (message == WM_CHAR) {
    mCore.Notify(&UserControlEvents::UserControl_KeyPress, code);
  } else {
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    mCore.Notify(down ? &UserControlEvents::UserControl_KeyDown : &UserControlEvents::UserControl_KeyUp, code,
                 modAPI::HeldShiftKeys());
  }
  return code == 0;
}

std::optional<LRESULT> InPlaceObject::OnOwnWindowMessage(HWND window, UINT message, WPARAM wParam,
                                                         LPARAM lParam) {
  if (!IsActive()) return std::nullopt;
  const auto held = mCore.Hold();
  switch (message) {
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT: {
      const PaintDC dc(window);
      mCore.View.PaintWindow(dc, dc.Invalid());
      return 0;
    }
    case WM_PRINTCLIENT:
      mCore.View.PaintWindow(reinterpret_cast<HDC>(wParam), Area());
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_WINDOWPOSCHANGED:
      // A container's layout may move this window without telling the control.
      if (!mPlacing) FollowWindow();
      break;
    case WM_NCLBUTTONDOWN:
      // A size grip in the control sizes the form, not this window.
      if (wParam != HTBOTTOMRIGHT) break;
      return SendMessageW(GetAncestor(window, GA_ROOT), message, wParam, lParam);
    case WM_DESTROY:
      Leave(false);
      return 0;
  }
  return OnMessage(message, wParam, lParam);
}

// The arrow keys stay with the control; Tab and the rest are for the container first.
STDMETHODIMP InPlaceObject::TranslateAccelerator(MSG* message) {
  if (!message) return E_POINTER;
  return mCore.Do([&] {
    if (IsArrowKey(*message) && mCore.Focus.HasFocus() && message->hwnd == ContainerWindow()) {
      OnKey(message->message, message->wParam);
      return S_OK;
    }
    const auto site = mCore.Object.SiteAs<IOleControlSite>();
    const bool isKey = message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
    return site && isKey && site->TranslateAccelerator(message, modAPI::HeldShiftKeys()) == S_OK ? S_OK
                                                                                                 : S_FALSE;
  });
}

}  // namespace vexo
