// A form's windows: their messages, and painting.

#include <ranges>

#include "framework/WindowHelpers.h"
#include "host/FormSite.h"

namespace vexo::host {
namespace {

constexpr wchar_t kFormClass[] = L"VexoHostForm";
constexpr wchar_t kPanelClass[] = L"VexoHostPanel";

DWORD StyleOf(Border frame) {
  if (frame == Border::None) return WS_POPUP;
  return frame == Border::Sizable ? WS_OVERLAPPEDWINDOW : WS_CAPTION | WS_SYSMENU;
}

bool IsForFocus(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_IME_KEYLAST) || message == WM_IME_CHAR ||
         message == WM_MOUSEWHEEL || message == WM_CANCELMODE || message == WM_HELP;
}

bool IsForPointer(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MBUTTONDBLCLK; }

void FillBackground(HDC dc, const Rect& area, OLE_COLOR colour) {
  COLORREF translated = 0;
  // An OLE_COLOR with the high bit set names a system colour: 0x8000000F is COLOR_BTNFACE, number
  // 15.
  OleTranslateColor(colour, nullptr, &translated);
  const RECT native = area.Native();
  FillRect(dc, &native, UniqueBrush(CreateSolidBrush(translated)).get());
}

}  // namespace

void Form::CreateWindows() {
  // No message is handled before mWindow is set: nobody holds the form yet, so holding it would end it.
  const auto handledBy = [this](auto member) {
    return [this, member](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
      if (!mWindow) return std::nullopt;
      const ComPtr<Form> held = this;
      return (this->*member)(window, message, wParam, lParam);
    };
  };
  const DWORD style = StyleOf(mOptions.Frame) | WS_CLIPCHILDREN;
  RECT outer = mOptions.Position.Native();
  AdjustWindowRect(&outer, style, FALSE);
  auto frame = std::make_unique<Window>(Window::Style{kFormClass, style}, nullptr, Rect::From(outer),
                                        handledBy(&Form::FrameMessage));
  SetWindowTextW(frame->Handle(), mOptions.Title.c_str());
  SetWindowLongPtrW(frame->Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  if (mOptions.OnPanel) {
    mPanel = std::make_unique<Window>(Window::Style{kPanelClass, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN},
                                      frame->Handle(),
                                      Rect::At({}, mOptions.Position.Width(), mOptions.Position.Height()),
                                      handledBy(&Form::SurfaceMessage));
  }
  mWindow = std::move(frame);
}

bool Form::TranslateKey(MSG& message) {
  const HWND root = GetAncestor(message.hwnd, GA_ROOT);
  // The class is checked before the user data is read, because CreateWindows stores a Form pointer
  // there for this class. A form of another thread is left to that thread's loop.
  if (modAPI::GetClassNameOf(root) != kFormClass ||
      GetWindowThreadProcessId(root, nullptr) != GetCurrentThreadId()) {
    return false;
  }
  const ComPtr<Form> form = reinterpret_cast<Form*>(GetWindowLongPtrW(root, GWLP_USERDATA));
  // The active control has the first claim on the key, so one that uses Tab itself keeps it.
  // Otherwise Tab and Shift+Tab move the focus, while Tab with another modifier is left alone.
  if (const auto site = SiteOf(form->mActive.Get()); site && site->TranslateKey(message)) return true;
  const short shift = modAPI::HeldShiftKeys();
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || (shift & ~shShift)) return false;
  form->TabToNext(shift == shShift);
  return true;
}

std::optional<LRESULT> Form::FrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Without a panel the frame is itself the surface, and its messages go on to SurfaceMessage.
  // With one, the frame hands its size and focus to the panel, which gets its own messages
  // directly.
  const bool isSurface = window == Surface();
  switch (message) {
    case WM_SIZE:
      if (!isSurface) MoveWindow(Surface(), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      ArrangeAligned();
      break;
    case WM_SETFOCUS:
      if (!isSurface) SetFocus(Surface());
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) PostMessageW(window, kCheckFocus, 0, 0);
      break;
    case kCheckFocus:
      FollowFocus(GetFocus());
      return 0;
    // Windows uses the low four bits of wParam itself, hence the mask. Alt+Space goes through and
    // opens the system menu.
    case WM_SYSCOMMAND:
      // There is no menu bar for Alt to enter.
      if ((wParam & 0xFFF0) == SC_KEYMENU && lParam != VK_SPACE) return 0;
      break;
    case WM_DESTROY:
      // Close empties mWindow before the window goes, so this runs when something else destroys
      // it.
      CloseControls();
      break;
  }
  return isSurface ? SurfaceMessage(window, message, wParam, lParam) : std::nullopt;
}

