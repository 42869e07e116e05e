#include "framework/ole/PaintCanvas.h"

namespace vexo {
namespace {

// Of no device, so that printers and metafiles can take it too.
UniqueBitmap MakeBitmap(int width, int height) {
  BITMAPINFO format{};
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* pixels = nullptr;
  return UniqueBitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
}

}  // namespace

HDC PaintCanvas::Reserve(int width, int height) {
  if (mHeld && width <= mHeld->Width && height <= mHeld->Height) return mHeld->DC.get();
  if (mHeld) {
    width = std::max(width, mHeld->Width);
    height = std::max(height, mHeld->Height);
  }
  auto held =
      std::make_unique<Held>(MakeBitmap(width, height), UniqueDC(CreateCompatibleDC(nullptr)), width, height);
  if (!held->Bitmap || !held->DC) return nullptr;
  SelectObject(held->DC.get(), held->Bitmap.get());
  mHeld = std::move(held);
  return mHeld->DC.get();
}

}  // namespace vexo
