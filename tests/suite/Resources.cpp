/*
 * Counts what is alive by looking at the system itself, so that a test can compare before and
 * after. GDI objects are found by trying every possible low word of a handle, windows by walking
 * the thread's top-level windows and their children. The searches for visible windows and open
 * menus filter that same walk.
 */
#include "tests/suite/Resources.h"

#include "framework/Text.h"
#include "framework/WindowHelpers.h"

namespace vexo {
namespace {

BOOL CALLBACK Collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// EnumChildWindows descends to grandchildren by itself, so one call for each top-level window
// reaches its whole tree.
std::vector<HWND> ThreadWindows() {
  std::vector<HWND> topLevel, all;
  EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&topLevel));
  for (const HWND window : topLevel) {
    all.push_back(window);
    EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&all));
  }
  return all;
}

}  // namespace

// GetGuiResources always answers 0 under Wine, where the low word alone names an object.
int LiveGdiObjects() {
  int count = 0;
  for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle) {
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
  }
  return count;
}

// A multiset, so that two bitmaps of one size count as two and a leaked duplicate shows.
std::multiset<std::pair<int, int>> LiveBitmaps() {
  std::multiset<std::pair<int, int>> sizes;
  for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle) {
    const auto object = reinterpret_cast<HGDIOBJ>(handle);
    BITMAP bitmap;
    if (GetObjectType(object) == OBJ_BITMAP && GetObjectW(object, sizeof bitmap, &bitmap)) {
      sizes.emplace(bitmap.bmWidth, bitmap.bmHeight);
    }
  }
  return sizes;
}

// The input method's windows come and go with the thread's others.
int LiveWindows() {
  return std::ranges::count_if(ThreadWindows(), [](HWND window) {
    return modAPI::GetClassNameOf(window).find(L"IME") == std::wstring::npos;
  });
}

std::vector<HWND> VisibleWindows(std::wstring_view className) {
  auto windows = ThreadWindows();
  // The order of the enumeration is kept, which the callers rely on for topmost first.
  std::erase_if(windows, [&](HWND window) {
    return !IsWindowVisible(window) || !EqualIgnoringCase(modAPI::GetClassNameOf(window), className);
  });
  return windows;
}

Rect WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return Rect::From(rect);
}

std::vector<HMENU> OpenMenus() {
  std::vector<HMENU> menus;
  // #32768 is the system's window class for popup menus; each such window tells its menu through
  // MN_GETHMENU.
  for (const HWND window : VisibleWindows(L"#32768")) {
    menus.push_back(reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0)));
  }
  return menus;
}

}  // namespace vexo
