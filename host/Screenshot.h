// The pixels of a window or of the screen, as they really are.
#pragma once

#include "framework/Geometry.h"

namespace vexo::host {

class Screenshot {
 public:
  Screenshot() = default;
  // `area` is in the coordinates of the device context; its corner becomes 0, 0.
  Screenshot(HDC dc, const Rect& area);
  // A part of a window's client area, with its child windows but without what covers it.
  static Screenshot OfWindow(HWND window, const Rect& area);
  // With menus, tips and drop-downs.
  static Screenshot OfScreen(const Rect& area);

  Rect Bounds() const { return mBounds; }
  // CLR_INVALID outside the bounds.
  COLORREF At(Point point) const;
  COLORREF At(int x, int y) const { return At({x, y}); }
  Screenshot Crop(const Rect& area) const;

  int Count(COLORREF colour) const { return Count(colour, mBounds); }
  int Count(COLORREF colour, const Rect& area) const;
  // The smallest rectangle round all pixels of a colour; all zero when there are none.
  Rect BoundsOf(COLORREF colour) const;
  // The same for the pixels that differ.
  Rect Difference(const Screenshot& other) const;
  friend bool operator==(const Screenshot&, const Screenshot&) = default;

  bool SavePng(const std::wstring& path) const;

 private:
  Rect BoundsWhere(const std::function<bool(Point)>& test) const;

  Rect mBounds;
  std::vector<COLORREF> mPixels;
};

}  // namespace vexo::host
