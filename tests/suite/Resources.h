// What the process and the thread hold of the system's, to find leaks and the control's own windows.
#pragma once

#include <set>

#include "framework/Geometry.h"

namespace vexo {

int LiveGdiObjects();
// The width and height of every bitmap.
std::multiset<std::pair<int, int>> LiveBitmaps();
// With child windows and hidden ones.
int LiveWindows();

// The thread's visible windows of a class, child windows too, topmost first.
std::vector<HWND> VisibleWindows(std::wstring_view className);
Rect WindowRect(HWND window);

// The popup menus on the screen, the innermost first.
std::vector<HMENU> OpenMenus();
inline bool IsMenuOpen() { return !OpenMenus().empty(); }

}  // namespace vexo
