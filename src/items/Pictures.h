// Pictures as plain pixels, and the way there from files, picture objects and image lists.
#pragma once

#include "framework/Handles.h"

namespace vexo {

// A clear pixel is all zero.
struct Pixel {
  uint8_t Blue = 0;
  uint8_t Green = 0;
  uint8_t Red = 0;
  uint8_t Opaque = 0;

  COLORREF Color() const { return RGB(Red, Green, Blue); }
};

// Rows from the top. A strip is images of one size side by side.
struct Pixels {
  int Width = 0;
  int Height = 0;
  std::vector<Pixel> Data = {};

  // The part from `left` on; what lies outside is clear.
  Pixels Cut(int left, SIZE size) const;
};

// False for sizes that are no size, or that would take hundreds of megabytes.
bool FitsInImageList(SIZE size, int count = 1);

// Null when the file is missing or holds no picture.
ComPtr<IPicture> LoadPictureFile(const std::wstring& path);

// Empty when the picture has none. An icon is stretched to `iconSize`, if that is a size, and keeps its own
// mask; in any other picture `maskColor` is clear.
Pixels PixelsOfPicture(IPicture& picture, SIZE iconSize, std::optional<COLORREF> maskColor);

SIZE ImageSizeOf(HIMAGELIST list);
// The strip of `count` images from `first` on.
Pixels PixelsOfImages(HIMAGELIST list, int first, int count);

// Puts the images of a strip before the one at `position`. False, with the list as it was, on a failure.
bool InsertImages(HIMAGELIST list, int position, const Pixels& strip);

namespace modAPI {

ComPtr<IPictureDisp> PictureFromIcon(UniqueIcon icon);

}  // namespace modAPI
}  // namespace vexo
