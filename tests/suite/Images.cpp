/*
 * Builds test pictures by drawing into their own bitmaps, and renders stored images and key lists
 * in a form that is easy to compare.
 */
#include "tests/suite/Images.h"

#include "drawing/Shapes.h"

namespace vexo {

Object StripPicture(std::initializer_list<COLORREF> colours) {
  constexpr int kSize = 16;
  const Object picture = SolidPicture(0, kSize * colours.size(), kSize);
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  // Selects the picture's own bitmap, so the fills below change the picture itself. Three colours
  // make it 48 by 16, the second square starting at 16.
  const Selected selected(dc.get(), reinterpret_cast<HBITMAP>(picture.Int(L"Handle")));
  Rect square{0, 0, kSize, kSize};
  for (const COLORREF colour : colours) {
    modAPI::FillRectColor(dc.get(), square, colour);
    square = square.Offset(kSize, 0);
  }
  return picture;
}

Screenshot LookOf(const Object& image) {
  constexpr Rect kArea{0, 0, 32, 32};
  const Object ground = SolidPicture(kImageGround, kArea.Width(), kArea.Height());
  const Object icon = image[L"Picture"];
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  const Selected selected(dc.get(), reinterpret_cast<HBITMAP>(ground.Int(L"Handle")));
  // Zero sizes without DI_DEFAULTSIZE draw the icon at its actual size; transparent parts leave
  // the ground visible.
  DrawIconEx(dc.get(), 0, 0, reinterpret_cast<HICON>(icon.Int(L"Handle")), 0, 0, 0, nullptr, DI_NORMAL);
  return {dc.get(), kArea};
}

std::wstring KeyList(const Object& collection) {
  std::wstring keys;
  for (const Object& element : collection.Each()) keys += L"," + element.Text(L"Key");
  // Drops the leading comma: ",a,b" becomes "a,b", and an empty list stays empty.
  return keys.erase(0, 1);
}

}  // namespace vexo
