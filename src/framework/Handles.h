// Owners for Windows handles, and for the changes made to a device context.
#pragma once

#include "framework/Platform.h"

namespace vexo {

template <auto Free>
struct HandleDeleter {
  void operator()(auto handle) const { Free(handle); }
};

template <class Handle, auto Free>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter<Free>>;

using UniquePen = UniqueHandle<HPEN, DeleteObject>;
using UniqueBrush = UniqueHandle<HBRUSH, DeleteObject>;
using UniqueFont = UniqueHandle<HFONT, DeleteObject>;
using UniqueBitmap = UniqueHandle<HBITMAP, DeleteObject>;
using UniqueRegion = UniqueHandle<HRGN, DeleteObject>;
using UniqueDC = UniqueHandle<HDC, DeleteDC>;
using UniqueIcon = UniqueHandle<HICON, DestroyIcon>;
using UniqueMenu = UniqueHandle<HMENU, DestroyMenu>;
using UniqueWindow = UniqueHandle<HWND, DestroyWindow>;
using UniqueHook = UniqueHandle<HHOOK, UnhookWindowsHookEx>;
using UniqueAccelerators = UniqueHandle<HACCEL, DestroyAcceleratorTable>;
using UniqueImageList = UniqueHandle<HIMAGELIST, ImageList_Destroy>;
using UniqueKey = UniqueHandle<HKEY, RegCloseKey>;
using UniqueBstr = UniqueHandle<BSTR, SysFreeString>;

// Selects an object into a device context and puts the old one back. A null object changes nothing.
class Selected : Pinned {
 public:
  Selected(HDC dc, HGDIOBJ object) : mDC(dc), mOld(object ? SelectObject(dc, object) : nullptr) {}
  ~Selected() {
    if (mOld) SelectObject(mDC, mOld);
  }

 private:
  HDC mDC;
  HGDIOBJ mOld;
};

// Puts back everything about a device context: objects, colours, modes, origin and clipping.
class SavedDC : Pinned {
 public:
  explicit SavedDC(HDC dc) : mDC(dc), mLevel(SaveDC(dc)) {}
  ~SavedDC() { RestoreDC(mDC, mLevel); }

 private:
  HDC mDC;
  int mLevel;
};

// The device context of a window's client area, or of the screen.
class WindowDC : Pinned {
 public:
  explicit WindowDC(HWND window = nullptr) : mWindow(window), mDC(GetDC(window)) {}
  ~WindowDC() { ReleaseDC(mWindow, mDC); }
  operator HDC() const { return mDC; }

 private:
  HWND mWindow;
  HDC mDC;
};

}  // namespace vexo
