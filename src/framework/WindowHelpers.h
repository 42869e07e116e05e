// Small questions about windows, the keyboard and the screen.
#pragma once

#include "framework/Geometry.h"

namespace vexo {

// The masks in mouse and key events.
enum ButtonMask { bmLeft = 1, bmRight = 2, bmMiddle = 4 };
enum ShiftMask { shShift = 1, shCtrl = 2, shAlt = 4 };

namespace modAPI {

inline DWORD GetWindowStyle(HWND window) { return GetWindowLongW(window, GWL_STYLE); }
inline void SetWindowStyle(HWND window, DWORD style) { SetWindowLongW(window, GWL_STYLE, style); }
std::wstring GetClassNameOf(HWND window);
std::wstring GetWindowTextUni(HWND window);
void SetWindowTextUni(HWND window, const std::wstring& text);

// The system's windows keep their coordinates in 16 bits, and some of its controls loop for good in one
// that is wider than that. Every place or size that a window is given, in its parent's client area or
// on the screen, keeps to this reach: it lies far beyond every screen, and any size within it fits.
inline constexpr int kWindowReach = SHRT_MAX / 2;
constexpr int WithinWindowReach(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, -kWindowReach, kWindowReach));
}
constexpr Point WithinWindowReach(Point point) {
  return {WithinWindowReach(point.x), WithinWindowReach(point.y)};
}
// Empty when it lies wholly beyond the reach.
constexpr Rect WithinWindowReach(const Rect& rect) {
  return {WithinWindowReach(rect.left), WithinWindowReach(rect.top), WithinWindowReach(rect.right),
          WithinWindowReach(rect.bottom)};
}

// True when `window` is `ancestor`, or has it among its parents and owners.
bool IsWithin(HWND window, HWND ancestor);
// Empty when there is no such window.
Rect ClientRectOf(HWND window);
Point ToScreen(HWND window, Point client);
Point CursorPos();
Point GetCursorClientPos(HWND window);
// Where the pointer was when the message being handled came, which in a quick burst is not where it is now.
Point GetMessageClientPos(HWND window);

inline Point PointOf(LPARAM packed) {
  return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}
inline LPARAM Packed(Point point) { return MAKELPARAM(point.x, point.y); }

inline bool IsKeyDown(int key) { return GetKeyState(key) < 0; }
short HeldButtons();
short HeldShiftKeys();

int ScreenColorDepth();
// The system keeps them for the life of the process.
SIZE ScreenPixelsPerInch();
float TwipsPerPixelX();
float TwipsPerPixelY();

// Dispatches the messages that are waiting for the thread.
void DoEvents();
// A press or release of a mouse button waits in the thread's queue.
bool ButtonInputWaits();
// Paints now what the window and its children wait to have painted.
void PaintWhatIsDue(HWND window);

}  // namespace modAPI
}  // namespace vexo