std::optional<LRESULT> Form::SurfaceMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ++mReceived[message];
  // The copy keeps the function alive if it closes the form, which clears mHandler while it runs.
  if (const Window::Handler handler = mHandler) {
    if (const auto result = handler(window, message, wParam, lParam)) return result;
  }
  ComPtr<FormSite> target;
  switch (message) {
    case WM_ERASEBKGND:
      // Paint covers the whole invalid area, background included, so erasing first would just
      // flicker.
      return TRUE;
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_SETFOCUS:
      RestoreFocus();
      return 0;
    case WM_KILLFOCUS:
      FollowFocus(reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_CAPTURECHANGED:
      // Cleared before the control hears of it, so that GetCapture already answers S_FALSE.
      target = std::exchange(mCapturing, {}).Lock();
      break;
    case WM_SETCURSOR:
      // Child windows pass this message up to their parent; wParam names the window under the
      // pointer, which must be the surface itself.
      if (reinterpret_cast<HWND>(wParam) == window) target = MouseTarget(modAPI::GetCursorClientPos(window));
      break;
    default:
      if (IsForFocus(message)) target = mFocused.Lock();
      if (IsForPointer(message)) target = MouseTarget(modAPI::PointOf(lParam));
  }
  return target ? target->Send(message, wParam, lParam) : std::nullopt;
}

ComPtr<FormSite> Form::MouseTarget(Point point) const {
  // While a control holds the mouse it gets the messages even outside its rectangle. Otherwise the
  // sites are asked from the top down, and the first that is hit wins.
  if (mCapturing.Get()) return mCapturing.Lock();
  if (!mOptions.AsksHitTest) return nullptr;
  const auto sites = VisibleSites();
  for (const auto& site : sites | std::views::reverse) {
    if (site->IsWindowless() && site->Position().Contains(point) && site->IsHit(point)) return site;
  }
  return nullptr;
}

void Form::Paint(HWND window) {
  const PaintDC dc(window);
  const Rect invalid = dc.Invalid();
  if (invalid.IsEmpty()) return;
  ++mPaints;
  // Taken for the length of the paint, for a handler may start another.
  Buffer spare = std::exchange(mBuffer, {});
  if (spare.Area.Intersect(invalid) != invalid) {
    spare.Area = Rect::At({}, std::max(ClientArea().right, invalid.right),
                          std::max(ClientArea().bottom, invalid.bottom));
    // The old DC goes before the bitmap that is selected into it, as GDI does not delete a bitmap
    // in use. The new bitmap is made to match the window's DC, because a fresh memory DC is
    // monochrome.
    spare.DC.reset(CreateCompatibleDC(dc));
    spare.Bitmap.reset(CreateCompatibleBitmap(dc, spare.Area.right, spare.Area.bottom));
    SelectObject(spare.DC.get(), spare.Bitmap.get());
  }
  PaintThrough(dc, spare.DC.get(), invalid);
  if (Handle()) mBuffer = std::move(spare);
}

void Form::PaintThrough(HDC dc, HDC buffer, const Rect& invalid) {
  // The DC is used again and IntersectClipRect can just narrow its region, so without this the
  // next paint would be clipped to the area of this one.
  const SavedDC saved(buffer);
  // Shifts the origin so that the invalid area starts at the buffer's corner: with left 100 and
  // top 50, form point (100, 50) lands on pixel (0, 0). Controls still draw in form coordinates,
  // and the copy below uses the same ones for both sides.
  SetViewportOrgEx(buffer, -invalid.left, -invalid.top, nullptr);
  SetBrushOrgEx(buffer, -invalid.left, -invalid.top, nullptr);
  IntersectClipRect(buffer, invalid.left, invalid.top, invalid.right, invalid.bottom);
  FillBackground(buffer, invalid, mOptions.BackColor);
  for (const auto& site : VisibleSites()) {
    if (!site->Position().Intersect(invalid).IsEmpty()) site->Draw(buffer);
  }
  BitBlt(dc, invalid.left, invalid.top, invalid.Width(), invalid.Height(), buffer, invalid.left, invalid.top,
         SRCCOPY);
}

void Form::Invalidate() {
  if (Handle()) RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Form::Update() {
  if (Handle()) RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

int Form::Received(UINT message) const { return mReceived.contains(message) ? mReceived.at(message) : 0; }

}  // namespace vexo::host
