/*
 * Copies pixels from a device context into a vector of COLORREFs, and searches, compares, crops
 * and saves them. The copy goes through a 32-bit bitmap whose memory is read directly, with red
 * and blue exchanged on the way in and again on the way out to a PNG. The pixels lie row by row
 * from the top, and their number is the width times the height of the bounds, which begin at 0, 0.
 * The searches for a colour or a difference share one scan.
 */
#include "host/Screenshot.h"

#include <wincodec.h>

#include "framework/Handles.h"

namespace vexo::host {
namespace {

// A bitmap has blue in its lowest byte, a COLORREF red.
COLORREF SwapRedAndBlue(DWORD pixel) { return RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel)); }

}  // namespace

// An empty area or a failed copy leaves the bounds and the pixels empty, and At then answers
// CLR_INVALID everywhere.
Screenshot::Screenshot(HDC dc, const Rect& area) {
  const int width = area.Width(), height = area.Height();
  BITMAPINFO info{};
  // The negative height puts the top row first in memory. At 32 bits a pixel, rows need no
  // padding, so the bits can be read as one array.
  info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const UniqueDC copy(CreateCompatibleDC(nullptr));
  const Selected selected(copy.get(), bitmap.get());
  if (area.IsEmpty() || !bitmap || !BitBlt(copy.get(), 0, 0, width, height, dc, area.left, area.top, SRCCOPY))
    return;
  // GDI may still hold the copy in its batch, and reading the memory directly would not wait for
  // it.
  GdiFlush();
  mBounds = Rect::At({}, width, height);
  mPixels.resize(width * height);
  // RGB also leaves the highest byte zero, so whatever the bitmap had there cannot make equal
  // colours differ.
  std::ranges::transform(std::span(static_cast<DWORD*>(bits), mPixels.size()), mPixels.begin(),
                         SwapRedAndBlue);
}

Screenshot Screenshot::OfWindow(HWND window, const Rect& area) {
  const HDC dc = window ? GetDCEx(window, nullptr, DCX_CACHE) : nullptr;  // does not clip the children
  if (!dc) return {};
  Screenshot shot(dc, area);
  ReleaseDC(window, dc);
  return shot;
}

Screenshot Screenshot::OfScreen(const Rect& area) {
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, 0);  // Wine shows what was drawn only when a thread waits
  return {WindowDC(), area};
}

COLORREF Screenshot::At(Point point) const {
  // In a shot 100 pixels wide, the point 5, 2 is element 2 * 100 + 5 = 205.
  return mBounds.Contains(point) ? mPixels[point.y * mBounds.Width() + point.x] : CLR_INVALID;
}

Screenshot Screenshot::Crop(const Rect& area) const {
  // What lies beyond the bounds is dropped, so the part can be smaller than asked for; its own
  // corner becomes 0, 0.
  const Rect kept = area.Intersect(mBounds);
  Screenshot part;
  part.mBounds = Rect::At({}, kept.Width(), kept.Height());
  for (int y = kept.top; y < kept.bottom; ++y) {
    const auto row = mPixels.begin() + y * mBounds.Width();
    part.mPixels.insert(part.mPixels.end(), row + kept.left, row + kept.right);
  }
  return part;
}

int Screenshot::Count(COLORREF colour, const Rect& area) const {
  return std::ranges::count(Crop(area).mPixels, colour);
}

Rect Screenshot::BoundsOf(COLORREF colour) const {
  return BoundsWhere([&](Point point) { return At(point) == colour; });
}

Rect Screenshot::Difference(const Screenshot& other) const {
  // Outside the other shot At gives CLR_INVALID, which no copied pixel equals, so the surplus of a
  // larger shot counts as different. What only the other shot covers is not looked at.
  return BoundsWhere([&](Point point) { return At(point) != other.At(point); });
}

Rect Screenshot::BoundsWhere(const std::function<bool(Point)>& test) const {
  Rect found;
  for (int y = 0; y < mBounds.bottom; ++y) {
    for (int x = 0; x < mBounds.right; ++x) {
      if (!test({x, y})) continue;
      if (found.IsEmpty()) found = Rect::At({x, y}, 1, 1);
      // Rows come from the top down, so the first hit fixes the top and the latest one the bottom.
      // Hits at 4, 2 and 1, 5 give left 1, top 2, right 5 and bottom 6.
      found = {std::min(found.left, x), found.top, std::max(found.right, x + 1), y + 1};
    }
  }
  return found;
}

// COM must be initialized on the thread. The steps stop at the first failure, and the frame has to
// be committed before its encoder.
bool Screenshot::SavePng(const std::wstring& path) const {
  std::vector<DWORD> pixels(mPixels.size());
  std::ranges::transform(mPixels, pixels.begin(), SwapRedAndBlue);
  const UINT stride = mBounds.Width() * sizeof(DWORD);
  ComPtr<IWICImagingFactory> factory;
  ComPtr<IWICBitmap> bitmap;
  ComPtr<IWICStream> file;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                    __uuidof(IWICImagingFactory), &factory)) &&
         SUCCEEDED(factory->CreateBitmapFromMemory(
             mBounds.Width(), mBounds.Height(), GUID_WICPixelFormat32bppBGR, stride,
             stride * mBounds.Height(), reinterpret_cast<BYTE*>(pixels.data()), &bitmap)) &&
         SUCCEEDED(factory->CreateStream(&file)) &&
         SUCCEEDED(file->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
         SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
         SUCCEEDED(encoder->Initialize(file.Get(), WICBitmapEncoderNoCache)) &&
         SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
         SUCCEEDED(frame->WriteSource(bitmap.Get(), nullptr)) && SUCCEEDED(frame->Commit()) &&
         SUCCEEDED(encoder->Commit());
}

}  // namespace vexo::host
