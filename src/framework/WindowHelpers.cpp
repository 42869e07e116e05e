#include "framework/WindowHelpers.h"

#include "framework/Handles.h"

namespace vexo::modAPI {
namespace {

constexpr float kTwipsPerInch = 1440;

}  // namespace

std::wstring GetClassNameOf(HWND window) {
  wchar_t name[256];
  return {name, static_cast<size_t>(GetClassNameW(window, name, std::size(name)))};
}

std::wstring GetWindowTextUni(HWND window) {
  const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return {};
  std::wstring text(length, L'\0');
  SendMessageW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()));
  return text.c_str();
}

void SetWindowTextUni(HWND window, const std::wstring& text) {
  SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool IsWithin(HWND window, HWND ancestor) {
  while (window && window != ancestor) window = GetParent(window);
  return window != nullptr;
}

Rect ClientRectOf(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  return Rect::From(area);
}

Point ToScreen(HWND window, Point client) {
  ClientToScreen(window, &client);
  return client;
}

Point CursorPos() {
  Point cursor;
  GetCursorPos(&cursor);
  return cursor;
}

Point GetCursorClientPos(HWND window) {
  Point cursor = CursorPos();
  ScreenToClient(window, &cursor);
  return cursor;
}

Point GetMessageClientPos(HWND window) {
  const DWORD position = GetMessagePos();
  Point point{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
  ScreenToClient(window, &point);
  return point;
}

short HeldButtons() {
  return (IsKeyDown(VK_LBUTTON) ? bmLeft : 0) | (IsKeyDown(VK_RBUTTON) ? bmRight : 0) |
         (IsKeyDown(VK_MBUTTON) ? bmMiddle : 0);
}

short HeldShiftKeys() {
  return (IsKeyDown(VK_SHIFT) ? shShift : 0) | (IsKeyDown(VK_CONTROL) ? shCtrl : 0) |
         (IsKeyDown(VK_MENU) ? shAlt : 0);
}

int ScreenColorDepth() { return GetDeviceCaps(WindowDC(), BITSPIXEL); }

SIZE ScreenPixelsPerInch() {
  // Every paint makes a font at this resolution, and asking the screen is slow.
  static const SIZE resolution = [] {
    const WindowDC screen;
    return SIZE{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
  }();
  return resolution;
}

float TwipsPerPixelX() { return kTwipsPerInch / ScreenPixelsPerInch().cx; }
float TwipsPerPixelY() { return kTwipsPerInch / ScreenPixelsPerInch().cy; }

void DoEvents() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    if (message.message == WM_QUIT) return PostQuitMessage(message.wParam);  // it is for the host's loop
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool ButtonInputWaits() { return HIWORD(GetQueueStatus(QS_MOUSEBUTTON)) & QS_MOUSEBUTTON; }

void PaintWhatIsDue(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

}  // namespace vexo::modAPI
