// A window of the module's own, whose messages go to a function. Its class is registered only while
// such windows exist, so that the module can be unloaded.
#pragma once

#include "framework/Geometry.h"
#include "framework/Module.h"

namespace vexo {

class Window : Pinned {
 public:
  // Nothing for a message that is left to Windows. It may destroy the Window; what it throws is dropped.
  using Handler = std::function<std::optional<LRESULT>(HWND, UINT message, WPARAM, LPARAM)>;

  struct Style {
    const wchar_t* ClassName;
    DWORD Basic;
    DWORD Extended = 0;
  };

  // The class asks for double clicks, has the arrow cursor and no background.
  Window(const Style& style, HWND parent, const Rect& position, Handler handler);
  ~Window();

  // Null when the window could not be made, and after something else destroyed it.
  HWND Handle() const { return mHandle; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  ModuleLock mLock;
  const wchar_t* mClassName;
  std::shared_ptr<Handler> mHandler;
  HWND mHandle = nullptr;
};

// The device context of a WM_PAINT.
class PaintDC : Pinned {
 public:
  explicit PaintDC(HWND window) : mWindow(window) { BeginPaint(window, &mPaint); }
  ~PaintDC() { EndPaint(mWindow, &mPaint); }

  operator HDC() const { return mPaint.hdc; }
  Rect Invalid() const { return Rect::From(mPaint.rcPaint); }

 private:
  HWND mWindow;
  PAINTSTRUCT mPaint{};
};

}  // namespace vexo
