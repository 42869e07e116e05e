// A bitmap in memory to draw on and read back.
#pragma once

#include "drawing/Shapes.h"

namespace vexo {

class Canvas : Pinned {
 public:
  // No system colour is like it.
  static constexpr COLORREF kPaper = RGB(1, 200, 3);

  Canvas(int width, int height) : mBounds{0, 0, width, height} {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    mBitmap.reset(
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&mPixels), nullptr, 0));
    SelectObject(*this, mBitmap.get());
    SelectObject(*this, mFont.get());
    SetBkMode(*this, TRANSPARENT);
    Clear();
  }

  operator HDC() const { return mDC.get(); }
  const Rect& Bounds() const { return mBounds; }
  void Clear() { modAPI::FillRectColor(*this, mBounds, kPaper); }

  COLORREF At(Point point) const {
    GdiFlush();
    const RGBQUAD& pixel = mPixels[point.y * mBounds.Width() + point.x];
    return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
  }

  // The smallest rectangle around the pixels of a colour, or around all that was drawn.
  Rect Extent(std::optional<OleColor> color = {}) const {
    const COLORREF sought = color ? modAPI::TranslateColor(*color) : kPaper;
    std::optional<Rect> extent;
    for (int y = 0; y < mBounds.bottom; ++y) {
      for (int x = 0; x < mBounds.right; ++x) {
        if ((At({x, y}) == sought) != color.has_value()) continue;
        const Rect seen = extent.value_or(Rect::At({x, y}, 1, 1));
        extent = {std::min(seen.left, x), seen.top, std::max(seen.right, x + 1), y + 1};
      }
    }
    return extent.value_or(Rect{});
  }

  // A row of text for each row of pixels, with '#' where something was drawn.
  std::vector<std::string> Sketch(const Rect& area) const {
    std::vector<std::string> rows;
    for (int y = area.top; y < area.bottom; ++y) {
      rows.emplace_back();
      for (int x = area.left; x < area.right; ++x) rows.back() += At({x, y}) == kPaper ? '.' : '#';
    }
    return rows;
  }
  std::vector<std::string> Sketch() const { return Sketch(mBounds); }

 private:
  Rect mBounds;
  RGBQUAD* mPixels = nullptr;
  UniqueBitmap mBitmap;
  UniqueFont mFont{CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                               NONANTIALIASED_QUALITY, 0, L"Tahoma")};
  UniqueDC mDC{CreateCompatibleDC(nullptr)};
};

}  // namespace vexo
