// Decides which controls hear of a mouse message, and which of them is told where the pointer is.
#pragma once

#include "framework/Geometry.h"

namespace vexo::modAPI {

// `position` is in the window's client area; nothing when the pointer has left. True when the message
// is to be swallowed.
bool DispatchMouseMessage(HWND window, UINT message, std::optional<Point> position);

// Whether a click at `position` is the controls': one on a control, or one that a control's press or menu
// waits for. Nothing happens meanwhile.
bool ClaimsClick(HWND window, Point position);

// A popup menu keeps the mouse to itself, so its owner looks where the pointer is when the menu rests.
void TrackMenuIdleMouse();

// For WM_SETCURSOR, which also comes when the pointer is over a child window. True when it was set.
bool HandleSetCursor(WPARAM wParam, LPARAM lParam);

}  // namespace vexo::modAPI
